/*
 * Draws parcels and the wanted number, both with a sticker that is replaced whenever the
 * department changes. The observable number calls `ReplaceSticker`, which builds the new sticker
 * from a template and remembers it. A new sticker does not know the parcel's drawing order, so a
 * change of number must be followed by `SetSpriteOrder`, as `Relabel` does.
 */
#include "dayflow/parcels/parcel.h"

#include "engine/render/sprite.h"
#include "extenders/extenders.h"
#include "framework/sorting/sorters.h"

namespace Torvane {
namespace {

constexpr int UnplacedOrder = -1000;
constexpr int WantedDigitOrder = 15;

/// Takes the place of the sticker that the holder has, which may have come with a copied object.
Ref<SceneObject> StickOn(Ref<SceneObject> holder, int department) {
    // The digits are required, so the holder's own name, plain "sticker", does not match.
    static const Regex stickerName(R"((sticker)(\d+))");
    for (const auto& old : FindChildsNameMatch(holder, stickerName)) old->DestroyImmediate();

    const auto original = LoadTemplate(fmt::format("Prefabs/Stickers/sticker{}", department));
    const auto sticker = Instantiate(original, holder);
    // Takes the template's plain name, so that the pattern above finds this sticker at the next
    // change.
    sticker->name = original->name;
    sticker->SetLocalPosition({});
    return sticker;
}

Ref<RendererOrderSetter> DigitOf(Ref<SceneObject> sticker) {
    return FindChild(sticker, "Number")->GetOrAdd<RendererOrderSetter>();
}

/// The colour of whichever object `owner` keeps in `shown` at the time.
CachedProp<Color> ColorOf(const Component* owner, const Ref<SceneObject>& shown) {
    // The object is read at once, so it must already exist. The setter keeps a reference to the
    // member, not to its present object, and so colours the new sticker after a replacement.
    return {shown->Get<Sprite>()->color,
            {owner, [&shown](const Color& color) { shown->Get<Sprite>()->color = color; }}};
}

}  // namespace

void Parcel::Describe(Schema& schema) {
    schema.Field("SheltOrder", &Parcel::SheltOrder);
    schema.Field("Size", &Parcel::Size);
}

void Parcel::OnCreate() {
    _box = FindChild(Owner(), "box_sprite");
    NumberOfDepartment = {1, {this, &Parcel::ReplaceSticker}};
    Color = ColorOf(this, _box);
    StickerColor = ColorOf(this, _sticker);
    SetSpriteOrder(UnplacedOrder);
    NumberOfDepartment.SetValue(1);
}

void Parcel::ReplaceSticker(const int& department) {
    _sticker = StickOn(FindChild(Owner(), "sticker"), department);
    _sorterSetter = DigitOf(_sticker);
}

int Parcel::SpriteOrder() const {
    return _box->Get<Sprite>()->order;
}

// An order of 10 puts the box at 10, its decorations and the sticker at 11, and the digit at 12.
// Parcels that overlap therefore need orders at least 3 apart.
void Parcel::SetSpriteOrder(int order) {
    _box->Get<Sprite>()->order = order;
    for (const auto& decoration : _box->Children()) {
        if (const auto sprite = decoration->Get<Sprite>()) sprite->order = order + 1;
    }
    _sticker->Get<Sprite>()->order = order + 1;
    _sorterSetter->SetSortingOrder(order + 2);
}

void Parcel::Relabel(int department) {
    // The number comes first, because it may bring a new sticker that the next call has to put in
    // order.
    NumberOfDepartment.SetValue(department);
    SetSpriteOrder(SheltOrder);
}

bool Parcel::Equals(Ref<Parcel> other) const {
    // A null parcel equals nothing. The sticker's colour and the place are not compared.
    return other && Color == other->Color && NumberOfDepartment == other->NumberOfDepartment && Size == other->Size;
}

void DesireSticker::Describe(Schema& schema) {
    schema.Field("StartNumber", &DesireSticker::StartNumber);
}

void DesireSticker::OnCreate() {
    // Set up before the colour, since `ColorOf` reads `_sticker`, which only `ReplaceSticker`
    // fills.
    Number = {StartNumber, {this, &DesireSticker::ReplaceSticker}};
    Color = ColorOf(this, _sticker);
}

void DesireSticker::ReplaceSticker(const int& department) {
    _sticker = StickOn(Owner(), department);
    _sticker->SetLocalScale(Vec3::All(1));
    DigitOf(_sticker)->SetSortingOrder(WantedDigitOrder);
    Owner().GetInParent<GroupSorter>()->UpdateLayer();
}

}  // namespace Torvane
