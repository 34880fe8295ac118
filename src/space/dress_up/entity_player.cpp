/*
 * Puts clothes on a character, keeps its list of wishes and remembers what it wears. A granted
 * item and one loaded from the preferences go the same way: PutOn throws out the old item, tailors
 * the new one and hangs it on the part's anchor, then SaveEntity stores its name. PutOn returns at
 * once, while routines move, scale and turn the item over the next frames. It relies on the params
 * of each part, which OnCreate fills with the anchors and default clothes.
 */
#include "space/dress_up/entity_player.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/scene/static_params.h"
#include "space/dress_up/entity_controller.h"

namespace {

constexpr float ScaleTolerance = 0.005f;
constexpr float DressArrivalDistance = 0.007f;

/// How far in front of the default clothes an item is drawn.
int SortingDelta(EntityPart part, bool saving) {
    // With a default order of 10, a head item is drawn at 16 and a hand item at 10, or at 9 when
    // it is put on without saving.
    switch (part) {
        case EntityPart::Head: return 6;
        case EntityPart::Hand: return saving ? 0 : -1;
        default: return 1;
    }
}

void Sort(Ref<SceneObject> object, int order, SortingLayer layer) {
    StaticParams::SetOrderInLayer(object, order);
    StaticParams::SetLayer(object, layer);
}

/// Changes the picture, if there is a new one, and keeps its middle where the old one's was.
void Redraw(Ref<SceneObject> object, Picture picture) {
    if (!picture) return;
    const auto sprite = object->Get<Sprite>();
    const Vec3 middle = sprite->WorldBounds().Center();
    sprite->picture = std::move(picture);
    // The bounds are read again with the new picture: if the middle went from 3 to 3.5, the object
    // moves by -0.5.
    object->MoveBy(middle - sprite->WorldBounds().Center());
}

}  // namespace

void EntityPlayer::Describe(Schema& schema) {
    schema.Field("playerType", &EntityPlayer::playerType);
}

void EntityPlayer::OnCreate() {
    const auto find = [this](std::string_view name) { return Owner().FindInSubtree(name); };
    paramHead = {.curParentPosition = find("Entity_head"), .DefaultDress = find("head_sprite")};
    paramBody = {
        .curParentPosition = find("Entity_body"), .curBodyNaked = find("BodyNaked"), .DefaultDress = find("a_0006")};
    paramHand = {.curParentPosition = find("Entity_hand"), .DefaultDress = find("a_0013")};
    paramLeg = {.curParentPosition = find("Entity_leg1"),
                .curParentPosition2 = find("Entity_leg2"),
                .DefaultDress = find("a_0001"),
                .DefaultDress2 = find("a_0003")};
    // The drawing orders of the default clothes are kept, since PutOn and PutOnBoot place each new
    // item relative to them.
    for (auto* params : {&paramBody, &paramHand, &paramHead, &paramLeg}) {
        const auto sprite = params->DefaultDress->Get<Sprite>();
        params->defaultOrderInLayer = sprite->order;
        params->defaultOrderName = sprite->sortingLayer;
    }
    const auto secondLeg = paramLeg.DefaultDress2->Get<Sprite>();
    paramLeg.defaultOrderInLayer2 = secondLeg->order;
    paramLeg.defaultOrderName2 = secondLeg->sortingLayer;
}

void EntityPlayer::Update() {
    if (Input::KeyPressed(Key::A) && Application::IsDeveloper()) LoadPlayerEntity(true, true, true, true);
}

EntityPlayer::EntityPlayerPartParams& EntityPlayer::ParamsOf(EntityPart part) {
    // Listed in the order of EntityPart, whose value is the index. A change to the enum has to be
    // made here and in AddWantedEntedEntity too.
    return *std::array{&paramHead, &paramBody, &paramLeg, &paramHand}.at(static_cast<int>(part));
}

void EntityPlayer::AddWantedEntedEntity(Ref<Entity> item) {
    if (!item) return;
    list_MyWantedEntities.push_back(item);
    const std::array wanted = {&WantedEntity_head, &WantedEntity_body, &WantedEntity_leg, &WantedEntity_Hand};
    *wanted.at(static_cast<int>(item->currentPart)) = item;
}

