#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/Dir_Type.h"

// Values every subsystem shares (layer masks, animator state names and layers, limits) and the
// helpers that turn a hit position into a Dir_Type and a Dir_Type into a direction.
namespace engine {
class CapsuleCollider;
}

class GameCommon {
public:
    // Layer masks (the layer number in brackets).
    static inline const int CharacterLayer = 512;      // 9
    static inline const int TerrainLayer = 1;          // 0
    static inline const int BackStabLayer = 4096;      // 12
    static inline const int ExecuteLayer = 65536;      // 16
    static inline const int CriticalHitLayer = 16384;  // 14
    static inline const int GetDamageLayer = 8192;     // 13
    static inline const int UILayer = 32;              // 5
    static inline const int PlayerID = 0;
    static inline const int InteractionLayer = 128;  // 7
    static inline const float MaxDesire = 100;
    static inline const int MaxItemLevel = 10;
    static inline const int MaxWUXINGPropLevel = 100;

    // Animator state names; they must match the controllers exactly.
    static inline const std::string ExecuteAniName = "处决";
    static inline const std::string BeParryAniName = "破防";
    static inline const std::string BackExecutionAniName = "背后处决";
    static inline const std::string BeExecutionAniName = "承受处决";
    static inline const std::string BeBackExecutionAniName = "承受背后处决";
    static inline const std::string StartDefenseAniName = "防御开始";
    static inline const std::string DefenseRevengeAniName = "防御中反击";
    static inline const std::string DefenseAcceptAttackAniName = "防御中受到攻击";
    static inline const std::string Dodge_FontAniName = "Dodge_Font";
    static inline const std::string Dodge_BackAniName = "Dodge_Back";
    static inline const std::string Dodge_LeftAniName = "Dodge_Left";
    static inline const std::string Dodge_LeftUpAniName = "Dodge_LeftUp";
    static inline const std::string Dodge_LeftDownAniName = "Dodge_LeftDown";
    static inline const std::string Dodge_RightAniName = "Dodge_Right";
    static inline const std::string Dodge_RightUpAniName = "Dodge_RightUp";
    static inline const std::string Dodge_RightDownAniName = "Dodge_RightDown";
    static inline const std::string PrepareFightBackAniName = "反击预备";
    static inline const std::string StartFightBackAniName = "反击开始";
    static inline const std::string EmptyLayerAniName = "Empty";
    static inline const std::string LocomotionAniName = "Locomotion";
    static inline const std::string DashAttackAniName = "冲刺一击";

    static inline const int OverriderAniLayer = 0;
    static inline const engine::Vector3 ZeroVector3 = engine::Vector3::zero();
    // The identity rotation, not four zeros.
    static inline const engine::Quaternion ZeroQuaternion = engine::Quaternion::identity();

    // Tuning values; plain statics that no code changes.
    static inline int BaseAniLayer = 0;
    static inline int LowerBodyAniLayer = 1;
    static inline int UpBodyAniLayer = 2;
    static inline float InputDeadZone = 0.001f;
    static inline float GetDamaagerCD = 0.5f;

    // The side of `currentTf` a hit at `hitpos` came from, in the plane normal to its up axis.
    static Dir_Type GetDirTypeByHitPos(const engine::Transform* currentTf, const engine::Vector3& hitpos);
    // Classifies the signed angle from `forward` to `to` about `currentTf`'s up axis (positive to
    // the right).
    static Dir_Type DirType(const engine::Transform* currentTf, const engine::Vector3& forward,
                            const engine::Vector3& to);
    // The direction of `dirType` in `tf`'s frame times `mult` (diagonals are not normalised). An
    // invalid direction logs an error and yields the transform's position.
    static engine::Vector3 GetDirByDir_TypeAndTf(const engine::Transform* tf, Dir_Type dirType, float mult);
    // One of Left .. Back_R, uniformly.
    static Dir_Type GetRandDirType();

    // Whether the current archive's entry "First time entering the game" reads 1. The save layer
    // installs `firstEnterGameEntry` (the entry as text, nothing without an archive or entry).
    static inline std::function<std::optional<std::string>()> firstEnterGameEntry;
    static inline const bool firstEnterReset_ = engine::ProcessState::OnReset(
        "GameCommon.firstEnterGameEntry", [] { firstEnterGameEntry = nullptr; });
    static bool IsFirstEnterGame();

    // True when a line from the target forward over `length` meets the terrain.
    static bool SpaceCheck(const engine::Transform* target, float length);
    // What lies within `radius` of `origin` on the layers of `layer`, as hits (empty when none);
    // `count` is set to their number.
    static std::vector<engine::RaycastHit> SphereCheck(const engine::Vector3& origin, float radius, int layer,
                                                       int& count);
    // True when the capsule can move by `dir` without meeting anything on `groundlayer`.
    static bool CheckHasSapceToMove(const engine::CapsuleCollider* capsule, const engine::Vector3& dir,
                                    int groundlayer);
};
