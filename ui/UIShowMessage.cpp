/*
 * Feeds queued texts one by one into a fixed set of message cells. MsgListGo holds the cells, and
 * CurrMsgListGo those now in use; a cell is free when it is missing from the second list. Release
 * takes a cell out of use when its rise ends.
 */
#include "ui/UIShowMessage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/task/TaskScheduler.h"

engine::Task<> UIShowMessage::OnUpdata() {
    while (true) {
        co_await engine::Delay(500);
        // The text stays queued while all cells are busy: with 3 cells, a fourth text waits for a
        // Release.
        if (!MsgList.empty() && CurrMsgListGo.size() < MsgListGo.size()) {
            std::string next = std::move(MsgList.front());
            MsgList.pop_front();
            ShowMsg(next);
        }
    }
}

void UIShowMessage::ShowMsg(const std::string& msg) {
    // A direct call while all cells are busy drops its text, as only OnUpdata checks before taking
    // one from the queue.
    if (CurrMsgListGo.size() >= MsgListGo.size()) return;
    UIMessage* cell = nullptr;
    for (auto& candidate : MsgListGo)
        if (candidate &&
            std::find(CurrMsgListGo.begin(), CurrMsgListGo.end(), candidate) == CurrMsgListGo.end()) {
            cell = candidate.get();
            break;
        }
    if (!cell) return;
    cell->gameObject()->SetActive(true);
    cell->ShowMsg(msg);
    if (cell->cg) cell->cg->alpha = 1;
    CurrMsgListGo.emplace_back(cell);
    for (auto& other : CurrMsgListGo) {
        if (!other || other.get() == cell) continue;
        engine::Vector3 p = other->transform()->localPosition();
        other->transform()->set_localPosition({p.x, p.y - 80, p.z});
    }
    // Comes last because the fade starts from the alpha set above and the rise from the cell's
    // current position.
    cell->DoFadeAndMove(this);
}

void UIShowMessage::Release(UIMessage* cell) {
    CurrMsgListGo.erase(std::remove(CurrMsgListGo.begin(), CurrMsgListGo.end(), engine::Ref<UIMessage>(cell)),
                        CurrMsgListGo.end());
}

void UIShowMessage::Fields(engine::FieldVisitor& v) {
    Behaviour::Fields(v);
    v("showMsgTime", showMsgTime);
    v("MsgListGo", MsgListGo);
}