Ref<Entity> EntityPlayer::WhatIsNextEntity() const {
    const auto next = std::ranges::find_if(list_MyWantedEntities,
                                           [](const auto& item) { return item && !item->isWantedEntityGotten; });
    return next == list_MyWantedEntities.end() ? nullptr : *next;
}

void EntityPlayer::SetNextEntity() {
    if (currentWantedEntity) currentWantedEntity->isWantedEntityGotten = true;
    // The new wish stays unmarked until the next call, so SetCloud, which asks WhatIsNextEntity,
    // shows the same item that CheckAmIWanThisEntity accepts.
    currentWantedEntity = WhatIsNextEntity();
}

void EntityPlayer::SetCloud() const {
    if (const auto item = WhatIsNextEntity()) {
        (*EntityController::instance)->CloudSetWantedEntity(item->goResourceCurrentEntity, item->scaleForCloud);
    }
}

void EntityPlayer::PlaceCorrectEntity(Ref<Entity> item) {
    PutOn(item, true);
    SaveEntity(item);
}

void EntityPlayer::PutOn(Ref<Entity> item, bool saving) {
    const EntityPart part = item->currentPart;
    EntityPlayerPartParams& params = ParamsOf(part);
    const auto before = std::exchange(params.currentEntityPart, item);
    // Putting on the item that is already worn must not destroy it. With boots, Entity::OnDestroy
    // takes the pair off the legs as well.
    if (before && before != item) before->Owner().Destroy();
    item->Get<Collider>()->SetEnabled(false);
    Tailor(item);

    params.targetScale = item->GetTargetScaleKoef(playerType);
    // Makes up for the character's own scale: an item held at 1.2 starts at 2 on a character
    // scaled to 0.6, and Scale then brings it to targetScale.
    const float scale = item->Owner().LocalScale().x / Owner().LocalScale().x;
    if (part == EntityPart::Leg) {
        // The item itself only goes along, at an unchanged scale, while its boots are hung on the
        // legs one by one. The fit's offset and rotation are not used here.
        Attach(item, params.curParentPosition, scale, scale);
        PutOnBoot(item->leg1, params.curParentPosition, params.defaultOrderInLayer, params.defaultOrderName,
                  1 / Owner().LocalScale().x);
        PutOnBoot(item->leg2, params.curParentPosition2, params.defaultOrderInLayer2, params.defaultOrderName2, scale);
        return;
    }
    Sort(item, params.defaultOrderInLayer + SortingDelta(part, saving), params.defaultOrderName);
    // The offset goes to the anchor, which is what the item flies to. It is set before Attach, as
    // moving the anchor later would drag the item along.
    params.curParentPosition->SetLocalPosition(item->GetTargetDeltaPos(playerType));
    Attach(item, params.curParentPosition, scale, params.targetScale);
    Start(Rotate(item, item->GetTargetDeltaRotation(playerType)));

    if (part == EntityPart::Head) params.DefaultDress->SetActive(false);
    if (part != EntityPart::Body) return;
    // A saved dress is still on its way, so the old one stays until DisableOldEntity sees it
    // arrive. Without saving the change is made at once.
    if (saving) {
        Start(DisableOldEntity(params.DefaultDress, params.curBodyNaked, item, params.curParentPosition));
    } else {
        params.curBodyNaked->SetActive(true);
        params.DefaultDress->SetActive(false);
    }
}

// The family differ too much in build for one picture to suit them all, so each has its own.
void EntityPlayer::Tailor(Ref<Entity> item) {
    const auto worn = [&](std::string_view piece) { return item->WornPicture(playerType, piece); };
    const auto show = [&](Ref<SceneObject> limb, std::string_view piece) {
        if (const Picture picture = worn(piece)) limb->Get<Sprite>()->picture = picture;
    };
    switch (item->currentPart) {
        case EntityPart::Head: Redraw(item, worn("hat")); break;
        case EntityPart::Hand: Redraw(item, worn("hand")); break;
        case EntityPart::Body:
            Redraw(item, worn("body"));
            show(paramHand.DefaultDress, "arm_back");
            show(Owner().FindInSubtree("arm_front"), "arm_front");
            // The sleeves are on at once, so the last dress must not leave a gap until this one arrives.
            paramBody.DefaultDress->Get<Sprite>()->SetAlpha(1);
            break;
        case EntityPart::Leg:
            show(item->leg1, "leg_back");
            show(item->leg2, "leg_front");
            break;
    }
}

