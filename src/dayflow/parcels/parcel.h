// The boxes that the child picks, and the number that Tavi asks for.
#pragma once

#include "engine/script.h"
#include "framework/state/observable.h"

namespace Torvane {

class RendererOrderSetter;

// clang-format off
enum class ParcelSize {
    Size1, Size2, Size3, Size4, Size5, Size6, Size7, Size8, Size9, Size10, Size11, Size12, Size13, Size14, Size15,
};
// clang-format on

/// Departments are numbered from 1 to this.
inline constexpr int DepartmentCount = 9;

inline int AnyDepartmentBut(int wanted) {
    const int other = Random::Range(1, DepartmentCount);
    return other < wanted ? other : other + 1;
}

/// A box with a department's sticker on it. It has the children "box_sprite" and "sticker", and begins, as does a
/// copy of it, in department 1.
class Parcel final : public Component {
public:
    static void Describe(Schema& schema);

    CachedProp<engine::Color> Color{{}, nullptr};
    CachedProp<engine::Color> StickerColor{{}, nullptr};
    /// The order that it has in its place, to go back to.
    int SheltOrder = 0;
    /// Setting it brings a new sticker, which needs `SetSpriteOrder` again.
    CachedProp<int> NumberOfDepartment{1, nullptr};
    ParcelSize Size = ParcelSize::Size1;

    /// That of the box. The sticker and its digit take the next two.
    int SpriteOrder() const;
    void SetSpriteOrder(int order);
    /// Gives it another number, drawn at `SheltOrder`.
    void Relabel(int department);
    bool Equals(Ref<Parcel> other) const;

private:
    void OnCreate() override;
    void ReplaceSticker(const int& department);

    Ref<SceneObject> _box;
    Ref<SceneObject> _sticker;
    Ref<RendererOrderSetter> _sorterSetter;
};

/// Shows the wanted department. It needs a `GroupSorter` on or above its object.
class DesireSticker final : public Component {
public:
    static void Describe(Schema& schema);

    CachedProp<engine::Color> Color{{}, nullptr};
    CachedProp<int> Number{1, nullptr};
    int StartNumber = 1;

private:
    void OnCreate() override;
    void ReplaceSticker(const int& department);

    Ref<SceneObject> _sticker;
};

}  // namespace Torvane
