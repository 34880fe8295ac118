// A layer of dust that the child rubs off a picture.
#pragma once

#include "counter/scanner/touch_dispatch.h"
#include "engine/render/picture.h"

namespace engine {
class MaskedSprite;
class PaintMask;
class Sprite;
}  // namespace engine

/// Wipes the dust where the finger is, measures how much has gone, and fades the rest out when that is enough.
class MaskCamera final : public InputBase {
public:
    static void Describe(Schema& schema);

    static inline RunState<Ref<MaskCamera>> Instance;

    Ref<MaskedSprite> dust;
    /// Its bounds are the area to rub.
    Ref<Sprite> box;
    /// The brush covers this picture's size in pixels, divided by `scale`, in cells of the mask.
    Picture eraser_material;
    float scale = 2.5f;
    int Width = 60;
    int Height = 60;
    /// The wiped share at which the picture counts as clean.
    float percent_to_show = 0.1f;
    float showing_time = 1;
    bool isCleared = false;

    void Init();
    /// Back to rubbing, with what has been wiped left as it is.
    void Release() { image_shown = image_showing = false; }
    void SetPercentToShow(float share) { percent_to_show = share; }
    void Process();
    bool IsImageShown() const { return image_shown; }

    /// `point` is in cells of the mask.
    const PaintMask& CutHole(Vec2 point);
    static float CleaningPercent(const PaintMask& mask);
    /// Both start the fade; only `Finish` counts as clearing.
    void Finish();
    void ShowImage();

private:
    void OnCreate() override { *Instance = this; }
    void LateUpdate() override;
    Vec2 Cells() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }

    Rect screen_rect;
    std::optional<Vec2> newHolePosition;
    bool clear_gl = false;
    bool image_showing = false;
    bool image_shown = false;
    float cur_time = 0;
};

class BaseController : public Component {
public:
    virtual void Init() {}
    virtual void Process() {}
    virtual void Release() {}
};

/// Drives the touch dispatcher and the mask until the picture is shown.
class Cleaning final : public BaseController {
public:
    bool b_end = false;
    bool animating = false;

    void Init() override;
    void Process() override;
    void Release() override;
    void Animating() { b_end = animating = true; }

private:
    void OnStart() override;
    void Update() override;
};