void EntityPlayer::Attach(Ref<SceneObject> object, Ref<SceneObject> anchor, float scale, float targetScale) {
    object->SetParent(anchor);
    // Set after SetParent, since a local scale counts against the new parent. The two routines
    // then run side by side, so the item changes size as it travels.
    object->SetLocalScale(Vec3::All(scale));
    Start(Scale(object, targetScale));
    Start(PlaceEntity(object, anchor));
}

void EntityPlayer::PutOnBoot(Ref<SceneObject> boot, Ref<SceneObject> anchor, int order, SortingLayer layer,
                             float scale) {
    boot->ChildAt("qq")->SetActive(false);
    Sort(boot, order + 1, layer);
    Attach(boot, anchor, scale, paramLeg.targetScale);
    // Comes after Attach, so that the zero rotation is taken against the leg's anchor.
    boot->SetLocalRotation({});
}

void EntityPlayer::SaveEntity(Ref<Entity> item) const {
    Prefs().SetString(StoreKey(item->currentPart), item->Owner().name);
}

void EntityPlayer::LoadPlayerEntity(bool body, bool head, bool hands, bool legs) {
    if (body) LoadPart(EntityPart::Body);
    if (head) LoadPart(EntityPart::Head);
    if (hands) LoadPart(EntityPart::Hand);
    if (legs) LoadPart(EntityPart::Leg);
}

void EntityPlayer::LoadPart(EntityPart part) {
    const std::string name = Prefs().GetString(StoreKey(part));
    const auto loaded = TryLoadTemplate(fmt::format("Scene7/{}/{}", EnumName(part), name));
    if (part == EntityPart::Head) Log::Info("name   {}res  {}", name, loaded ? loaded->name : "");
    Start(DropLoadedEntity(loaded));
}

Routine EntityPlayer::DropLoadedEntity(Ref<SceneObject> loaded) {
    if (!loaded) {
        Log::Info("CANT LOAD ENTITY");
        co_return;
    }
    const auto copy = Instantiate(loaded, Owner().Position(), {});
    // PlaceCorrectEntity saves this name again and LoadPart builds the template's path from it, so
    // the copy has to bear the template's own name.
    copy->name = loaded->name;
    co_await EndOfFrame();
    PlaceCorrectEntity(copy->Get<Entity>());
}

Routine EntityPlayer::DisableOldEntity(Ref<SceneObject> oldDress, Ref<SceneObject> bareBody, Ref<SceneObject> item,
                                       Ref<SceneObject> anchor) {
    Log::Info("Waiting for princess to be resqued...");
    while (item && Distance(item->Position().XY(), anchor->Position().XY()) >= DressArrivalDistance) {
        co_await NextFrame();
    }
    // The item is gone if another dress was put on in the meantime; the routine of that one then
    // takes the old dress off.
    if (!item) co_return;
    Log::Info("Princess was resqued!");
    // Not waited for, so the bare body is already there while the dress fades.
    Start(StaticParams::LerpColor(oldDress, 0));
    bareBody->SetActive(true);
}

Routine EntityPlayer::Scale(Ref<SceneObject> object, float target) {
    while (object && std::abs(object->LocalScale().x - target) > ScaleTolerance) {
        // Covers 3 * Delta of the remaining gap. At 60 frames a second that is 5%, so on the way
        // from 2 to 1 the first frame gives 1.95. The gap never quite closes this way, hence the
        // tolerance.
        object->SetLocalScale(Vec3::All(Lerp(object->LocalScale().x, target, 3 * Time::Delta())));
        co_await NextFrame();
    }
}

// Against the anchor, not the world: the limb that carries it may be in mid-swing.
Routine EntityPlayer::Rotate(Ref<SceneObject> object, Vec3 angles) {
    co_await EndOfFrame();
    // The item may have been destroyed during the wait.
    if (object) object->SetLocalEulerAngles(angles);
}

Routine EntityPlayer::PlaceEntity(Ref<SceneObject> item, Ref<SceneObject> target) {
    return StaticParams::MoveToCorrectPlace(item, target);
}
