// Paying in cash.
#pragma once

#include "counter/payment/money.h"
#include "engine/audio/audio_clip.h"

namespace engine {
class WorldText;
}

namespace Quorvel {

/// Base of both games: a panel compares the money on the table with the price, and only the exact sum pays.
class CashGame : public Component {
public:
    static void Describe(Schema& schema);

    Ref<WorldText> moneyText;
    int howMuchWeGiven = 0;
    /// The price.
    int zdachaCount = 20;
    Ref<Sprite> MoneyTextPanel;
    bool isPaid = false;

    /// Adds to the sum on the table.
    void ChangeZdacha(int count);

protected:
    void OnStart() override { ChangeZdacha(0); }
};

/// The older child drags notes and coins onto the table, and off it again.
class MoneyPayment final : public CashGame {
public:
    static void Describe(Schema& schema);

    /// While it is being dragged.
    Ref<MoneyController> money;
    /// The first of each is heard when a note, or a coin, is picked up.
    std::vector<Ref<AudioClip>> billCount, coinDrop;

private:
    void Update() override;
    void Drop(MoneyController& dropped);
};

/// The youngest child is shown just the pieces that make the price, and taps each onto its outline.
class MoneyPayment2Plus final : public CashGame {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    static void Describe(Schema& schema);

    int tenCount = 0, fiveCount = 0, twoCount = 0, oneCount = 0;
    /// Author them inactive, and name each outline after its value.
    Objects ten, five, two, one;
    Objects ten_shadow, five_shadow, two_shadow, one_shadow;

    // The game itself reads none of these.
    bool isForJuniorCategory = true;
    bool thisIsTooMuchSoundPlay = false;
    std::vector<Ref<AudioClip>> billCount, coinDrop;

private:
    void OnStart() override;
    void Update() override;
};

}  // namespace Quorvel
