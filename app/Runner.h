#pragma once
#include "app/RunOptions.h"

// Runs the game headless under the given options; returns the process exit status.
int RunGame(const RunOptions& options);
