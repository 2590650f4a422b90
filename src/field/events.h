// The battle's events beyond the orders: the strategist's plans, special skills, solo attacks,
// relief forces, duels and the night, each in its own header.
#pragma once

#include "field/duels.h"
#include "field/night.h"
#include "field/plans.h"
#include "field/relief.h"
#include "field/skills.h"
#include "field/solo_attack.h"
