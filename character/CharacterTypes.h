#pragma once

// Registers the character core's component types by name, with the animation-event receivers of
// the animator handler as messages; running it again is harmless.
void RegisterCharacterTypes();
