/*
 * Rubs a dust layer off a picture by painting holes into its mask, then fades what is left.
 * `Cleaning` runs the touch dispatcher before the mask in each frame, because the mask reads the
 * dispatcher's `touchPosition`. `MaskCamera::Process` notes where to wipe, and `LateUpdate` paints
 * there and compares the wiped share with the goal. When the fade is over, `Cleaning` stops
 * processing the mask.
 */
#include "counter/scanner/scratch_off.h"

#include "engine/render/paint_mask.h"
#include "engine/render/sprite.h"

namespace {

constexpr float CleanShare = 0.95f;

}  // namespace

void MaskCamera::Describe(Schema& schema) {
    schema.Field("dust", &MaskCamera::dust);
    schema.Field("box", &MaskCamera::box);
    schema.Field("eraser_material", &MaskCamera::eraser_material);
    schema.Field("scale", &MaskCamera::scale);
    schema.Field("Width", &MaskCamera::Width);
    schema.Field("Height", &MaskCamera::Height);
    schema.Field("percent_to_show", &MaskCamera::percent_to_show);
    schema.Field("showing_time", &MaskCamera::showing_time);
}

void MaskCamera::Init() {
    screen_rect = box->WorldBounds().XY();
    dust->materialColor.a = 1;
    Release();
    clear_gl = true;
    newHolePosition.reset();
    dust->Owner().SetActive(true);
}

void MaskCamera::Process() {
    newHolePosition.reset();
    if (image_showing) {
        cur_time += Time::Delta();
        // The dust drops to half opacity as the fade begins; with a `showing_time` of 1, it is at
        // 0.25 after half a second.
        dust->materialColor.a = Lerp(0.5f, 0.0f, cur_time / showing_time);
        image_shown = cur_time >= showing_time;
        image_showing = !image_shown;
    } else if (!image_shown && Input::PointerHeld()) {
        const Vec2 finger = (*InputManager::Instance)->touchPosition;
        // A finger a quarter of the way across the box, with 60 cells, lands on cell 15.
        if (screen_rect.Contains(finger)) newHolePosition = (finger - screen_rect.min) * Cells() / screen_rect.Size();
    }
}

void MaskCamera::LateUpdate() {
    if (image_shown || image_showing) return;
    // `Init` asks for a fresh mask, and the flag is cleared here so later frames keep their holes.
    if (std::exchange(clear_gl, false)) dust->mask = PaintMask(Width, Height);
    if (newHolePosition && CleaningPercent(CutHole(*newHolePosition)) >= percent_to_show) {
        Log::Info("isCleared");
        Finish();
    }
}

const PaintMask& MaskCamera::CutHole(Vec2 point) {
    const Vec2 brush = eraser_material->rect.Size() * eraser_material->pixelsPerUnit / scale;
    // Dividing by the cell counts turns both into shares of the mask: a brush of 15 cells out of
    // 60 becomes 0.25.
    dust->mask.Paint(Rect::Around(point / Cells(), brush / Cells()));
    return dust->mask;
}

float MaskCamera::CleaningPercent(const PaintMask& mask) {
    return mask.PaintedShare();
}

void MaskCamera::Finish() {
    ShowImage();
    isCleared = true;
}

void MaskCamera::ShowImage() {
    cur_time = 0;
    image_shown = false;
    image_showing = true;
}

void Cleaning::OnStart() {
    (*InputManager::Instance)->Init();
    Init();
}

void Cleaning::Update() {
    (*InputManager::Instance)->Process();
    Process();
}

void Cleaning::Init() {
    Release();
    MaskCamera& mask = **MaskCamera::Instance;
    mask.SetPercentToShow(CleanShare);
    mask.isCleared = false;
    b_end = animating = false;
}

void Cleaning::Process() {
    if (Input::PointerPressed() && !InputManager::PointedVolume()) return;
    MaskCamera& mask = **MaskCamera::Instance;
    if (mask.IsImageShown() && !animating) Animating();
    if (!b_end) mask.Process();
}

void Cleaning::Release() {
    (*MaskCamera::Instance)->Release();
}
