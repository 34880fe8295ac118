#include "services/scenes/loading_widgets.h"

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
    Get<Label>()->text.clear();
}

void LoadingProgressRect::ShowProgress(float progress) {
    Get<Element>()->anchorMax = {progress, 1};
}

}  // namespace KUZ::SceneManagement
