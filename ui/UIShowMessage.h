#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "ui/UIMessage.h"

// Floating notices: a queue of texts and a fixed set of cells; at most one new text every 500 ms of
// game time, each new one pushing the older ones down.
class UIShowMessage : public engine::Behaviour {
public:
    float showMsgTime = 3;
    std::vector<engine::Ref<UIMessage>> MsgListGo;
    std::vector<engine::Ref<UIMessage>> CurrMsgListGo;
    std::deque<std::string> MsgList;

    void AddMsg(const std::string& msg) { MsgList.push_back(msg); }
    void AddMsg(const std::vector<std::string>& msg) {
        MsgList.insert(MsgList.end(), msg.begin(), msg.end());
    }
    void ShowMsg(const std::string& msg);
    // A cell that finished its rise.
    void Release(UIMessage* cell);

    void Start() override { OnUpdata().Forget(); }
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Task<> OnUpdata();
};
