// A character of the dress-up: what it wishes for, and how clothes are put on it and remembered.
#pragma once

#include "space/dress_up/entity.h"

class EntityPlayer final : public Component {
public:
    struct EntityPlayerPartParams {
        std::string currentEntityPartName;
        /// What is worn now.
        Ref<Entity> currentEntityPart;
        // Whatever ends in 2 is the second leg's.
        Ref<SceneObject> curParentPosition, curParentPosition2;
        Ref<SceneObject> curBodyNaked;
        Ref<SceneObject> DefaultDress, DefaultDress2;
        int defaultOrderInLayer = 0, defaultOrderInLayer2 = 0;
        SortingLayer defaultOrderName = SortingLayer::Default, defaultOrderName2 = SortingLayer::Default;
        float targetScale = 1;
    };

    static void Describe(Schema& schema);

    void AddWantedEntedEntity(Ref<Entity> item);
    Ref<Entity> WhatIsNextEntity() const;
    /// Counts the present wish as granted.
    void SetNextEntity();
    bool CheckAmIWanThisEntity(Ref<Entity> item) const { return item && item == currentWantedEntity; }
    void SetCloud() const;

    /// Both throw away what was worn on that part before.
    void PlaceCorrectEntity(Ref<Entity> item);
    void PlaceCorrectEntityWithoutSave(Ref<Entity> item) { PutOn(item, false); }
    void SaveEntity(Ref<Entity> item) const;
    /// Puts on what is stored for those parts.
    void LoadPlayerEntity(bool body, bool head, bool hands, bool legs);
    Routine PlaceEntity(Ref<SceneObject> item, Ref<SceneObject> target);

    EntityPlayerPartParams& ParamsOf(EntityPart part);

    PlayerType playerType = PlayerType::tAvi;
    EntityPlayerPartParams paramHead, paramLeg, paramHand, paramBody;
    std::vector<Ref<Entity>> list_MyWantedEntities;
    Ref<Entity> WantedEntity_head, WantedEntity_body, WantedEntity_leg, WantedEntity_Hand;
    Ref<Entity> currentWantedEntity;

private:
    void OnCreate() override;
    void Update() override;

    std::string StoreKey(EntityPart part) const { return EnumName(playerType) + EnumName(part); }
    void LoadPart(EntityPart part);
    void PutOn(Ref<Entity> item, bool saving);
    void Tailor(Ref<Entity> item);
    void Attach(Ref<SceneObject> object, Ref<SceneObject> anchor, float scale, float targetScale);
    void PutOnBoot(Ref<SceneObject> boot, Ref<SceneObject> anchor, int order, SortingLayer layer, float scale);

    Routine DisableOldEntity(Ref<SceneObject> oldDress, Ref<SceneObject> bareBody, Ref<SceneObject> item,
                             Ref<SceneObject> anchor);
    Routine Scale(Ref<SceneObject> object, float target);
    Routine Rotate(Ref<SceneObject> object, Vec3 angles);
    Routine DropLoadedEntity(Ref<SceneObject> loaded);
};
