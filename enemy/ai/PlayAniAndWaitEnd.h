#pragma once
#include "enemy/EnemyBehavior.h"

// Plays an animation on a layer; ends in its first update.
class PlayAniAndWaitEnd : public EnemyBehavior {
public:
    std::string aniName;
    int aniLayer = 0;
    bool isInteracting = false;

    PlayAniAndWaitEnd(float _lifeCycle, SiblingInterrupt currentSiblingInterrupt, std::string _aniName,
                      bool _isInteracting, int _aniLayer)
        : EnemyBehavior(_lifeCycle, currentSiblingInterrupt),
          aniName(std::move(_aniName)),
          aniLayer(_aniLayer),
          isInteracting(_isInteracting) {}
    void OnStart() override;
};
