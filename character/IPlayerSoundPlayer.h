#pragma once

// What the movement controller asks of the player's sound component on its object: the walk sound
// while moving, the breath sound otherwise. The component keeps its own play rates.
class IPlayerSoundPlayer {
public:
    virtual ~IPlayerSoundPlayer() = default;
    virtual void PlayWalkSound() = 0;
    virtual void PlayBreathSound() = 0;
};
