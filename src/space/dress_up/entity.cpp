/*
 * Holds how an item fits each character, and its two boots, which are looked up at creation, worn
 * apart from the item and destroyed along with it.
 */
#include "space/dress_up/entity.h"

void Entity::Fit::Describe(Schema& schema) {
    schema.Field("scale", &Fit::scale);
    schema.Field("deltaPos", &Fit::deltaPos);
    schema.Field("rotation", &Fit::rotation);
    schema.Field("outfits", &Fit::outfits);
}

void Entity::Describe(Schema& schema) {
    schema.Field("fits", &Entity::fits);
    schema.Field("currentPart", &Entity::currentPart);
    schema.Field("set", &Entity::set);
    schema.Field("scaleForCloud", &Entity::scaleForCloud);
    schema.Field("deltaPosCloud", &Entity::deltaPosCloud);
    schema.Field("angleRotationCloud", &Entity::angleRotationCloud);
}

void Entity::OnCreate() {
    goResourceCurrentEntity = Owner();
    if (currentPart != EntityPart::Leg) return;
    // Done while the boots still hang under the item; once PutOn has moved them to the legs, a
    // search here would miss them.
    leg1 = Owner().FindInSubtree("Leg_r");
    leg2 = Owner().FindInSubtree("Leg_l");
}

// Boots that are worn have left the item for the character's legs.
void Entity::OnDestroy() {
    ::Destroy(leg1);
    ::Destroy(leg2);
}

Picture Entity::WornPicture(PlayerType character, std::string_view piece) const {
    const std::string outfits = FitFor(character).outfits;
    // Outfits "girl", set "pirate" and piece "hat" give "girl/pirate_hat". A character that is not
    // listed gets a default Fit, whose outfits are empty.
    return outfits.empty() ? Picture() : Picture::Load(fmt::format("{}/{}_{}", outfits, set, piece));
}
