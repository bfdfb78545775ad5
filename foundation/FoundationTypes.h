#pragma once

// Registers the foundation's component types by name; running it again is harmless.
void RegisterFoundationTypes();
