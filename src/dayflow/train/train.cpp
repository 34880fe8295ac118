/*
 * Gives a carriage its look, and changes it each time its cell moves along the road. The road's
 * event leads to OnChangePosition, which draws a colour; setting Color calls Paint, and Paint
 * derives the shades of body and door from that one value. A colour set from outside, as on the
 * return from a carriage, takes the same path through Paint.
 */
#include "dayflow/train/train.h"

#include "dayflow/parcels/endless_road.h"
#include "extenders/extenders.h"

namespace Torvane {
namespace {

constexpr Color Cyan{0.2f, 1, 1};
constexpr Color Blue{0.2f, 0.2f, 1};
constexpr Color Gray{0.5f, 0.5f, 0.5f};
constexpr Color Green{0.2f, 1, 0.2f};
constexpr Color Yellow{1, 0.9363f, 0.2f};
constexpr Color Red{1, 0.2f, 0.2f};
constexpr Color Magenta{1, 0.2f, 1};
constexpr Color LightBrown{0.9f, 0.5143f, 0.2571f};

constexpr std::array PossibleTrainColors = {Cyan, Blue, Gray, Green, Yellow, Red, Orange, Brown, Violet, Magenta};
// Blue, Gray and Brown are left to the carriages, and LightBrown is for boxes only.
constexpr std::array PossibleBoxColors = {Cyan, Green, Yellow, Red, Orange, LightBrown, Violet, Magenta};

}  // namespace

void PaintChildren(Ref<SceneObject> group, Color color) {
    for (const auto& part : group->Children()) part->Get<Sprite>()->color = color;
}

Color Brightened(Color color, float factor) {
    return SetBrightness(color, GetBrightness(color) * factor);
}

void DisapperableBox::Describe(Schema& schema) {
    schema.Field("Number", &DisapperableBox::Number);
}

Color DisapperableBox::Color() const {
    const auto box = Owner().FindInSubtree("box_sprite");
    // The sprite comes first, because OnChangePosition tints it directly without touching _color.
    // The field serves only a box that has no such sprite.
    return box ? box->Get<Sprite>()->color : _color;
}

void DisapperableBox::SetColor(engine::Color color) {
    _color = color;
    if (const auto box = Owner().FindInSubtree("box_sprite")) box->Get<Sprite>()->color = color;
}

void Train::Describe(Schema& schema) {
    schema.Field("StartValue", &Train::StartValue);
}

void Train::OnCreate() {
    Color = {StartValue, {this, &Train::Paint}};
    FindComponent<EndlessRoad>()->CellChangedPosition += {this, [this](Ref<SceneObject> cell) {
                                                              // The event reports whichever cell has moved, hence
                                                              // the comparison with the carriage's own.
                                                              if (cell == Owner().Parent()) OnChangePosition();
                                                          }};
    OnChangePosition();
}

void Train::OnChangePosition() {
    Color.SetValue(Random::Pick(PossibleTrainColors));
    // Takes in hidden boxes, so that one left out last time can come back.
    for (const auto& box : Owner().GetAllInChildren<DisapperableBox>(true)) {
        box->Owner().SetActive(Random::Range(0, 2) == 1);
    }
    for (const auto& box : FindChildsNameContains(Owner(), "box_sprite")) {
        box->Get<Sprite>()->color = Random::Pick(PossibleBoxColors).WithAlpha(1);
    }
}

// The factors build on each other: "Up" gets 1.5 * 1.5 = 2.25 times the base brightness, the door
// frame 0.9 * 0.7 = 0.63, and "underRama" 0.63 * 0.7 = 0.441. The groups must exist, and their
// direct children must carry sprites.
void Train::Paint(const engine::Color& color) {
    StartValue = color;
    const auto base = color.WithAlpha(1);
    const auto line = Brightened(base, 1.5f);
    const auto body = FindChild(Owner(), "All");
    PaintChildren(FindChild(body, "osn"), base);
    PaintChildren(FindChild(body, "kontur"), Brightened(base, 0.7f));
    PaintChildren(FindChild(body, "Line"), line);
    PaintChildren(FindChild(body, "Up"), Brightened(line, 1.5f));

    const auto front = Brightened(base, 0.9f);
    const auto frame = Brightened(front, 0.7f);
    const auto door = FindChild(Owner(), "Door");
    FindChild(door, "front")->Get<Sprite>()->color = front;
    for (const auto& part : FindChild(door, "contur")->Children()) {
        part->Get<Sprite>()->color = frame;
        FindChild(part, "underRama")->Get<Sprite>()->color = Brightened(frame, 0.7f);
    }
    PaintChildren(FindChild(door, "Lines"), base);
}

}  // namespace Torvane
