// One piece of clothing of the dress-up.
#pragma once

#include "dayflow/shared/player_type.h"
#include "engine/script.h"

enum class EntityPart { Head, Body, Leg, Hand };

class Entity final : public Component {
public:
    /// How the item sits on one character.
    struct Fit {
        static void Describe(Schema& schema);

        float scale = 1;
        /// Of the part's anchor.
        Vec2 deltaPos;
        Vec3 rotation;
        /// The drawing that holds the item as this character wears it. Without one it is worn as it lies.
        std::string outfits;
    };

    static void Describe(Schema& schema);

    bool Fits(PlayerType character) const { return fits.contains(character); }
    float GetTargetScaleKoef(PlayerType character) const { return FitFor(character).scale; }
    Vec2 GetTargetDeltaPos(PlayerType character) const { return FitFor(character).deltaPos; }
    Vec3 GetTargetDeltaRotation(PlayerType character) const { return FitFor(character).rotation; }
    /// The picture "<set>_<piece>" of the character's outfits; empty when the item has none for it.
    Picture WornPicture(PlayerType character, std::string_view piece) const;

    /// The item fits just the characters that are listed here.
    std::map<PlayerType, Fit> fits;
    EntityPart currentPart = EntityPart::Head;
    /// The costume that it belongs to.
    std::string set;

    /// Somebody wants it.
    bool reserved = false;
    bool isWantedEntityGotten = false;
    std::string entityName;
    Ref<SceneObject> goResourceCurrentEntity;

    float scaleForCloud = 1;
    Vec2 deltaPosCloud;
    float angleRotationCloud = 0;
    /// The two boots of a `Leg` item.
    Ref<SceneObject> leg1, leg2;

private:
    void OnCreate() override;
    void OnStart() override { entityName = Owner().name; }
    void OnDestroy() override;
    Fit FitFor(PlayerType character) const { return Fits(character) ? fits.at(character) : Fit(); }
};
