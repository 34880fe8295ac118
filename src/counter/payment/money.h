// What the four payment games have in common.
#pragma once

#include "engine/script.h"

namespace Quorvel {

inline constexpr Color PaidGreen = Color::Hex(0x00FF17);
inline constexpr Color RefusedRed = Color::Hex(0xFF0000);

/// A note, a coin or a card.
class MoneyController final : public Component {
public:
    static void Describe(Schema& schema);

    /// The topmost one with that tag that a press of this frame has landed on.
    static Ref<MoneyController> Pressed(std::string_view tag);

    int moneyValue = 0;
    Vec2 moneyStartPos;
    bool isOnTable = false;

    bool IsCoin() const { return moneyValue < 5; }
    /// Whether its middle lies on a collider with that tag.
    bool IsOver(std::string_view tag) const;
    /// Draws it over the other money of its sorting layer.
    void BringToFront();
    void FollowPointer();
    void GoBack() { Owner().SetPosition(moneyStartPos); }

private:
    void OnStart() override;
};

/// Has the scene's controller say thank you and end the payment.
void FinishPayment();

}  // namespace Quorvel
