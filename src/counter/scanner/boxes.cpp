/*
 * Packs, shows and clears the parcels of the security check, and spawns them on the cart. The
 * spawner's start publishes itself, resets its dealing index and shuffles the restricted things
 * before it creates a box, because each box reads all three while it packs itself. A box then
 * holds two lists that match index for index, the things and their pictures, and the showing and
 * destroying methods walk them together. The scanner's controller decides when those methods run.
 */
#include "counter/scanner/boxes.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "extenders/rand.h"
#include "framework/sorting/sorters.h"

namespace {

constexpr Vec3 OutOfSight{30, 0, 0};
constexpr int BoxesInRow = 2;
constexpr float SettlingSeconds = 1.5f;

// Pairs each thing with its picture before shuffling, so that the two stay together whatever the
// order. The pictures must be at least as many as the things, or at() throws; the type is read
// from the thing's own DragGame_Child.
std::vector<ItemComplex> ShuffledPairs(const std::vector<Ref<SceneObject>>& things,
                                       const std::vector<Ref<SceneObject>>& pictures) {
    std::vector<ItemComplex> pairs;
    for (std::size_t i = 0; i < things.size(); ++i) {
        pairs.push_back({things[i], pictures.at(i), things[i]->Get<DragGame_Child>()->item});
    }
    return Extensions::Shuffle(std::move(pairs));
}

}  // namespace

void XRayItem::Describe(Schema& schema) {
    schema.Field("item", &XRayItem::item);
    schema.Field("restricted", &XRayItem::restricted);
}

void XRayItem::Shake() {
    Get<Animator>()->Play("ItemAnimation", 0, 0.0f);
}

void Box::Describe(Schema& schema) {
    QueuedMover::Describe(schema);
    schema.Field("things", &Box::things);
    schema.Field("xRayThings", &Box::xRayThings);
}

void Box::OnCreate() {
    moveQueue.clear();
    // The four places are shuffled, so a thing's index says nothing about where it lies on the
    // X-ray screen. The places for the ultrasonic screen keep a fixed order.
    positions = Extensions::Shuffle<Vec3>({{1.04f, 2.12f}, {1.04f, 0.74f}, {-0.96f, 0.74f}, {-0.96f, 2.12f}});
    screenPositions = {{-4.355f, -0.365f}, {-4.67f, -0.365f}, {-4.67f, -0.2525f}, {-4.3475f, -0.2525f}};

    std::vector<ItemComplex> packing = ShuffledPairs(things, xRayThings);
    hasRestricted = Random::Range(0, 2) == 1;
    if (hasRestricted) {
        BoxSpawn& spawner = **BoxSpawn::instance;
        // The index moves on with each deal, so two boxes never get the same entry. The list must
        // be as long as the number of boxes that draw one, or at() throws.
        const ItemComplex& dealt = spawner.itemComplexes.at(spawner.index++);
        // The dealt pair replaces an ordinary one among the first four, as those are what the loop
        // below creates; a fifth ordinary pair would stay unused.
        packing.at(Random::Range(0, ThingsInBox)) = dealt;
        restrictedItem = dealt.type;
    }
    for (int i = 0; i < ThingsInBox; ++i) {
        items.push_back(Instantiate(packing.at(i).item, OutOfSight, {}));
        xRayItems.push_back(Instantiate(packing.at(i).xRayItem, OutOfSight, {}));
    }
}

// The target is fixed at twice the scale of this moment: a box at 0.5 heads for 1.0. The flag
// stays set after the stop, so a later move goes on easing to the same target.
void Box::Move(const std::string& pointName, float /*scale*/) {
    Move(pointName);
    targetScale = Owner().LocalScale() * 2;
    changeScale = true;
}

void Box::OnStep() {
    // Covers a share of the remaining gap, 6 percent for a frame of 0.02 seconds, so growth slows
    // down near the target. It runs only while the box moves, since Update calls it.
    if (changeScale) Owner().SetLocalScale(Lerp(Owner().LocalScale(), targetScale, 3 * Time::Delta()));
}

