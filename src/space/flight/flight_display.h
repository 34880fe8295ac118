// What the flight shows at the top of the screen.
#pragma once

#include "engine/script.h"

namespace engine {
class ClipPlayer;
class Element;
class Image;
class Label;
}  // namespace engine

/// How much of the way is done, and to which planet. It waits above the screen until the steering begins.
class FlightGameScale final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Image> gameScale;
    Ref<Element> rect;
    Ref<Image> targetPlanet;

    void SetPosition();
    void AddScale(float amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};

/// The coins of all flights. A hit costs one, while there is one to lose.
class CoinCounter final : public Component {
public:
    int CoinsCount = 0;

    void AddCoin();
    void SubtractCoin();
    void AddCoinAnim();
    void SubtractCoinAnim();
    void ChangeCoinCount();
    void LoadCoinsAmount();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> coinsText;
    Ref<ClipPlayer> anim;
};
