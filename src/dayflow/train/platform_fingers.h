#pragma once

#include "engine/script.h"

namespace KUZ_Tutorials {
class FingerTutorial;
}

namespace Torvane {

class Cart;
class Hero;
class Train;

/// Once Tavi has passed a carriage, a finger taps on each one ahead of her, until the child taps a carriage or the
/// cart shows that they know what to do.
class FindParcelsType3Outside_Helper final : public Component {
private:
    void OnStart() override;
    void Update() override;
    void ShowFingers();
    void HideOnCarriageTap();
    void HideFingers();

    std::vector<Ref<Train>> list_trains;
    Ref<Hero> tavi;
    Ref<Cart> cart;
    bool isShown = false;
    std::vector<Ref<KUZ_Tutorials::FingerTutorial>> list_fingers;
};

}  // namespace Torvane
