/*
 * Shares the items out among the characters once, at creation, and later shows one wish at a time
 * in the cloud. OnCreate fills a rack for each part, shuffles an index order for it and lets the
 * characters reserve items from it in turn. The cloud shows a copy, so the item itself stays where
 * it is to be picked.
 */
#include "space/dress_up/entity_controller.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/scene/static_params.h"

void EntityController::Describe(Schema& schema) {
    schema.Field("goCloud", &EntityController::goCloud);
    schema.Method("CloudTimeToShowEntity", &EntityController::CloudTimeToShowEntity);
    schema.Method("CloudHide", &EntityController::CloudHide);
}

void EntityController::OnCreate() {
    gocloud_base = Helpers::Find("cloud_base");
    animCloud = Helpers::Find<Animator>("cloud1_ctrlr_");
    CloudEntityPos = Helpers::Find("CloudEntityPos");
    *instance = this;
    list_players = FindComponents<EntityPlayer>();
    list_allEntities = FindComponents<Entity>();
    Sort();
    // Has to follow Sort: RandomOne reads the items with at(), which throws for an index past the
    // end.
    for (auto& [part, rack] : _racks) rack.order = RandomRawEntity(static_cast<int>(rack.items.size()));
    SetWantedEntities();
}

void EntityController::Sort() {
    _racks.clear();
    for (const auto& item : list_allEntities) _racks[item->currentPart].items.push_back(item);
}

std::vector<int> EntityController::RandomRawEntity(int count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    Random::Shuffle(indexes);
    return indexes;
}

void EntityController::SetWantedEntities() {
    using enum EntityPart;
    for (const auto& character : list_players) {
        // Also the order in which a character makes its wishes, body first. A part with nothing
        // left for it is simply not wished for.
        for (const EntityPart part : {Body, Hand, Head, Leg}) {
            character->AddWantedEntedEntity(RandomOne(_racks[part].items, character, _racks[part].order));
        }
    }
}

Ref<Entity> EntityController::RandomOne(const std::vector<Ref<Entity>>& items, Ref<EntityPlayer> character,
                                        const std::vector<int>& order) {
    for (const int index : order) {
        const Ref<Entity> item = items.at(index);
        // With the order 2, 0, 1, item 2 reserved and item 0 not fitting, item 1 is taken. The
        // flag keeps two characters from wishing for the same item.
        if (item->reserved || !CompareGender(item, character)) continue;
        item->reserved = true;
        return item;
    }
    Log::Info("NO ONE RANDOM THING FOUND");
    return {};
}

void EntityController::CloudSetWantedEntity(Ref<SceneObject> itemObject, float scale) {
    ::Destroy(currentCloudEntity);
    const auto copy = currentCloudEntity = Instantiate(itemObject, CloudEntityPos->Position(), {});
    const auto item = copy->Get<Entity>();
    // Read before the cloud is switched on below: in a hidden cloud the copy waits for
    // CloudTimeToShowEntity, in an open one it shows at once.
    copy->SetActive(goCloud->IsActive());
    copy->Get<Collider>()->SetEnabled(false);
    copy->SetParent(CloudEntityPos, false);
    copy->SetLocalScale(Vec3::All(scale));
    copy->SetLocalPosition(item->deltaPosCloud);
    copy->SetLocalEulerAngles({0, 0, item->angleRotationCloud});
    StaticParams::SetLayer(copy, SortingLayer::Default);
    StaticParams::SetOrderInLayer(copy, 1);
    goCloud->SetActive(true);
}

void EntityController::CloudTimeToShowEntity() {
    if (currentCloudEntity) currentCloudEntity->SetActive(true);
}

void EntityController::CloudHide() {
    // Only starts the closing animation; DressUpGame::Dress switches the cloud off afterwards.
    animCloud->Play("cloud_finish");
}
