// The testers' overlay: frame rate, ad counters, logged errors and a slider for the game's speed.
#pragma once

#include "ads_devtools/hidden_panel/hidden_information.h"
#include "engine/ui/debug_gui.h"

namespace KUZ {

class HiddenInformation::TestHelper final : public Component {
public:
    /// From the screen's top left corner. The button can be dragged out of the way.
    Rect mainBtnRect;
    int errorsCount = 0;
    int bannerVisibleTime = 0;
    int interShownCount = 0;
    bool open = true;
    bool openErrorsLog = false;
    std::string totalSystemInfo;
    std::string errorsList;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnLog(const LogRecord& record);
    void CountAd() { ++interShownCount; }
    void FollowDrag();
    std::string DescribeSystem() const;

    void Draw(DebugGui& gui);
    void DrawInfo(DebugGui& gui) const;
    void DrawTimeScale(DebugGui& gui);
    void DrawErrorLog(DebugGui& gui);
    void OpenErrorLog(const DebugGui& gui);
    void CloseErrorLog();

    Rect systemInfoRect;
    Rect errorContentRect;
    /// An estimate of the lines that wrapping adds to the errors.
    int additionalLine = 0;
    int lastFPS = 0;
    double nextUpdateTime = 0;
    bool drag = false;
    bool firstChange = true;
    std::string errorContent;
    Vec2 scrollPosition;
    /// From the pointer to the middle of the dragged button.
    Vec2 startTouch;
};

}  // namespace KUZ
