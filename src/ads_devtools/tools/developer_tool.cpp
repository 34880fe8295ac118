/*
 * Lets a tool set itself up only in developer mode and disables it otherwise; also turns shares of
 * the screen into rectangles.
 */
#include "ads_devtools/tools/developer_tool.h"

#include "engine/application.h"
#include "engine/render/screen.h"

namespace Torvane::Debuging {

void DeveloperTool::OnCreate() {
    if (!Application::IsDeveloper()) return SetEnabled(false);
    SetUp();
}

Rect DeveloperTool::ScreenShare(float x, float y, float width, float height) {
    // Rect takes two corners: on a 1000 by 500 screen, shares (0.5, 0.5, 0.25, 0.5) span (500,
    // 250) to (750, 500).
    return {Vec2(x, y) * Screen::Size(), Vec2(x + width, y + height) * Screen::Size()};
}

}  // namespace Torvane::Debuging
