#pragma once
// What a reward pays in (money or gems); the type is shared with the missions' configuration.

#include "world_state/Missions/MissionConfig.h"
