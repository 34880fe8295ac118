// The parcels of the security check, what is packed in them, and the spawner that loads the porter's cart.
#pragma once

#include "counter/scanner/queued_mover.h"
#include "counter/shared/drag_item.h"

/// The templates of a thing and of its X-ray picture.
struct ItemComplex {
    Ref<SceneObject> item;
    Ref<SceneObject> xRayItem;
    Items type = Items::Glasses;
};

/// The X-ray picture of a thing.
class XRayItem final : public Component {
public:
    static void Describe(Schema& schema);

    Items item = Items::Glasses;
    bool restricted = false;

    void Shake();
};

/// Packs itself with four things when it is created; every other box, on average, gets a restricted one.
class Box final : public QueuedMover {
public:
    Box() : QueuedMover(0.005f) {}
    static void Describe(Schema& schema);

    static constexpr int ThingsInBox = 4;

    /// Templates of the ordinary things that this kind of box may hold, and of their pictures, index for index.
    std::vector<Ref<SceneObject>> things;
    std::vector<Ref<SceneObject>> xRayThings;

    /// What it does hold, index for index.
    std::vector<Ref<SceneObject>> items;
    std::vector<Ref<SceneObject>> xRayItems;
    bool hasRestricted = false;
    Items restrictedItem = Items::Glasses;
    /// The X-ray cannot see into it.
    bool isHidden = false;
    int number = 0;

    bool changeScale = false;
    Vec3 targetScale;
    /// Where its things appear on the X-ray screen, and on the ultrasonic one.
    std::vector<Vec3> positions;
    std::vector<Vec3> screenPositions;

    using QueuedMover::Move;
    /// Grows towards twice its size on the way, whatever `scale` is.
    void Move(const std::string& pointName, float scale);

    /// Shows the pictures on the X-ray screen, with the things lying on them unseen, to be pressed.
    void ShowItems();
    void ShowItemsScanner();
    void DestroyItems(bool xRayOnly);

private:
    void OnCreate() override;
    void OnStep() override;
};

/// Drops a box at each spawn point, one of them hidden, and deals the restricted things out to them.
class BoxSpawn final : public QueuedMover {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<BoxSpawn>> instance;

    /// The two lower places first, then the two on top of them.
    std::vector<Ref<SceneObject>> spawnPoints;
    std::vector<Ref<SceneObject>> restrictedThings;
    std::vector<Ref<SceneObject>> restrictedXRayThings;

    /// The restricted things in the order of dealing, and how many have been dealt.
    std::vector<ItemComplex> itemComplexes;
    int index = 0;
    std::vector<Ref<SceneObject>> boxes;
    std::vector<Ref<Box>> spawnedBoxes;

    /// Makes the box that lies under this one takeable, if there is one.
    void FreeBoxUnder(const Box& box) const;
    /// Raises the object's sprites above the spawner's own.
    void SortLayers(Ref<SceneObject> object) const;

private:
    void OnStart() override;
    Routine RemoveRigidbody(Ref<Box> box, int place);
};
