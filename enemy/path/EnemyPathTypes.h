#pragma once

// Registers the path follower and the patrol components with the object model.
void RegisterEnemyPathTypes();
