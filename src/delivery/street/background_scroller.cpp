/*
 * Moves street pieces and depth layers left by speed times frame time and wraps them round.
 */
#include "delivery/street/background_scroller.h"

namespace Quorvel {

void BackgroundScroller::Describe(Schema& schema) {
    schema.Field("backgrounds", &BackgroundScroller::backgrounds);
    schema.Field("scrollOffset", &BackgroundScroller::scrollOffset);
    schema.Field("scrollSpeed", &BackgroundScroller::scrollSpeed);
    schema.Field("addDelta", &BackgroundScroller::addDelta);
    schema.Field("delta", &BackgroundScroller::delta);
}

void BackgroundScroller::Update() {
    for (const auto& piece : backgrounds) piece->MoveBy({-scrollSpeed * Time::Delta(), 0});
    if (backgrounds.empty() || backgrounds.front()->Position().x > -scrollOffset) return;
    const float gap = scrollOffset + (addDelta ? delta : 0);
    // Measured from the last piece, so the overshoot carries over: with two pieces 20 apart, one
    // at -20.1 goes to 19.9.
    backgrounds.front()->SetPosition(backgrounds.back()->Position() + Vec3(gap, 0));
    // The wrapped piece becomes the last, which keeps the leftmost in front for the next check.
    std::ranges::rotate(backgrounds, backgrounds.begin() + 1);
}

void DepthLayer::Describe(Schema& schema) {
    schema.Field("street", &DepthLayer::street);
    schema.Field("pace", &DepthLayer::pace);
}

void DepthLayer::Update() {
    if (!street->IsEnabled()) return;
    const Vec3 place = Owner().LocalPosition();
    const float passed = street->scrollSpeed * pace * Time::Delta() - place.x;
    // With an offset of 20, a layer at -19.9 that moves 0.3 has passed 20.2 and lands at -0.2.
    Owner().SetLocalPosition(place.WithX(-Repeat(passed, street->scrollOffset)));
}

}  // namespace Quorvel
