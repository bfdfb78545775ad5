#pragma once

// Reset hook run when a game is entered or the player revives; the scene manager calls it on every
// active component that implements it.
class IClearScene {
public:
    virtual ~IClearScene() = default;
    virtual void OnClearScene() = 0;
};
