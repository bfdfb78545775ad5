#pragma once

// Registers the game-flow component types and connects the save layer to the layers below it.
void RegisterGameFlowTypes();
