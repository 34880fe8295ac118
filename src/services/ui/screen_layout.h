// Components that keep things at the screen's edges, clear of notches, on every shape of device.
#pragma once

#include "engine/script.h"
#include "engine/ui/element.h"

namespace KUZ {

/// Moves its object, once, to an edge or the middle of the camera's view.
class Alignment : public Component {
public:
    enum class vAlignment { none, top, center, bottom, centerRelative };
    enum class hAlignment { none, left, center, right, centerRelative };

    static void Describe(Schema& schema);

    /// On creation; otherwise before the first frame.
    bool awakeApply = true;
    /// `centerRelative` on both axes, whatever the two alignments say.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    /// World units; for `centerRelative`, a fraction of half the view.
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();
    /// Stores the present position as a `centerRelative` one.
    void GetRelativePosition();

    static Vec3 CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset);
    /// The offsets with which `CalculatePosition` gives `position`.
    static Vec2 CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                           vAlignment vertical);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Changes the size of its object's camera, once, to suit the shape of the screen.
class SmartAspectRatio : public Component {
public:
    struct Aspect {
        static void Describe(Schema& schema);

        int x = 16;
        int y = 9;
        /// 0 leaves the size, 2 keeps the default aspect's width in view, 1 goes half way.
        float type = 0;
    };

    static void Describe(Schema& schema);

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    /// Widest first.
    std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                   {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

private:
    void OnCreate() override;
    void AdaptCamera() const;
};

class RectUtils {
public:
    /// Moves the pivot to the middle, and leaves the rectangle where it is.
    static void CenterPivot(Ref<Element> rt);

    static Vec2 MultiplyV2(std::same_as<Vec2> auto... items) { return (Vec2(1, 1) * ... * items); }
};

namespace Utility {

/// As `Alignment`, within the part of the screen that no notch hides.
class SafeAreaAlignment : public Component {
public:
    enum class vAlignment { none, top, center, bottom };
    enum class hAlignment { none, left, center, right };

    static void Describe(Schema& schema);

    bool awakeApply = true;
    /// False aligns to the whole screen.
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();

    static Vec3 CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset, bool relativeSafeArea);
    /// Always measured against the whole screen.
    static Vec2 CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment horizontal,
                                           vAlignment vertical);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Keeps its element, whose parent fills the screen, fitted to the safe area.
class SafeAreaContainer : public Component {
public:
    static void Describe(Schema& schema);

    /// Keep the screen's whole width, or height.
    bool ignoreX = false;
    bool ignoreY = false;

    /// Fits the element when the safe area has changed.
    void Refresh();
    static void Refresh(Ref<Element> rect, bool IgnoreX = false, bool IgnoreY = false);
    static void Refresh(Rect safeArea, Ref<Element> rect, bool IgnoreX, bool IgnoreY);

    /// In screen pixels; the rest are in the world.
    static Rect SafeArea();
    static Vec3 MinSafeAreaWorld();
    static Vec3 MaxSafeAreaWorld();
    static Vec3 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float top() { return MaxSafeAreaWorld().y; }

private:
    void OnCreate() override;
    void Update() override { Refresh(); }

    Ref<Element> container;
    Rect lastSafeArea;
};

}  // namespace Utility
}  // namespace KUZ
