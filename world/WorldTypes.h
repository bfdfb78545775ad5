#pragma once

// Registers the horror level's world components.
void RegisterWorldTypes();
