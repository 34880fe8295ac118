/*
 * Fits objects, interface elements and the camera to the shape of the screen. For positions, each
 * axis is reduced to a Rule, so one formula turns an offset into a position and its inverse turns
 * it back; Alignment and SafeAreaAlignment share it and differ in the box they can measure.
 * SmartAspectRatio rescales the camera once for the screen's proportions. SafeAreaContainer works
 * through anchors instead, written as fractions of the screen. The world-space parts need a camera
 * in the scene.
 */
#include "services/ui/screen_layout.h"

#include "engine/render/screen.h"
#include "services/core/next_frame_call.h"
#include "services/ui/get_screen.h"

namespace KUZ {
namespace {

/// Where an alignment counts from on one axis, and how far an offset of 1 goes.
struct Rule {
    float origin;
    float unit = 1;

    float PositionAt(float offset) const { return origin + unit * offset; }
    // A unit of 0, as on an axis left alone, gives 0 instead of dividing by zero.
    float OffsetOf(float position) const { return unit == 0 ? 0 : (position - origin) / unit; }
};

// The plain alignments count the offset in world units, centerRelative in half sizes of the box.
// For a box from 0 to 10, left with offset 1 gives 1, while centerRelative gives 5 + 5 * 1 = 10,
// the right edge. Any other value keeps the current position, because its unit of 0 cancels the
// offset.
Rule RuleFor(Alignment::hAlignment alignment, const Rect& box, float current) {
    using enum Alignment::hAlignment;
    switch (alignment) {
        case left: return {box.min.x};
        case center: return {box.Center().x};
        case right: return {box.max.x};
        case centerRelative: return {box.Center().x, std::abs(box.Size().x) / 2};
        default: return {current, 0};
    }
}

Rule RuleFor(Alignment::vAlignment alignment, const Rect& box, float current) {
    using enum Alignment::vAlignment;
    switch (alignment) {
        case bottom: return {box.min.y};
        case center: return {box.Center().y};
        case top: return {box.max.y};
        case centerRelative: return {box.Center().y, std::abs(box.Size().y) / 2};
        default: return {current, 0};
    }
}

Vec3 PositionIn(const Rect& box, Vec3 current, Alignment::hAlignment horizontal, Alignment::vAlignment vertical,
                Vec2 offset) {
    return {RuleFor(horizontal, box, current.x).PositionAt(offset.x),
            RuleFor(vertical, box, current.y).PositionAt(offset.y), current.z};
}

}  // namespace

void Alignment::Describe(Schema& schema) {
    schema.Field("awakeApply", &Alignment::awakeApply);
    schema.Field("relative", &Alignment::relative);
    schema.Field("vAlign", &Alignment::vAlign);
    schema.Field("hAlign", &Alignment::hAlign);
    schema.Field("xOffset", &Alignment::xOffset);
    schema.Field("yOffset", &Alignment::yOffset);
}

void Alignment::OnCreate() {
    if (awakeApply) SetAlignment();
}

void Alignment::OnStart() {
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
    Owner().SetPosition(CalculatePosition(Owner().Position(), GetScreen::FindCamera(),
                                          relative ? hAlignment::centerRelative : hAlign,
                                          relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

// Turns the present position into offsets that would put the object back in the same place. In a
// view from -8 to 8, an x of 4 becomes 0.5. The former alignments and offsets are overwritten.
void Alignment::GetRelativePosition() {
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    const Vec2 offset = CalculateOffsetForPosition(Owner().Position(), GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
}

Vec3 Alignment::CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset) {
    return PositionIn(camera->View(), current, horizontal, vertical, {xOffset, yOffset});
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                           vAlignment vertical) {
    return {RuleFor(horizontal, camera->View(), position.x).OffsetOf(position.x),
            RuleFor(vertical, camera->View(), position.y).OffsetOf(position.y)};
}

void SmartAspectRatio::Aspect::Describe(Schema& schema) {
    schema.Field("x", &Aspect::x);
    schema.Field("y", &Aspect::y);
    schema.Field("type", &Aspect::type);
}

void SmartAspectRatio::Describe(Schema& schema) {
    schema.Field("defaultAspectX", &SmartAspectRatio::defaultAspectX);
    schema.Field("defaultAspectY", &SmartAspectRatio::defaultAspectY);
    schema.Field("aspects", &SmartAspectRatio::aspects);
}

// A fraction of 0 leaves the size alone, 2 keeps the view as wide as it was at the default aspect,
// and 1 lies between. With size 5, default aspect 1.5 and aspect 2 they give 5, 3.75 and about
// 4.29; at 3.75 the width is 3.75 * 2 * 2 = 15, the same as 5 * 2 * 1.5.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

void SmartAspectRatio::OnCreate() {
    AdaptCamera();
    // AdaptCamera scales the size the camera has now, so a second run would compound the change.
    Destroy();
}

void SmartAspectRatio::AdaptCamera() const {
    const Vec2 screen = Screen::Size();
    const Vec2 designed(static_cast<float>(defaultAspectX), static_cast<float>(defaultAspectY));
    const bool landscape = screen.y < screen.x;
    // The long side over the short one: 1920 by 1080 and 1080 by 1920 both give about 1.78.
    const float ratio = landscape ? screen.x / screen.y : screen.y / screen.x;
    const float defaultAspect = landscape ? designed.x / designed.y : designed.y / designed.x;
    if (std::abs(ratio - defaultAspect) < 1e-6f * ratio) return;

    const int hundredths = RoundToInt(ratio * 100);
    // The first entry that the ratio reaches wins, so a wide entry has to stand before narrower
    // ones. 1920 by 1080 gives 178 and reaches a 16 by 9 entry, since 1600 / 9 is just under 178.
    // The test of y comes first, to keep a 0 out of the division.
    const auto chosen = std::ranges::find_if(
        aspects, [&](const Aspect& each) { return each.y > 0 && hundredths >= each.x * 100 / each.y; });
    if (chosen == aspects.end() || chosen->type == 0) return;
    const auto camera = Get<Camera>();
    camera->size = SizeForAspect(camera->size, camera->Aspect(), chosen->type, defaultAspect);
}

void RectUtils::CenterPivot(Ref<Element> rt) {
    constexpr Vec2 Middle{0.5f, 0.5f};
    // Changing the pivot alone would shift the element, so the anchored position moves by the same
    // distance. A 100 by 40 element at scale 1 with its pivot at (0, 0) needs (50, 20).
    const Vec2 shift = MultiplyV2(Middle - rt->pivot, rt->OwnSize(), rt->Owner().LocalScale().XY());
    rt->pivot = Middle;
    rt->SetAnchoredPosition(rt->AnchoredPosition() + shift);
}

namespace Utility {

void SafeAreaAlignment::Describe(Schema& schema) {
    schema.Field("awakeApply", &SafeAreaAlignment::awakeApply);
    schema.Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea);
    schema.Field("vAlign", &SafeAreaAlignment::vAlign);
    schema.Field("hAlign", &SafeAreaAlignment::hAlign);
    schema.Field("xOffset", &SafeAreaAlignment::xOffset);
    schema.Field("yOffset", &SafeAreaAlignment::yOffset);
}

void SafeAreaAlignment::OnCreate() {
    if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::OnStart() {
    if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
    Owner().SetPosition(CalculatePosition(Owner().Position(), GetScreen::FindCamera(), hAlign, vAlign, xOffset, yOffset,
                                          relativeSafeArea));
}

// The alignments here are the first four of `Alignment`'s, so they convert by value.
Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                          float xOffset, float yOffset, bool relativeSafeArea) {
    const Rect safe = Screen::SafeArea();
    // The safe area comes in screen coordinates, so its corners are turned into world units to
    // match View.
    const Rect box = relativeSafeArea ? Rect{camera->ScreenToWorld(safe.min).XY(), camera->ScreenToWorld(safe.max).XY()}
                                      : camera->View();
    return PositionIn(box, current, static_cast<Alignment::hAlignment>(horizontal),
                      static_cast<Alignment::vAlignment>(vertical), {xOffset, yOffset});
}

Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                                   vAlignment vertical) {
    return Alignment::CalculateOffsetForPosition(position, camera, static_cast<Alignment::hAlignment>(horizontal),
                                                 static_cast<Alignment::vAlignment>(vertical));
}

void SafeAreaContainer::Describe(Schema& schema) {
    schema.Field("ignoreX", &SafeAreaContainer::ignoreX);
    schema.Field("ignoreY", &SafeAreaContainer::ignoreY);
}

void SafeAreaContainer::OnCreate() {
    container = Get<Element>();
    if (!container) Log::Error("Cannot apply the safe area to {}: it has no rectangle", Owner().name);
    Refresh();
}

void SafeAreaContainer::Refresh() {
    const Rect area = SafeArea();
    if (!container || (area.min == lastSafeArea.min && area.max == lastSafeArea.max)) return;
    // Recorded even if the screen has no size yet, as the static overload then retries by itself.
    lastSafeArea = area;
    Refresh(area, container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Ref<Element> rect, bool IgnoreX, bool IgnoreY) {
    Refresh(SafeArea(), rect, IgnoreX, IgnoreY);
}

void SafeAreaContainer::Refresh(Rect safeArea, Ref<Element> rect, bool IgnoreX, bool IgnoreY) {
    const Vec2 screen = Screen::Size();
    // Dividing by a size of 0 would spoil the anchors, so it tries again later and reads the safe
    // area anew.
    if (screen.x <= 0 || screen.y <= 0) return NextFrameCall::Add({rect, [=] { Refresh(rect, IgnoreX, IgnoreY); }});
    // On a screen 2000 high, a safe area from y 100 to 1900 gives anchors 0.05 and 0.95; an
    // ignored axis spans 0 to 1.
    const Vec2 low = safeArea.min / screen;
    const Vec2 high = safeArea.max / screen;
    rect->anchorMin = {IgnoreX ? 0 : low.x, IgnoreY ? 0 : low.y};
    rect->anchorMax = {IgnoreX ? 1 : high.x, IgnoreY ? 1 : high.y};
}

Rect SafeAreaContainer::SafeArea() {
    return Screen::SafeArea();
}

Vec3 SafeAreaContainer::MinSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().min);
}

Vec3 SafeAreaContainer::MaxSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().max);
}

Vec3 SafeAreaContainer::CenterSafeAreaWorld() {
    return GetScreen::ScreenToWorldPoint(SafeArea().Center());
}

}  // namespace Utility
}  // namespace KUZ
