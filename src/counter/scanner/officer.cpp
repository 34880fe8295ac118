/*
 * Gives the officer's animations their actions, which Describe exposes by method name. One
 * component creates a random find at a point and later lets go of it, so FindBug has to come
 * before Release. The other puts the controller's current box into the officer's hands, and so
 * needs that box to be still there when it runs.
 */
#include "counter/scanner/officer.h"

#include "counter/scanner/scaner_controller.h"
#include "extenders/rand.h"
#include "framework/sorting/sorters.h"

void Officer::Describe(Schema& schema) {
    schema.Field("spawnPoint", &Officer::spawnPoint);
    schema.Field("bugs", &Officer::bugs);
    schema.Method("FindBug", &Officer::FindBug);
    schema.Method("Release", &Officer::Release);
}

void Officer::FindBug() {
    bug = Instantiate(Torvane::Rand::GetRandomItem(bugs), spawnPoint);
    bug->SetLocalPosition({});
}

void Officer::Release() {
    // Detached first, so that the scale set next no longer counts from the spawn point's.
    bug->SetParent({});
    bug->SetLocalScale(Vec3::All(0.6f));
}

void OfficerBox::Describe(Schema& schema) {
    schema.Field("boxPoint", &OfficerBox::boxPoint);
    schema.Field("hand", &OfficerBox::hand);
    schema.Method("ChangeParent", &OfficerBox::ChangeParent);
    schema.Method("ChangeLayers", &OfficerBox::ChangeLayers);
}

void OfficerBox::ChangeParent() {
    SceneObject& box = (*ScanerController::instance)->currentBox->Owner();
    box.SetParent(boxPoint);
    // Comes after the change of parent, since zero now means the very spot of boxPoint.
    box.SetLocalPosition({});
    box.SetLocalScale(Vec3::All(1));
    // The box's offset lies 45 above the one that ChangeLayers gives the hand.
    box.Get<Torvane::LayerSorter>()->SetAdditionalOrder(HeldBoxOrder);
}

void OfficerBox::ChangeLayers() {
    hand->SetAdditionalOrder(HandOrder);
}
