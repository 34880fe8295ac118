#pragma once

#include "engine/script.h"
#include "engine/ui/pointer.h"

namespace KUZ {

/// Shows only on Android, once the store is known to have a newer version, and opens the store's page.
class UpdateAppButton final : public Component, public ClickListener {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnVersionChecked();
};

}  // namespace KUZ
