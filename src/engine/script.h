// The vocabulary of game code: objects, components, routines, time, chance and the log.
// Game headers include this, and what else they need of the engine's subsystems.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"

// Scripts name engine types on nearly every line, so the game's layers take them unqualified.
using namespace engine;
