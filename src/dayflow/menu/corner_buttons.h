#pragma once

#include "engine/script.h"

namespace Torvane::UI {

/// A way back to the main menu, and a fold-out menu with the sound switch, drawn above even a darkened screen.
class CornerButtons final : public Component {
public:
    static void Describe(Schema& schema);

    /// Only chooses the icon.
    void SetSoundValue(bool on);
    void ToggleSound();

private:
    void OnCreate() override;
    void OnStart() override;
    void ToggleMenu();

    bool _isHiden = true;
};

}  // namespace Torvane::UI
