#pragma once

// Registers the window layer's component types by name and installs its hooks into the layers
// below (the player's open-window test, the floating-message sink).
void RegisterGameUITypes();
