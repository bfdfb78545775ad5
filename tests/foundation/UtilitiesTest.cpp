#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/ATimeManager.h"
#include "foundation/GameObjectEx.h"
#include "foundation/GameUtil.h"
#include "foundation/TimeUtillities.h"

namespace {

using namespace std::chrono;

class Notified : public engine::Behaviour {
public:
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct FakeButton {
    bool value = true;
    int sets = 0;
    bool interactable() const { return value; }
    // Counts calls rather than changes, so writing the value it already has still shows up.
    void set_interactable(bool v) {
        value = v;
        ++sets;
    }
};

TEST(GameObjectExTest, SettersChangeOnlyWhenDifferent) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Cell");
    auto* n = go->AddComponent<Notified>();
    // A new object is already active and its component has had one OnEnable, so this call must
    // leave enables at 1.
    GameObjectEx::CheckSetActive(go, true);
    EXPECT_EQ(n->enables, 1);
    EXPECT_EQ(n->disables, 0);
    GameObjectEx::CheckSetActive(go, false);
    GameObjectEx::CheckSetActive(go, false);
    EXPECT_EQ(n->disables, 1);

    GameObjectEx::CheckSetActive(go, true);
    // Still enabled from the reactivation, so only the first of the two false calls changes
    // anything: disables goes from 1 to 2.
    GameObjectEx::CheckSetEnable(n, true);
    GameObjectEx::CheckSetEnable(n, false);
    GameObjectEx::CheckSetEnable(n, false);
    EXPECT_EQ(n->enables, 2);
    EXPECT_EQ(n->disables, 2);
    GameObjectEx::CheckSetActive(nullptr, true);
    GameObjectEx::CheckSetEnable(nullptr, true);

    FakeButton button;
    // The button starts interactable, so this call must not reach set_interactable; the next one
    // accounts for the single set.
    GameObjectEx::CheckSetButtonInteractable(&button, true);
    GameObjectEx::CheckSetButtonInteractable(&button, false);
    EXPECT_EQ(button.sets, 1);
    EXPECT_FALSE(button.value);
}

TEST(GameObjectExTest, CheckSetActiveUnderInactiveParentSetsOwnFlagOnly) {
    engine::World world;
    engine::GameObject* parent = world.CreateGameObject("Parent");
    engine::GameObject* child = world.CreateGameObject("Child", parent->transform());
    // The child's own flag is cleared before the parent goes inactive, so the later call has a
    // flag to raise while the hierarchy stays inactive.
    child->SetActive(false);
    parent->SetActive(false);
    GameObjectEx::CheckSetActive(child, true);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(GameObjectExTest, ClearEmptiesTheCallersCallback) {
    int calls = 0;
    engine::Delegate<int, float, bool> callback;
    auto count = [&](int, float, bool) { ++calls; };
    callback.Add(&calls, count);
    callback.Add(&calls, count);
    callback.Add(nullptr, count);
    GameObjectEx::Clear(callback);
    callback(1, 2, true);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(callback.IsEmpty());
    GameObjectEx::Clear(callback);  // an empty callback stays empty
    engine::Delegate<int, int, int, int, int, int, int> seven;
    GameObjectEx::Clear(seven);
    EXPECT_TRUE(seven.IsEmpty());
}

TEST(GameUtilTest, MessagesGoToTheSinkOrAreDroppedWithAnError) {
    engine::LogCapture log;
    GameUtil::messageSink = nullptr;
    GameUtil::AddMsg("Level up");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    std::vector<std::string> shown;
    GameUtil::messageSink = [&](const std::vector<std::string>& msg) {
        shown.insert(shown.end(), msg.begin(), msg.end());
    };
    GameUtil::AddMsg("one");
    GameUtil::AddMsg(std::vector<std::string>{"two", "three"});
    // The sink holds a reference to the local list, so it must be gone before the list is.
    GameUtil::messageSink = nullptr;
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
}

// Runs a test body under a fixed time zone, restoring the process's zone afterwards.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // An unset TZ and an empty one are different settings, so the flag is kept beside the
        // copied text.
        hadTz_ = tz != nullptr;
        if (tz) savedTz_ = tz;
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Use(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string savedTz_;
};

TEST_F(TimeZoneTest, TimestampCountsFromTheLocalEpoch) {
    // POSIX zone strings count hours west of Greenwich: EST5 is UTC-5 and JST-9 is UTC+9, so both
    // signs of offset are covered.
    for (const char* tz : {"UTC0", "EST5", "JST-9"}) {
        Use(tz);
        // Under EST5 this is 19:00:10 on 31 December 1969, under JST-9 09:00:10 on 1 January 1970;
        // both must count as 10.
        LocalDateTime tenSeconds = TimeUtillities::ToLocal(sys_seconds(seconds(10)));
        EXPECT_EQ(TimeUtillities::GetTimeStamp(tenSeconds), 10) << tz;
        EXPECT_EQ(TimeUtillities::GetTimeStamp(tenSeconds + milliseconds(999)), 10) << "truncated, " << tz;
        // Past 2038 a 32-bit count would overflow.
        const int64_t in2100 = 4102444800;
        EXPECT_EQ(TimeUtillities::GetTimeStamp(TimeUtillities::GetTime(in2100)), in2100) << tz;
        EXPECT_EQ(TimeUtillities::GetTimeStamp(TimeUtillities::ToLocal(sys_seconds(seconds(in2100)))),
                  in2100);
        EXPECT_EQ(ATimeManager::ConvertDateTimep(TimeUtillities::ToLocal(sys_seconds(seconds(60)))), 60)
            << tz;
        EXPECT_EQ(ATimeManager::ConvertDateTimep(TimeUtillities::ToLocal(sys_seconds(seconds(in2100)))),
                  in2100);
    }
    Use("EST5");
    // With a zone five hours off, an offset applied in only one direction would leave a nonzero
    // count here.
    EXPECT_EQ(TimeUtillities::ToUniversal(TimeUtillities::GetTime(0)).time_since_epoch().count(), 0);
}

}  // namespace
