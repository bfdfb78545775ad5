#pragma once

// Registers the enemy components and data assets by name (and the libraries below).
void RegisterEnemyTypes();