void Box::ShowItems() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetPosition(positions[i]);
        items[i]->SetActive(true);
        // Just the sprite goes off. The object stays active on the same spot as its picture, so it
        // can still be pressed there.
        items[i]->GetInChildren<Sprite>()->SetEnabled(false);
        items[i]->Get<DragGame_Child>()->defaultPosition = positions[i].XY();
        xRayItems[i]->SetPosition(positions[i]);
        xRayItems[i]->GetInChildren<Sprite>()->order = 550;
    }
}

void Box::ShowItemsScanner() {
    for (std::size_t i = 0; i < xRayItems.size(); ++i) {
        xRayItems[i]->SetPosition(screenPositions[i]);
        // Multiplies the present scale, and AlignItems does so again later: a picture at 1 becomes
        // 0.7 here and 0.49 there.
        xRayItems[i]->SetLocalScale(xRayItems[i]->LocalScale() * 0.7f);
        xRayItems[i]->Get<Sprite>()->order = 535;
    }
}

// The references stay in both lists, so a box that is cleared twice passes them again, and whoever
// reads the lists afterwards has to test each entry.
void Box::DestroyItems(bool xRayOnly) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!xRayOnly) engine::Destroy(items[i]);
        engine::Destroy(xRayItems[i]);
    }
}

void BoxSpawn::Describe(Schema& schema) {
    QueuedMover::Describe(schema);
    schema.Field("spawnPoints", &BoxSpawn::spawnPoints);
    schema.Field("restrictedThings", &BoxSpawn::restrictedThings);
    schema.Field("restrictedXRayThings", &BoxSpawn::restrictedXRayThings);
}

void BoxSpawn::OnStart() {
    *instance = this;
    index = 0;
    itemComplexes = ShuffledPairs(restrictedThings, restrictedXRayThings);
    boxes = Extensions::Shuffle(LoadTemplates("XRay Boxes"));
    const int hidden = Random::Range(0, 4);

    for (int i = 0; i < std::ssize(spawnPoints); ++i) {
        // The boxes become children of the spawner and travel with it until PorterBehaviour
        // detaches them. There must be at least as many templates as spawn points.
        const auto object = Instantiate(boxes.at(i), Owner());
        object->SetLocalPosition(spawnPoints[i]->LocalPosition());
        object->Get<RigidBody>()->type = BodyType::Dynamic;
        // Steps of 50 keep the boxes' sprites apart: box 0 gets 400 and box 3 gets 550. The same
        // number is stored as the default order for dragging.
        const int order = 400 + 50 * i;
        object->Get<Torvane::LayerSorter>()->SetAdditionalOrder(order);
        object->Get<DragGame_Child>()->defaultAdditionalOrder = order;

        const auto box = spawnedBoxes.emplace_back(object->Get<Box>());
        box->number = i;
        box->isHidden = i == hidden;
        Start(RemoveRigidbody(box, i));
    }
}

Routine BoxSpawn::RemoveRigidbody(Ref<Box> box, int place) {
    // The boxes need their bodies and colliders while they drop, as the upper two come to rest on
    // the lower two. Afterwards boxes 0 and 1 lose their colliders, so that the top ones must be
    // taken first.
    co_await Seconds(SettlingSeconds);
    box->Get<RigidBody>()->Destroy();
    if (place < BoxesInRow) box->Get<BoxCollider>()->SetEnabled(false);
}

void BoxSpawn::FreeBoxUnder(const Box& box) const {
    // Box 2 frees box 0 and box 3 frees box 1; for boxes 0 and 1 nothing lies below and nothing
    // happens.
    if (box.number >= BoxesInRow) spawnedBoxes.at(box.number - BoxesInRow)->Get<BoxCollider>()->SetEnabled(true);
}

void BoxSpawn::SortLayers(Ref<SceneObject> object) const {
    // Adds to what each sprite has, which keeps their order among themselves: with the spawner at
    // 100, a sprite at 5 goes to 305. A second call would raise them again.
    const int rise = Get<Sprite>()->order + 200;
    for (const auto& sprite : object->GetAllInChildren<Sprite>()) sprite->order += rise;
}
