// Animation events that pass a stamp or a passport between a table and a character's hand.
#pragma once

#include "engine/script.h"

namespace engine {
class Sprite;
}

class StampPlacer final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> stamp;
    Ref<SceneObject> hand;
    /// Where the stamp rests.
    Ref<SceneObject> parent;
    Ref<Sprite> sprite;

    // In the order of a stamping.
    void GiveStampInHand();
    void GirafeZig() { Hold({-0.04f, -1.75f}, 350); }
    void GirafeHandNearHead() { Hold({-0.4f, -1.4f}, 295); }
    void GirafeBeforeStandBack() { Hold({-0.23f, -1.67f}, 320); }
    void GirafeEnd();

private:
    void OnCreate() override;
    void Hold(Vec2 place, float degrees) const;

    Vec3 startPosition;
    Quat rotation;
};

class PassportPlacer final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<SceneObject> passport;
    Ref<SceneObject> table;
    Ref<SceneObject> hand;

    void ActivatePassport() { passport->SetActive(true); }
    void GetPasspotrtAnotherPlace();
    void GetPasspotrtBack();

private:
    void OnCreate() override;
    void OnDestroy() override { passport = table = hand = nullptr; }

    Ref<Sprite> sprite;
    std::string nameOfPasp;
};
