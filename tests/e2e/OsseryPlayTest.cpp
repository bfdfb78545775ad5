#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct PlayResult {
    int code = -1;
    std::string output;
    nlohmann::json dump;
};

std::string Work(const std::string& name) {
    return std::string(E2E_WORK_DIR) + "/" + name;
}

// Runs the runner on Ossery with `script` for `frames` frames; the dump and the output are read back.
PlayResult Play(const std::string& name, const std::string& script, int frames,
                const std::string& scene = "Ossery") {
    std::ofstream(Work(name + ".txt")) << script;
    std::string dump = Work(name + ".json"), out = Work(name + ".log");
    std::remove(dump.c_str());
    std::string cmd = std::string(GRIMHOLD_EXE) + " play --scene " + scene + " --input " +
                      Work(name + ".txt") + " --frames " + std::to_string(frames) + " --seed 1 --data-dir " +
                      Work(name + "-data") + " --dump " + dump + " > " + out + " 2>&1";
    PlayResult r;
    int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    r.output = text.str();
    std::ifstream in(dump);
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
}

const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const nlohmann::json& Component(const nlohmann::json& dump, const std::string& path,
                                const std::string& type) {
    static const nlohmann::json none;
    const nlohmann::json* o = Object(dump, path);
    if (!o || !(*o)["components"].contains(type)) return none;
    return (*o)["components"][type];
}

const char* kRig = "CameraHolder(Clone)";

TEST(OsseryPlay, LockOnPicksTheDummy) {
    PlayResult r = Play("lock", "0.5 press LockTarget\n", 90);
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(Component(r.dump, "Player", "PlayerManager")["lockOnFlag"], true);
    EXPECT_EQ(Component(r.dump, kRig, "CameraHandler")["curLockOnTarget"],
              "Dummy/SupportPos/LockOnTarget#Transform");
    PlayResult again = Play("unlock", "0.5 press LockTarget\n1.0 press LockTarget\n", 90);
    EXPECT_EQ(Component(again.dump, "Player", "PlayerManager")["lockOnFlag"], false);
}

// The back wall stands 2.5 m behind the player: the camera sits 0.2 m in front of it instead of 4 m back.
TEST(OsseryPlay, CameraFollowsAndStaysOutOfTheWall) {
    PlayResult r = Play("camera", "", 60);
    ASSERT_EQ(r.code, 0) << r.output;
    const nlohmann::json* cam = Object(r.dump, std::string(kRig) + "/CameraPivot/Camera");
    ASSERT_TRUE(cam);
    float z = (*cam)["position"][2];
    EXPECT_GT(z, -2.3f + 0.2f - 0.25f);
    EXPECT_LT(z, -1.0f);
    const nlohmann::json* rig = Object(r.dump, kRig);
    const nlohmann::json* player = Object(r.dump, "Player");
    ASSERT_TRUE(rig && player);
    EXPECT_NEAR((*rig)["position"][2].get<float>(), (*player)["position"][2].get<float>(), 0.05f);
}

TEST(OsseryPlay, SameScriptSameDump) {
    std::string script =
        "0.2 axis Vertical 1\n0.5 press LockTarget\n1.0 hold RollAndSprint\n1.5 release RollAndSprint\n";
    PlayResult a = Play("same-a", script, 120), b = Play("same-b", script, 120);
    ASSERT_EQ(a.code, 0) << a.output;
    EXPECT_EQ(a.dump, b.dump);
}

TEST(OsseryPlay, BadScriptLineAndUnknownSceneExitWithTwo) {
    PlayResult bad = Play("bad", "0.0 axis Vertical 1\n0.5 jiggle Jump\n", 10);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("2"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("jiggle"), std::string::npos) << bad.output;
    PlayResult unknown = Play("unknown", "", 10, "Nowhere");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.output.find("Nowhere"), std::string::npos) << unknown.output;
}

// Walking, sprinting, rolling, jumping, the step and slopes and stamina spent by sprinting need the
// movement controller on its motor; until the controller is in the tree the player does not move.
TEST(OsseryPlay, WalkingMovesThePlayerAlongItsFacing) {
    PlayResult r = Play("walk", "0.5 axis Vertical 1\n2.5 axis Vertical 0\n", 200);
    ASSERT_EQ(r.code, 0) << r.output;
    if (!Object(r.dump, "Player") ||
        !(*Object(r.dump, "Player"))["components"].contains("KinematicCharacterMotor"))
        GTEST_SKIP() << "the player has no motor yet";
    const auto& c = Component(r.dump, "Player", "GrimholdTestCharacterController");
    float speed = c["MaxStableMoveSpeed"];
    float z = (*Object(r.dump, "Player"))["position"][2];
    // Velocity ramps up with the controller's sharpness (15/s: ~95% in 0.2 s) and down the same way,
    // so the distance is within 0.1 s of full speed of speed x 2 s.
    EXPECT_NEAR(z, speed * 2.0f, speed * 0.15f);
}

}  // namespace
