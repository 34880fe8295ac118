#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Tells when its object's pictures come into a camera's view and leave it, whether or not the run draws anything.
///
///     Owner().GetOrAdd<VisibilityWatcher>()->BecameVisible += {this, &Spider::OnBecameVisible};
class VisibilityWatcher final : public Component {
public:
    Event<> BecameVisible;
    Event<> BecameInvisible;

    bool IsVisible() const { return _visible; }

private:
    void LateUpdate() override;
    /// Raises nothing, as listeners may be on their way out too.
    void OnDisable() override { _visible = false; }

    bool IsInView() const;

    bool _visible = false;
};

}  // namespace engine
