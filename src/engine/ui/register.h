/*
 * Declares the call that registers the interface types; Registry is needed by name only.
 */
#pragma once

namespace engine {

class Registry;

void RegisterInterface(Registry& registry);

}  // namespace engine
