// The base of the keys, buttons and read-outs that only a developer gets.
#pragma once

#include "engine/script.h"
#include "engine/ui/debug_gui.h"

namespace Torvane::Debuging {

/// Switches itself off unless the settings say `developer: true`, so that a shipped scene may carry it.
class DeveloperTool : public Component {
protected:
    /// In place of `OnCreate`.
    virtual void SetUp() {}
    virtual void DrawGui(DebugGui& /*gui*/) {}
    void OnEnable() override { DebugGui::OnDraw() += {this, &DeveloperTool::DrawGui}; }
    void OnDisable() override { DebugGui::OnDraw() -= {this, &DeveloperTool::DrawGui}; }

    /// A rectangle in shares of the screen, from its top left corner.
    static Rect ScreenShare(float x, float y, float width, float height);

private:
    void OnCreate() final;
};

}  // namespace Torvane::Debuging
