/*
 * Shows loading progress on interface elements. The progress widgets reset their display when
 * enabled and then follow `OnLoadProgressChange` until disabled, while the emblem ignores progress
 * and runs on real time.
 */
#include "services/scenes/loading_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "services/scenes/scene_loader_base.h"

namespace KUZ::SceneManagement {

void LoadingWidget::OnEnable() {
    ShowStart();
    SceneLoaderBase::OnLoadProgressChange += {this, &LoadingWidget::ShowProgress};
}

void LoadingWidget::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange -= {this, &LoadingWidget::ShowProgress};
}

void LoadingIndicator::ShowProgress(float progress) {
    Get<Image>()->fillAmount = progress;
}

void LoadingPercent::ShowProgress(float progress) {
    Get<Label>()->text = fmt::format("{:.1f}%", progress * 100);
}

void LoadingPercent::ShowStart() {
    // Stays blank until the first report, where the default would show "0.0%".
    Get<Label>()->text.clear();
}

void LoadingProgressRect::ShowProgress(float progress) {
    Get<Element>()->anchorMax = {progress, 1};
}

void LoadingEmblem::OnEnable() {
    _enabledAt = Time::RealNow();
    // Applied at once, so the opacity left from the last showing is not seen.
    Update();
}

void LoadingEmblem::Update() {
    constexpr float AppearsAfter = 0.3f;
    constexpr float OpaqueAfter = 0.6f;
    constexpr float DegreesPerSecond = -240;
    const auto seconds = static_cast<float>(Time::RealNow() - _enabledAt);
    // Halfway at 0.45 seconds, so alpha is 0.5.
    Get<Opacity>()->alpha = InverseLerp(AppearsAfter, OpaqueAfter, seconds);
    _spinner->SetLocalEulerAngles({0, 0, seconds * DegreesPerSecond});
}

}  // namespace KUZ::SceneManagement
