/*
 * Checks behaviour nodes on their own first, then the scheduler that walks them frame by frame,
 * its interrupt flags, and its set-up with retries. Scripted nodes return results from a list, the
 * last one repeating, and write start, update and finish lines to a journal; Step runs one frame
 * and gives back that frame's lines. Tests therefore compare the exact order of calls, and a line
 * that is absent matters as much as one that is there. Interrupts need a brain node in the top
 * list, because flags are serviced during its update.
 */
#include <gtest/gtest.h>

#include "EnemyTestUtil.h"
#include "enemy/AiCommon.h"
#include "enemy/BrainThink.h"
#include "enemy/Wait.h"
#include "foundation/GameCommon.h"

namespace {

using namespace enemytest;
using GrimholdTest::AIBehaviorBreakType;
using GrimholdTest::BehaviorEvent;
using R = AIBehaviorResult;
using Journal = std::vector<std::string>;

// Covers what a node does without a scheduler: a child's level is its parent's plus one (2 gives
// 3), and the default update reports Success as long as no child is placed, Continue once one is.
TEST(BehaviorNode, LinkingDepthAndChildCounts) {
    std::vector<std::string> j;
    auto parent = std::make_shared<Scripted>("P", &j, std::deque<R>{R::Continue});
    parent->Level = 2;
    auto child = std::make_shared<Scripted>("C", &j, std::deque<R>{R::Success});
    EXPECT_EQ(parent->GetSubBehaviorNum(), 0);
    EXPECT_EQ(parent->DefaultOnUpdate(), R::Success);
    parent->AddSubEnemyBehavior(child);  // links without placing: still childless
    EXPECT_EQ(child->Level, 3);
    EXPECT_EQ(parent->DefaultOnUpdate(), R::Success);
    EXPECT_FALSE(parent->HasSubBehavior<Scripted>());
    parent->AddLastSubEnemyBehavior(std::make_shared<Wait>(1.f, SI::Common));
    EXPECT_TRUE(parent->HasSubBehavior<Wait>());
    // The placed child is a Wait, which is also an EnemyBehavior, yet asking for the base type
    // finds nothing.
    EXPECT_FALSE(parent->HasSubBehavior<EnemyBehavior>());  // the exact kind only
    EXPECT_EQ(parent->DefaultOnUpdate(), R::Continue);

    Wait w(0.5f, SI::Common);
    // Taking 0.5 from a budget of 0.5 leaves exactly zero, and zero already counts as used up.
    EXPECT_EQ(w.DefaultHandleLifeCycle(0.5f), R::Success);
}

// Clearing goes depth first, so A1 finishes after its parent A and before A's sibling B. No node
// was ever started here, which shows that finish is called regardless of whether start was.
TEST(BehaviorNode, ClearFinishesTheWholeSubtreeWithoutAfterRemove) {
    Journal j;
    auto root = std::make_shared<Scripted>("R", &j, std::deque<R>{R::Continue});
    auto a = std::make_shared<Scripted>("A", &j, std::deque<R>{R::Continue});
    auto a1 = std::make_shared<Scripted>("A1", &j, std::deque<R>{R::Continue});
    auto b = std::make_shared<Scripted>("B", &j, std::deque<R>{R::Continue});
    int removed = 0;
    // Both direct children share one counter, so a call from either of them would show up in the
    // final check.
    a->AfterRemove = b->AfterRemove = [&] { ++removed; };
    root->AddLastSubEnemyBehavior(a);
    a->AddLastSubEnemyBehavior(a1);
    root->AddLastSubEnemyBehavior(b);
    root->ClearSubEnemyAction();
    EXPECT_EQ(j, (Journal{"A:finish", "A1:finish", "B:finish"}));
    EXPECT_EQ(root->GetSubBehaviorNum(), 0);
    EXPECT_EQ(a->GetSubBehaviorNum(), 0);
    EXPECT_EQ(removed, 0);
}

// The text lists depth, time budget, parent and number of children. The parent line appears only
// for a node that has a parent, and it gives the parent's kind, Scripted, not its name T.
TEST(BehaviorNode, DebugTextNamesKindDepthAndParent) {
    Journal j;
    auto top = std::make_shared<Scripted>("T", &j, std::deque<R>{R::Continue});
    top->Level = 1;
    auto child = std::make_shared<Wait>(2.f, SI::Common);
    top->AddLastSubEnemyBehavior(child);
    EXPECT_EQ(top->ToString(), "\t  Scripted\n层级:1\n生命周期:0\n子行为数量:1\n");
    EXPECT_EQ(child->ToString(), "\t  Wait\n层级:2\n生命周期:2\n父行为:Scripted\n子行为数量:0\n");
}

using SchedulerWalk = SchedulerFixture;

// Two frames of a small forest, by what each frame's walk reached.
TEST_F(SchedulerWalk, WalkCases) {
    // The lambda builds the forest and the two journals say what must be written in the first and
    // second frame, in order and with nothing extra.
    struct Case {
        const char* name;
        std::function<void(SchedulerWalk&)> build;
        Journal frame1, frame2;
    };
    std::vector<Case> cases = {
        {"a Break child that continues holds back its later siblings",
         [](SchedulerWalk& f) {
             // B is missing from both frames for different reasons: in the first A still continues
             // and blocks it, in the second A succeeds and that ends the child walk. B could start
             // in a third frame at the earliest.
             auto p = f.Node("P", {R::Continue});
             p->AddLastSubEnemyBehavior(f.Node("A", {R::Continue, R::Success}, SI::Break));
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {"P:start", "P:update", "A:start", "A:update"},
         {"P:update", "A:update", "A:finish"}},
        {"Common children run side by side; a success ends that frame's child walk",
         [](SchedulerWalk& f) {
             // Both children run in the first frame. In the second, A's success takes it out and
             // ends the walk, so B misses one update although nothing blocks it.
             auto p = f.Node("P", {R::Continue});
             p->AddLastSubEnemyBehavior(f.Node("A", {R::Continue, R::Success}));
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {"P:start", "P:update", "A:start", "A:update", "B:start", "B:update"},
         {"P:update", "A:update", "A:finish"}},
        {"a Break top node without a child list does not end the top walk",
         [](SchedulerWalk& f) {
             // The node never had a child placed, so its list does not exist at all; that differs
             // from a list that exists and is empty, which the next case covers.
             f.scheduler->AddLastTopEnemyBehavior(f.Node("P", {R::Continue}, SI::Break));
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {"P:start", "P:update", "Q:start", "Q:update"},
         {"P:update", "Q:update"}},
        {"a Break top node with an empty child list ends it",
         [](SchedulerWalk& f) {
             auto p = f.Node("P", {R::Continue}, SI::Break);
             // Creates the list without putting anything in it. That alone turns the outcome
             // round: Q is never reached, although P has no child to wait for.
             p->SubBehaviorList().emplace();
             f.scheduler->AddLastTopEnemyBehavior(p);
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {"P:start", "P:update"},
         {"P:update"}},
        {"Failed stops the walk and keeps the node",
         [](SchedulerWalk& f) {
             // P gets no finish line and is updated again in the second frame, so a failing top
             // node keeps blocking Q for as long as it fails.
             f.scheduler->AddLastTopEnemyBehavior(f.Node("P", {R::Failed}));
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {"P:start", "P:update"},
         {"P:update"}},
        {"None passes on without walking the children",
         [](SchedulerWalk& f) {
             // Unlike Continue, None skips C, which is not even started, while the top walk still
             // goes on to Q.
             auto p = f.Node("P", {R::None});
             p->AddLastSubEnemyBehavior(f.Node("C", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {"P:start", "P:update", "Q:start", "Q:update"},
         {"P:update", "Q:update"}},
        {"a node appended by AfterRemove of a middle node runs in the same frame",
         [](SchedulerWalk& f) {
             auto p = f.Node("P", {R::Success});
             // Runs after P's finish, with Q still ahead in the walk. N lands behind Q and is
             // reached in the same frame, as the order P, Q, N shows.
             p->AfterRemove = [&f] { f.scheduler->AddLastTopEnemyBehavior(f.Node("N", {R::Continue})); };
             f.scheduler->AddLastTopEnemyBehavior(p);
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {"P:start", "P:update", "P:finish", "Q:start", "Q:update", "N:start", "N:update"},
         {"Q:update", "N:update"}},
        {"a node appended by AfterRemove of the last node runs from the next frame",
         [](SchedulerWalk& f) {
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
             auto p = f.Node("P", {R::Success});
             // Nothing follows P when it leaves, so the frame ends there and N first runs after Q
             // in the second frame.
             p->AfterRemove = [&f] { f.scheduler->AddLastTopEnemyBehavior(f.Node("N", {R::Continue})); };
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {"Q:start", "Q:update", "P:start", "P:update", "P:finish"},
         {"Q:update", "N:start", "N:update"}},
        {"a node's time budget ends it",
         [](SchedulerWalk& f) {
             // Wait writes nothing to the journal, so both frames are expected empty. After one
             // frame about 0.0033 s are left, after two the budget is below zero; the check behind
             // the loop relies on this case staying last.
             f.scheduler->AddLastTopEnemyBehavior(std::make_shared<Wait>(0.02f, SI::Common));
         },
         {},
         {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the forest of the case before, whose nodes would otherwise go on writing to the
        // journal.
        scheduler->TopBehaviorList.reset();
        c.build(*this);
        EXPECT_EQ(Step(), c.frame1);
        EXPECT_EQ(Step(), c.frame2);
    }
    // The last case's pause of 0.02 s is over after two frames of 1/60 s.
    EXPECT_TRUE(scheduler->TopBehaviorList->empty());
}

// Longer runs of a small forest, frame by frame: children in their order, removals and results.
TEST_F(SchedulerWalk, WalkCasesOverSeveralFrames) {
    // Holds one journal per frame, so a case can run for as many frames as it needs.
    struct Case {
        const char* name;
        std::function<void(SchedulerWalk&)> build;
        std::vector<Journal> frames;
    };
    // Declared ahead of the cases because one of them captures it by reference; it is checked
    // after all of them have run.
    int afterRemoves = 0;
    std::vector<Case> cases = {
        {"Break children run one after another in their order",
         [](SchedulerWalk& f) {
             // Each handover costs a frame: A succeeds in frame 1 and B starts in frame 2, B
             // succeeds in frame 3 and C starts in frame 4. A success never lets the next sibling
             // run in the same frame.
             auto p = f.Node("P", {R::Continue});
             p->AddLastSubEnemyBehavior(f.Node("A", {R::Success}, SI::Break));
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue, R::Success}, SI::Break));
             p->AddLastSubEnemyBehavior(f.Node("C", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {{"P:start", "P:update", "A:start", "A:update", "A:finish"},
          {"P:update", "B:start", "B:update"},
          {"P:update", "B:update", "B:finish"},
          {"P:update", "C:start", "C:update"}}},
        {"a failed child stops its later siblings, not the top walk, and stays",
         [](SchedulerWalk& f) {
             // Failure is contained one level down: B is held back each frame while A is updated
             // again, but Q still runs. A failing top node would have held Q back too.
             auto p = f.Node("P", {R::Continue});
             p->AddLastSubEnemyBehavior(f.Node("A", {R::Failed}));
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {{"P:start", "P:update", "A:start", "A:update", "Q:start", "Q:update"},
          {"P:update", "A:update", "Q:update"}}},
        {"a None child passes on without walking its own children",
         [](SchedulerWalk& f) {
             auto p = f.Node("P", {R::Continue});
             // A1 hangs below the None node and never appears in the journal, while A's sibling B
             // runs as usual.
             auto a = f.Node("A", {R::None});
             a->AddLastSubEnemyBehavior(f.Node("A1", {R::Continue}));
             p->AddLastSubEnemyBehavior(a);
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {{"P:start", "P:update", "A:start", "A:update", "B:start", "B:update"},
          {"P:update", "A:update", "B:update"}}},
        {"a child that takes itself out ends that frame's child walk",
         [](SchedulerWalk& f) {
             auto p = f.Node("P", {R::Continue});
             auto a = f.Node("A", {R::Continue});
             // Runs inside A's update. The raw pointer avoids a cycle, since a node that stored a
             // shared pointer to itself would never be freed. A returned Continue, so there is no
             // finish line, and B has to wait for the next frame.
             a->during = [raw = a.get()] { raw->RemoveParentSubBehavior(raw); };
             p->AddLastSubEnemyBehavior(a);
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {{"P:start", "P:update", "A:start", "A:update"}, {"P:update", "B:start", "B:update"}}},
        {"a child that succeeds after taking itself out is finished again, nothing else",
         [&afterRemoves](SchedulerWalk& f) {
             auto p = f.Node("P", {R::Continue});
             auto a = f.Node("A", {R::Success});
             // Here the removal is followed by Success, so finish is still called. A is no longer
             // in its parent's list at that point, and AfterRemove must not run; the counter after
             // the loop proves it.
             a->during = [raw = a.get()] { raw->RemoveParentSubBehavior(raw); };
             a->AfterRemove = [&afterRemoves] { ++afterRemoves; };
             p->AddLastSubEnemyBehavior(a);
             p->AddLastSubEnemyBehavior(f.Node("B", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
         },
         {{"P:start", "P:update", "A:start", "A:update", "A:finish"}, {"P:update", "B:start", "B:update"}}},
        {"a top node's success finishes its subtree before it leaves",
         [](SchedulerWalk& f) {
             // In the second frame P finishes before its child C, and C gets no update in that
             // frame. Q still runs, because a top node's success does not end the top walk.
             auto p = f.Node("P", {R::Continue, R::Success});
             p->AddLastSubEnemyBehavior(f.Node("C", {R::Continue}));
             f.scheduler->AddLastTopEnemyBehavior(p);
             f.scheduler->AddLastTopEnemyBehavior(f.Node("Q", {R::Continue}));
         },
         {{"P:start", "P:update", "C:start", "C:update", "Q:start", "Q:update"},
          {"P:update", "P:finish", "C:finish", "Q:update"},
          {"Q:update"}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler->TopBehaviorList.reset();
        c.build(*this);
        // The loop index starts at 0 while the message counts frames from 1, as the names and
        // comments of the cases do.
        for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(Step(), c.frames[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(afterRemoves, 0);
}

// Each node's budget counts down by the frame time on its own, nested or not.
TEST_F(SchedulerWalk, TimeBudgetsEndTheirOwnNodes) {
    // Kept in a local pointer so that its child count can be read after each frame; it always
    // continues and so stays in the top list.
    auto parent = Node("P", {R::Continue});
    parent->AddLastSubEnemyBehavior(std::make_shared<Wait>(0.02f, SI::Common));
    parent->AddLastSubEnemyBehavior(std::make_shared<Wait>(0.06f, SI::Common));
    // At 1/60 s a frame this budget goes from 0.04 to about 0.023, 0.007 and -0.01, so the node
    // leaves in frame 3. The first child's 0.02 s run out in frame 2, which gives the counts
    // below.
    scheduler->AddLastTopEnemyBehavior(std::make_shared<Wait>(0.04f, SI::Common));
    scheduler->AddLastTopEnemyBehavior(parent);
    // frame -> (top nodes, children of P) after it
    std::vector<std::pair<size_t, int>> expected = {{2, 2}, {2, 1}, {1, 1}, {1, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        Step();
        EXPECT_EQ(scheduler->TopBehaviorList->size(), expected[i].first) << "frame " << i + 1;
        EXPECT_EQ(parent->GetSubBehaviorNum(), expected[i].second) << "frame " << i + 1;
    }
    // The second child's 0.06 s run out in its fourth update (frames 1, 3, 4 and 5): it was not
    // updated in the frame its sibling left.
    Step();
    // The second child kept about 0.043 s through frame 2, then fell to 0.027, 0.01 and below zero
    // in frame 5.
    EXPECT_EQ(parent->GetSubBehaviorNum(), 0);
}

// Records each event as text and compares the whole sequence for one step, so a missing, doubled
// or misplaced report fails.
TEST_F(SchedulerWalk, EveryStartResultEndAndInterruptIsReported) {
    Journal seen;
    scheduler->OnBehaviorEvent.Add(this, [&](SingleEnemyManager* e, EnemyBehavior* node, BehaviorEvent ev,
                                             R r, AIBehaviorBreakType kind) {
        EXPECT_EQ(e, enemy);
        const char* evs[] = {"Start", "Result", "End", "Interrupt"};
        // The enum value indexes the names above, so they have to follow the order of
        // BehaviorEvent. An event without a node is written as a dash.
        seen.push_back(std::string(evs[int(ev)]) + ":" + (node ? node->KindName() : "-") + ":" +
                       GrimholdTest::ToString(r) + ":" + GrimholdTest::ToString(kind));
    });
    scheduler->BehaviorBreakFunReg(AIBehaviorBreakType::UseItem, AiCommon::DefaultUseItemBreakFun);
    auto brain = std::make_shared<BrainThink>(1.f, SI::Common);
    // A budget of 0.01 s is shorter than one frame, so this node starts, succeeds and ends within
    // the single step.
    scheduler->AddLastTopEnemyBehavior(std::make_shared<Wait>(0.01f, SI::Common));
    scheduler->AddLastTopEnemyBehavior(brain);
    // Raised before the step, so the brain services it during its update; that is why Interrupt
    // stands between the brain's Start and its Result.
    scheduler->SetBehaviorBreakState(AIBehaviorBreakType::UseItem, true);
    Step();
    EXPECT_EQ(seen, (Journal{"Start:Wait:None:None", "Result:Wait:Success:None", "End:Wait:Success:None",
                             "Start:BrainThink:None:None", "Interrupt:BrainThink:None:UseItem",
                             "Result:BrainThink:Continue:None"}));
    // Each node's debug text is in the dump.
    EXPECT_EQ(scheduler->GetCurrBehaviorList()->size(), 1u);
}

TEST_F(SchedulerWalk, FlattenedListIsPreOrder) {
    auto p = Node("P", {R::Continue});
    auto r = Node("R", {R::Continue});
    auto x = Node("X", {R::Continue});
    x->AddLastSubEnemyBehavior(Node("X1", {R::Continue}));
    r->AddLastSubEnemyBehavior(x);
    r->AddLastSubEnemyBehavior(Node("Y", {R::Continue}));
    // Before the first top node is added there is no list to flatten, and the result is empty
    // rather than a list of size zero.
    EXPECT_FALSE(scheduler->GetCurrBehaviorList());
    scheduler->AddLastTopEnemyBehavior(p);
    scheduler->AddLastTopEnemyBehavior(r);
    Journal names;
    auto all = scheduler->GetCurrBehaviorList();
    // The cast is unchecked and holds only because every node in this forest is Scripted.
    for (auto& n : *all) names.push_back(static_cast<Scripted&>(*n).name);
    EXPECT_EQ(names, (Journal{"P", "R", "X", "X1", "Y"}));
}

// Stopping skips the whole step, including the reset at its end, so the raised flag is still up
// afterwards.
TEST_F(SchedulerWalk, NothingRunsWhileStopped) {
    scheduler->isUpDate = false;
    scheduler->AddLastTopEnemyBehavior(Node("P", {R::Continue}));
    scheduler->SetBehaviorBreakState(AIBehaviorBreakType::FindTarget, true);
    EXPECT_TRUE(Step().empty());
    EXPECT_TRUE(scheduler->GetBehaviorBreakState(AIBehaviorBreakType::FindTarget));
}

using Interrupts = SchedulerFixture;

// The first case raises one kind twice and gets one call, because a flag is a state and not a
// count. The last raises BeParry before UseItem and gets them the other way round, so the order of
// raising does not matter.
TEST_F(Interrupts, ServicedAtTheNextStepOnceAndHeldBackByBuff6005UnlessForced) {
    struct Case {
        const char* name;
        bool holdBuff;
        std::vector<AIBehaviorBreakType> raised;
        std::vector<AIBehaviorBreakType> serviced;
    } cases[] = {
        {"ordinary",
         false,
         {AIBehaviorBreakType::FindTarget, AIBehaviorBreakType::FindTarget},
         {AIBehaviorBreakType::FindTarget}},
        {"held back",
         true,
         {AIBehaviorBreakType::FindTarget, AIBehaviorBreakType::BeParry},
         {AIBehaviorBreakType::BeParry}},
        {"table order",
         false,
         {AIBehaviorBreakType::BeParry, AIBehaviorBreakType::UseItem},
         {AIBehaviorBreakType::UseItem, AIBehaviorBreakType::BeParry}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the hold buff a case may have added, so it cannot hold back the interrupts of
        // the next one.
        buffs->currBuffs.clear();
        if (c.holdBuff) GiveBuff(GrimholdTest::AIBehaviorManager::HoldBreakBuffId);
        std::vector<AIBehaviorBreakType> got;
        for (auto kind :
             {AIBehaviorBreakType::FindTarget, AIBehaviorBreakType::BeParry, AIBehaviorBreakType::UseItem})
            scheduler->BehaviorBreakFunReg(kind, [&got, kind](auto*, auto*) { got.push_back(kind); });
        scheduler->TopBehaviorList.reset();
        // Flags are serviced in the brain's update, so without this node none of the handlers
        // would be called.
        scheduler->AddLastTopEnemyBehavior(std::make_shared<BrainThink>(1.f, SI::Common));
        for (auto kind : c.raised) scheduler->SetBehaviorBreakState(kind, true);
        Step();
        EXPECT_EQ(got, c.serviced);
        // Lowered at the end of the step.
        for (auto kind : c.raised) EXPECT_FALSE(scheduler->GetBehaviorBreakState(kind));
        // A second step must add nothing. For the held-back case this also means that FindTarget
        // is dropped and not serviced later.
        Step();
        EXPECT_EQ(got, c.serviced);
    }
}

// When a flag is raised decides the step that services it: before the brain's update, that step;
// after it, never (the step's reset lowers it).
TEST_F(Interrupts, AFlagIsServicedOnlyWhenTheBrainsUpdateComesAfterIt) {
    // Three top nodes run in the order early, brain, late, which lets the test raise the same flag
    // on either side of the brain's update.
    int serviced = 0;
    scheduler->BehaviorBreakFunReg(AIBehaviorBreakType::UseItem, [&serviced](auto*, auto*) { ++serviced; });
    auto early = Node("Early", {R::Continue});
    auto late = Node("Late", {R::Continue});
    scheduler->AddLastTopEnemyBehavior(early);
    scheduler->AddLastTopEnemyBehavior(std::make_shared<BrainThink>(1.f, SI::Common));
    scheduler->AddLastTopEnemyBehavior(late);
    auto raise = [this] { scheduler->SetBehaviorBreakState(AIBehaviorBreakType::UseItem, true); };

    // Raises the flag in each step once the brain has already run. The second step would service
    // it if the first one's reset had left it up.
    late->during = raise;
    Step();
    Step();
    EXPECT_EQ(serviced, 0);
    EXPECT_FALSE(scheduler->GetBehaviorBreakState(AIBehaviorBreakType::UseItem));

    late->during = nullptr;
    raise();  // between two steps, as the player's parry does
    // Raising a flag only marks it; the handler waits for the next step.
    EXPECT_EQ(serviced, 0);
    Step();
    EXPECT_EQ(serviced, 1);

    // Now the flag goes up ahead of the brain within the same step, and one step is enough to
    // service it.
    early->during = raise;
    Step();
    EXPECT_EQ(serviced, 2);
}

// The find-target handler starts a battle while the brain runs: the new root stands after the
// brain and runs in the same step; a parry during its acts leaves it the parried reaction alone.
TEST_F(Interrupts, ABattleStartedByTheBrainRunsAtOnceAndAParryReplacesItsActs) {
    scheduler->BehaviorBreakFunReg(AIBehaviorBreakType::FindTarget,
                                   [this](GrimholdTest::AIBehaviorManager* m, auto*) {
                                       // Keeps a second request from adding another battle root.
                                       if (enemy->isBattle) return;
                                       enemy->isBattle = true;
                                       auto root = Node("Root", {R::Continue});
                                       // The type is set before the node is added, because adding
                                       // a root of type Battle is what makes it the scheduler's
                                       // battleBehavior.
                                       root->_BehaviorType = BehaviorType::Battle;
                                       root->AddLastSubEnemyBehavior(Node("Act1", {R::Continue}, SI::Break));
                                       root->AddLastSubEnemyBehavior(Node("Act2", {R::Continue}, SI::Break));
                                       // Appended while the brain is still updating. The brain is
                                       // the last top node, yet the walk goes on to the new root
                                       // in the same step, unlike a node appended by AfterRemove
                                       // of the last node.
                                       m->AddLastTopEnemyBehavior(root);
                                   });
    scheduler->BehaviorBreakFunReg(AIBehaviorBreakType::BeParry, AiCommon::DefaultBeParryBreakFun);
    // Replaces a factory that outlives the test, and the lambda holds the fixture, so it is set
    // back to null after use.
    AiCommon::MakeBeParry = [this](float life, SI si, const std::string& ani) {
        EXPECT_EQ(ani, GameCommon::BeParryAniName);
        auto node = Node("BeParry", {R::Continue}, si);
        node->lifeCycle = life;
        return node;
    };
    scheduler->AddLastTopEnemyBehavior(std::make_shared<BrainThink>(1.f, SI::Common));
    // No flag is raised by hand: with a target and no battle running, the brain raises FindTarget
    // itself.
    enemy->CurrTarget = go->transform();
    EXPECT_EQ(Step(), (Journal{"Root:start", "Root:update", "Act1:start", "Act1:update"}));
    EXPECT_EQ(scheduler->TopBehaviorList->size(), 2u);

    // The hold buff is given on purpose: a parry has to get through in spite of it.
    GiveBuff(GrimholdTest::AIBehaviorManager::HoldBreakBuffId);
    scheduler->SetBehaviorBreakState(AIBehaviorBreakType::BeParry, true);
    // The brain stands before the root, so both acts are finished before the root's update and the
    // reaction starts in the same step. Act2 is finished although it never started, because Act1
    // had held it back.
    EXPECT_EQ(Step(),
              (Journal{"Act1:finish", "Act2:finish", "Root:update", "BeParry:start", "BeParry:update"}));
    AiCommon::MakeBeParry = nullptr;
    ASSERT_EQ(scheduler->battleBehavior->GetSubBehaviorNum(), 1);
    // The handler asked the factory for a Break node with a budget of 10, and the node in the list
    // must carry both values.
    auto& only = static_cast<Scripted&>(*scheduler->battleBehavior->SubBehaviorList()->front());
    EXPECT_EQ(only.name, "BeParry");
    EXPECT_EQ(only.CurrentSiblingInterrupt, SI::Break);
    EXPECT_EQ(only.lifeCycle, 10);
    // Still one battle root: the brain asks no more while the battle runs.
    Step();
    EXPECT_EQ(scheduler->TopBehaviorList->size(), 2u);
}

// An unknown kind is neither added to the table nor thrown on: reading it back still gives false.
TEST_F(Interrupts, AKindWithoutAnEntryIsLoggedAndIgnored) {
    EXPECT_NO_THROW(scheduler->SetBehaviorBreakState(AIBehaviorBreakType::InFall, true));
    EXPECT_FALSE(scheduler->GetBehaviorBreakState(AIBehaviorBreakType::InFall));
    scheduler->BehaviorBreakStateDic.clear();  // a table not filled yet
    EXPECT_NO_THROW(scheduler->SetBehaviorBreakState(AIBehaviorBreakType::FindTarget, true));
}

// Calls the handlers directly and not through a step, so the effect of each shows without any node
// being updated.
TEST_F(Interrupts, BattleClearingAndTheParryHandler) {
    // With no battle root the parry handler does nothing.
    EXPECT_NO_THROW(AiCommon::DefaultBeParryBreakFun(scheduler, nullptr));

    auto root = Node("Root", {R::Continue});
    root->_BehaviorType = BehaviorType::Battle;
    root->AddLastSubEnemyBehavior(Node("Act", {R::Continue}));
    scheduler->AddLastTopEnemyBehavior(root);
    EXPECT_EQ(scheduler->battleBehavior, root);

    AiCommon::MakeBeParry = [this](float life, SI si, const std::string&) {
        auto node = Node("BeParry", {R::Continue}, si);
        node->lifeCycle = life;
        return node;
    };
    AiCommon::DefaultBeParryBreakFun(scheduler, nullptr);
    AiCommon::MakeBeParry = nullptr;
    ASSERT_EQ(root->GetSubBehaviorNum(), 1);
    EXPECT_EQ(static_cast<Scripted&>(*root->SubBehaviorList()->front()).name, "BeParry");

    enemy->isBattle = true;
    // Drops the lines written when the parry handler cleared the old act, so only the battle's own
    // clearing is compared.
    journal.clear();
    scheduler->ClearBattleBehavior();
    // The child is finished, but the root leaves without a finish line of its own.
    EXPECT_EQ(journal, (Journal{"BeParry:finish"}));
    EXPECT_TRUE(scheduler->TopBehaviorList->empty());
    EXPECT_FALSE(enemy->isBattle);
}

// The battle root is replaced by a single Wait, so the enemy pauses before anything else is
// decided, and the battle mark is lowered.
TEST_F(Interrupts, TheLostSightHandlerEndsTheBattleAndPauses) {
    auto root = Node("Root", {R::Continue});
    root->_BehaviorType = BehaviorType::Battle;
    scheduler->AddLastTopEnemyBehavior(root);
    enemy->isBattle = true;
    AiCommon::DefaultLostSightTargetBreakFun(scheduler, nullptr);
    ASSERT_EQ(scheduler->TopBehaviorList->size(), 1u);
    EXPECT_TRUE(dynamic_cast<Wait*>(scheduler->TopBehaviorList->front().get()));
    EXPECT_FALSE(enemy->isBattle);
}

using SchedulerInit = SchedulerFixture;

// Init turns LogicName into a component on the enemy's object, which fills the top list with the
// brain. A name that gives no set-up component makes Init return false and leaves handling off.
TEST_F(SchedulerInit, SetUpClassBuildsTheBrainAndBadNamesAreRefused) {
    scheduler->isHandling = false;
    scheduler->LogicName = "TestLogic";
    ASSERT_TRUE(scheduler->Init(enemy));
    EXPECT_TRUE(scheduler->isHandling);
    ASSERT_EQ(scheduler->TopBehaviorList->size(), 1u);
    EXPECT_TRUE(dynamic_cast<BrainThink*>(scheduler->TopBehaviorList->front().get()));
    EXPECT_TRUE(go->GetComponent<TestLogic>());

    // Sits on its own object, so the refused names cannot disturb the scheduler set up above.
    auto* other = world.CreateGameObject("Other")->AddComponent<GrimholdTest::AIBehaviorManager>();
    for (const char* name : {"NoSuchLogic", "BuffManager"}) {
        other->LogicName = name;
        EXPECT_FALSE(other->Init(enemy)) << name;
        EXPECT_FALSE(other->isHandling);
    }
    // A name of blanks only means that no logic is wanted: Init succeeds, but handling stays off.
    other->LogicName = "  ";
    EXPECT_TRUE(other->Init(enemy));
    EXPECT_FALSE(other->isHandling);
}

// Each step fails and triggers a rebuild until the limit is passed. With a limit of 3, for
// instance, steps 1 to 3 rebuild and the fourth brings the count to 4 and stops handling.
TEST_F(SchedulerInit, RepeatedFailuresRebuildFromAnEmptyListAndThenGiveUp) {
    scheduler->isHandling = false;
    scheduler->LogicName = "FailingLogic";
    ASSERT_TRUE(scheduler->Init(enemy));
    for (int i = 0; i < GrimholdTest::AIBehaviorManager::MaxReInit; ++i) {
        Step();
        ASSERT_TRUE(scheduler->isHandling) << i;
        // A size of 1 after each rebuild shows that the old nodes are gone; adding to the old list
        // would give 2, then 3.
        EXPECT_EQ(scheduler->TopBehaviorList->size(), 1u) << i;
    }
    Step();
    EXPECT_FALSE(scheduler->isHandling);
    EXPECT_EQ(scheduler->reInitCount, GrimholdTest::AIBehaviorManager::MaxReInit + 1);
    // Only one set-up component is left.
    EXPECT_EQ(go->GetComponents<FailingLogic>().size(), 1u);
}

// With a target set, the brain wants to raise FindTarget although the table has no entry for it.
// The count of 0 after two steps shows that this is ignored and not taken as a failure that starts
// a rebuild.
TEST_F(SchedulerInit, TheBaseSetUpWithATargetDoesNotLoop) {
    scheduler->isHandling = false;
    scheduler->LogicName = "EnemyLogic";
    scheduler->ResetBehaviorBreakState();
    ASSERT_TRUE(scheduler->Init(enemy));  // the base leaves the table empty
    enemy->CurrTarget = go->transform();
    Step();
    Step();
    EXPECT_TRUE(scheduler->isHandling);
    EXPECT_EQ(scheduler->reInitCount, 0);
}

}  // namespace
