#pragma once
// The enemy attack definition is read with the other definitions; it lives with them.
#include "data/EnemyAttackConfig.h"
