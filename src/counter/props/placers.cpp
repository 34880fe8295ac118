/*
 * Moves a stamp or a passport by changing its parent and then placing it relative to the new one.
 * The stamp's poses are local, so GiveStampInHand must have attached it to the hand before they
 * make sense. The drawing order changes along with the parent. OnCreate records what the stamp
 * needs for its return, and hides the passport until ActivatePassport shows it.
 */
#include "counter/props/placers.h"

#include "engine/render/sprite.h"

void StampPlacer::Describe(Schema& schema) {
    schema.Field("stamp", &StampPlacer::stamp);
    schema.Field("hand", &StampPlacer::hand);
    schema.Field("parent", &StampPlacer::parent);
    schema.Field("sprite", &StampPlacer::sprite);
    schema.Method("GiveStampInHand", &StampPlacer::GiveStampInHand);
    schema.Method("GirafeZig", &StampPlacer::GirafeZig);
    schema.Method("GirafeHandNearHead", &StampPlacer::GirafeHandNearHead);
    schema.Method("GirafeBeforeStandBack", &StampPlacer::GirafeBeforeStandBack);
    schema.Method("GirafeEnd", &StampPlacer::GirafeEnd);
}

void StampPlacer::OnCreate() {
    startPosition = stamp->Position();
    rotation = Owner().LocalRotation();
}

void StampPlacer::Hold(Vec2 place, float degrees) const {
    stamp->SetLocalPosition(place);
    stamp->SetLocalEulerAngles({0, 0, degrees});
}

void StampPlacer::GiveStampInHand() {
    stamp->SetParent(hand);
    Hold({0.2f, -1.5f}, 32);
    sprite->order = -1;
}

void StampPlacer::GirafeEnd() {
    // The parent is restored first, because the local rotation and scale set below are relative to
    // it; the position is a world one, recorded in OnCreate.
    stamp->SetParent(parent);
    stamp->SetPosition(startPosition);
    stamp->SetLocalRotation(rotation);
    stamp->SetLocalScale(Vec3::All(1));
    sprite->order = 0;
}

void PassportPlacer::Describe(Schema& schema) {
    schema.Field("passport", &PassportPlacer::passport);
    schema.Field("table", &PassportPlacer::table);
    schema.Field("hand", &PassportPlacer::hand);
    schema.Method("ActivatePassport", &PassportPlacer::ActivatePassport);
    schema.Method("GetPasspotrtAnotherPlace", &PassportPlacer::GetPasspotrtAnotherPlace);
    schema.Method("GetPasspotrtBack", &PassportPlacer::GetPasspotrtBack);
}

void PassportPlacer::OnCreate() {
    sprite = passport->GetInChildren<Sprite>();
    nameOfPasp = Owner().name;
    passport->SetActive(false);
}

void PassportPlacer::GetPasspotrtAnotherPlace() {
    Log::Info("Putting on the table");
    passport->SetParent(table);
    passport->SetLocalPosition({0.2f, 1.7f, 0});
    const Vec3 place = passport->LocalPosition();
    Log::Info("pos: ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
    sprite->order = -5;
}

void PassportPlacer::GetPasspotrtBack() {
    // Attach before placing: the position and the scale that follow are measured in the hand's
    // space.
    passport->SetParent(hand);
    passport->SetLocalPosition({0.4f, -1.2f, 0});
    passport->SetLocalScale(Vec3::All(0.1201583f));
    // Goes by the name this component's object had at creation, so renaming that object in the
    // scene would change the order from 40 to 0.
    sprite->order = nameOfPasp == "BluvoPapa" ? 40 : 0;
}
