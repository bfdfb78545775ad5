/*
 * Checks the timing of the floating message list by stepping a world in 0.02 s frames and reading
 * the view's state at chosen times. Texts given to AddMsg wait in MsgList until the half-second
 * routine puts one into a free cell, which then stands in CurrMsgListGo while it rises and fades
 * for 3 s. After that the cell goes back to rest and can carry the next text. A last test covers a
 * message sent while no HUD is there to take it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "foundation/GameUtil.h"
#include "ui/GameUITypes.h"
#include "ui/UIShowMessage.h"

using namespace engine;

namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterGameUITypes();
    }
    // Builds a view with a fixed pool of cells. They start inactive, as a finished cell does too,
    // and the label's 10 by 40 rectangle is what the size check below works from.
    UIShowMessage* Make(int cells) {
        GameObject* go = world.CreateGameObject("Messages");
        auto* view = go->AddComponent<UIShowMessage>();
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = world.CreateGameObject("Cell", go->transform());
            cell->AddComponent<RectTransform>();
            cell->AddComponent<CanvasGroup>();
            GameObject* label = world.CreateGameObject("Text", cell->transform());
            label->AddComponent<RectTransform>()->sizeDelta = {10, 40};
            auto* text = label->AddComponent<Text>();
            text->fontSize = 20;
            auto* m = cell->AddComponent<UIMessage>();
            m->Tex_Msg = text;
            cell->SetActive(false);
            view->MsgListGo.emplace_back(m);
        }
        return view;
    }
    // Steps of 0.02 s up to `t` seconds of game time.
    void RunTo(double t) {
        while (world.time().time < t - 1e-6) world.Step(0.02f);
    }
    int Shown(UIShowMessage* v) { return static_cast<int>(v->CurrMsgListGo.size()); }
    World world;
};

// The routine starts at 0.02 s, so texts are due at about 0.52, 1.02 and 1.52 s. The samples lie
// shortly before or after those times, with a few hundredths to spare for the frame step.
TEST_F(MessagesTest, OneNewTextEveryHalfSecond) {
    UIShowMessage* view = Make(4);
    view->AddMsg(std::vector<std::string>{"a", "bb", "ccc"});
    // The routine starts with the first frame (at 0.02 s).
    const std::pair<double, int> samples[] = {{0.5, 0}, {0.56, 1}, {1.0, 1}, {1.06, 2}, {1.6, 3}};
    for (auto [t, count] : samples) {
        RunTo(t);
        EXPECT_EQ(Shown(view), count) << "at " << t;
    }
    // The cell is as wide as its text plus 50 and as high as the text's rectangle.
    UIMessage* first = view->CurrMsgListGo[0].get();
    EXPECT_EQ(first->msg, "a");
    EXPECT_FLOAT_EQ(first->GetComponent<RectTransform>()->sizeDelta.x, 10 + 50);
    EXPECT_FLOAT_EQ(first->GetComponent<RectTransform>()->sizeDelta.y, 40);
}

// Two cells for three texts: by 1.1 s both cells are rising and "three" waits. It must still wait
// at 3.48 s and appear once the first cell is free, which is why the queue is read on both sides
// of 3.52 s.
TEST_F(MessagesTest, AQueuedTextWaitsForAFreeCell) {
    UIShowMessage* view = Make(2);
    view->AddMsg(std::vector<std::string>{"one", "two", "three"});
    RunTo(1.1);
    EXPECT_EQ(Shown(view), 2);
    EXPECT_EQ(view->MsgList.size(), 1u);
    RunTo(3.48);  // the first cell's 3 s rise ends at 3.52
    EXPECT_EQ(view->MsgList.size(), 1u);
    RunTo(4.1);
    EXPECT_EQ(view->MsgList.size(), 0u);
    EXPECT_EQ(view->CurrMsgListGo.back()->msg, "three");
}

TEST_F(MessagesTest, APushedCellStillEndsItsRiseAndReturnsToRest) {
    UIShowMessage* view = Make(2);
    view->AddMsg(std::vector<std::string>{"one", "two"});
    RunTo(0.56);
    UIMessage* first = view->CurrMsgListGo[0].get();
    auto* group = first->GetComponent<CanvasGroup>();
    RunTo(2.0);
    EXPECT_GT(first->transform()->localPosition().y, 0);  // the 80-unit push lasts one step
    EXPECT_LT(group->alpha, 1);
    // Just before the end of the rise the cell is close to its full height of 100, although the
    // second message pushed it on the way.
    RunTo(3.5);
    EXPECT_NEAR(first->transform()->localPosition().y, 100, 1);
    RunTo(3.6);
    // A finished cell is hidden, back at zero and opaque again; otherwise its next message would
    // start high up and faded.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(group->alpha, 1);
}

// Nothing here opens a HUD, so the text has no view to go to. The call must come back normally,
// and the logged number is the count of texts lost, here one.
TEST_F(MessagesTest, MessagesToTheUnopenableHudAreDroppedWithAnError) {
    LogCapture log;
    GameUtil::AddMsg("hello");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "1 message(s) dropped"));
}

}  // namespace
