// The scripted child, who plays to win. It may look at the scene, but it acts only through its hand.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/driver/hand.h"

namespace playtest {

/// How the child plays each scene, by the scene's name. A lesson begins when its scene has loaded and is dropped when
/// another scene replaces it; it also covers the scenes that are loaded on top.
using Lessons = std::map<std::string, std::function<Routine()>>;

void TeachCapsuleDrop(Lessons& lessons);
void TeachDay(Lessons& lessons);
void TeachFlight(Lessons& lessons);
void TeachLevels(Lessons& lessons);
void TeachScannerAndCall(Lessons& lessons);

/// Plays whatever scene is showing, for ever. It sits out scenes that it has no lesson for.
Routine Child();

}  // namespace playtest
