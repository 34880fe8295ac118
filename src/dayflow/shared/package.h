#pragma once

#include "engine/script.h"

/// On a parcel's picture, its number. On a character who is to be given a parcel, the places that the hand-over uses.
class Package final : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Field("number", &Package::number);
        schema.Field("spawnPoint", &Package::spawnPoint);
        schema.Field("cloud", &Package::cloud);
        schema.Field("transparentBox", &Package::transparentBox);
        schema.Field("hand", &Package::hand);
    }

    int number = 0;
    /// Where in the thought cloud the wanted parcel is shown.
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> cloud;
    /// The outline of the parcel that has yet to come.
    Ref<SceneObject> transparentBox;
    /// Where the parcel comes to rest.
    Ref<SceneObject> hand;
};
