/*
 * Stars and buttons work together through static events and not by calling one another. A pressed
 * star raises OnStarClicked, on which the enabled stars relight themselves and the rate button
 * unlocks. A click on the unlocked button then raises OnRateClicked. Handlers join in OnEnable and
 * leave in OnDisable, so a disabled part hears nothing.
 */
#include "ads_devtools/rate_me/rate_me_widgets.h"

#include "ads_devtools/rate_me/rate_me_module.h"
#include "services/scenes/scene_loader_base.h"

namespace RateMePlugin {

void StarScript::OnPointerDown(const PointerEvent& /*event*/) {
    OnStarClicked(positive, Owner().Position().x);
}

void StarScript::SetActive(bool active) {
    constexpr float DimAlpha = 100.0f / 255;
    starImage->SetAlpha(active ? 1 : DimAlpha);
}

void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked += {this, &StarScript::CheckIfActive};
}

void RateButtonScript::Describe(Schema& schema) {
    schema.Field("ignoreStars", &RateButtonScript::ignoreStars);
    schema.Field("animator", &RateButtonScript::animator);
}

void RateButtonScript::OnEnable() {
    if (ignoreStars) return;
    SetUnlocked(false);
    StarScript::OnStarClicked += {this, &RateButtonScript::OnStarClicked};
}

void RateButtonScript::SetUnlocked(bool unlocked) {
    btn->interactable = unlocked;
    if (animator) animator->SetEnabled(unlocked);
}

void RateButtonScript::OnPointerClick(const PointerEvent& /*event*/) {
    // Set before the event goes out, so that its listeners already find a good answer.
    if (ignoreStars) RateMeModule::positive() = true;
    if (btn->interactable) OnRateClicked();
}

void CloseButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (OnClose) return OnClose();
    KUZ::SceneLoaderBase::SwithToFirstScene();
}

void PanelScript::ShowBackground() {
    img->SetAlpha(0);
    animate = true;
}

void PanelScript::OnEnable() {
    ShowBackground();
    KUZ::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::Update() {
    if (!animate) return;
    // Alpha moves by 1 a second, so the way from 0 to 100/255 takes about 0.4 s.
    img->SetAlpha(MoveTowards(img->color.a, target_alpha, Time::RealDelta()));
    animate = img->color.a != target_alpha;
}

void TextScript::OnEnable() {
    rateMeText->text = RateMeModule::GetLocalisedText();
}

}  // namespace RateMePlugin
