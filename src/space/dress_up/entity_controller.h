// Shares the dress-up's clothes out as wishes, and shows a wish in the thought cloud.
#pragma once

#include "space/dress_up/entity_player.h"

namespace engine {
class Animator;
}

class EntityController final : public Component {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<EntityController>> instance;

    /// Puts every item into the list of its part.
    void Sort();
    void SetWantedEntities();
    /// Reserves the first item in that order which is free and fits; empty when there is none.
    static Ref<Entity> RandomOne(const std::vector<Ref<Entity>>& items, Ref<EntityPlayer> character,
                                 const std::vector<int>& order);
    static bool CompareGender(Ref<Entity> item, Ref<EntityPlayer> character) {
        return item->Fits(character->playerType);
    }
    /// The indexes below `count`, shuffled.
    static std::vector<int> RandomRawEntity(int count);

    void CloudSetWantedEntity(Ref<SceneObject> itemObject, float scale);
    /// For the cloud's animation, once it has grown.
    void CloudTimeToShowEntity();
    void CloudHide();

    std::vector<Ref<Entity>> list_allEntities;
    std::vector<Ref<EntityPlayer>> list_players;
    Ref<SceneObject> goCloud;
    Ref<SceneObject> currentCloudEntity;

private:
    struct Rack {
        std::vector<Ref<Entity>> items;
        std::vector<int> order;
    };

    void OnCreate() override;

    std::map<EntityPart, Rack> _racks;
    Ref<Animator> animCloud;
    Ref<SceneObject> gocloud_base;
    Ref<SceneObject> CloudEntityPos;
};
