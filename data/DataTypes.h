#pragma once

// Registers the definition classes by name so content can create them. Registering twice is
// harmless.
void RegisterDataTypes();
