/*
 * Builds the hidden panel and connects its controls to the ads service. CreateGUI adds the
 * information text, then the controls, then the state of the ads, with a frame between them, and
 * Append stacks these parts downwards by means of contentHeight. The order matters: the text reads
 * the interstitial interval before AddAdStates sets it to 0, and RefreshBannerPlace needs the
 * toggles that AddControls makes. Events from the manager and from AdsManager keep the fields and
 * the banner's mark up to date. CloseWindow puts the interval back and returns to the former
 * scene.
 */
#include "ads_devtools/hidden_panel/hidden_window.h"

#include "ads_devtools/ads/banner_lifecycle.h"
#include "ads_devtools/hidden_panel/test_helper.h"
#include "ads_devtools/rate_me/rate_me_module.h"
#include "engine/application.h"
#include "engine/platform/hardware.h"
#include "engine/render/screen.h"
#include "services/audio/audio_controller.h"
#include "services/audio/audio_toggle.h"
#include "services/core/coroutine_handler.h"
#include "services/platform/const_settings.h"
#include "services/platform/native_notifications.h"

namespace KUZ {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;
using ChangeToggle = CanvasConstructor::ChangeToggle;

constexpr const char* FrameworkVersion = "7.2.2";
/// Shares of the screen's height: what the panel leaves free, and the mark of the banner's place in that.
constexpr float BannerStrip = 0.17f;
// Smaller than BannerStrip, so the mark keeps within the free strip: 0.15 of the height against
// 0.17.
constexpr float BannerPlaceHeight = 0.15f;
// From here on sizes are in canvas units, no longer shares of the screen.
constexpr float BannerPlaceWidth = 350;
constexpr float ScrollbarWidth = 25;
constexpr float InfoLineHeight = 30;
// Shared by the five rows of AddControls, so another row makes each of them lower unless this
// grows.
constexpr float ControlsHeight = 450;
constexpr float InfoFieldHeight = 32;

MediationService::Options& AdOptions() {
    return MediationService::Current().options;
}

// The numbers in the braces are positions in the argument list. An argument inserted in the middle
// shifts those behind it, and the text has to follow.
std::string ProjectInfo() {
    const MediationService& ads = MediationService::Current();
    const Hardware hardware = Hardware::Detect();
    return fmt::format(
        "{0}: <b>{1}</b>\nBluvo engine: <b>{1}</b> Prototype: <b>{2}</b> {3}: <b>{4}</b>"
        "\nCore: {5}x{6}hz {7} RAM: {8} GPU: {9}",
        Device::Facts().applicationId, Application::Version(), FrameworkVersion, ads.Name(), ads.Version(),
        hardware.processors, hardware.processorMegahertz, hardware.operatingSystem, hardware.memoryMegabytes,
        hardware.graphicsMegabytes);
}

std::string AdsInfo() {
    const auto& options = AdOptions();
    return fmt::format(
        "\nAudience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|LoadMode:<b>{}</b>|Consent:<b>{}</b>",
        EnumName(options.audience), options.interstitialInterval, options.bannerRefreshInterval,
        EnumName(options.loading), EnumName(options.consent));
}

std::string OfferInfo() {
    std::string text = "\nRate Me ";
    RateMePlugin::RateMeOffer offer;
    if (offer.IsEmpty()) return text + "is <b>disabled!</b>";
    text += "after: <b>";
    for (const std::string& scene : offer.ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = offer.Interval({});
    // The largest float is a marker and not a time, so it has to be caught before the interval is
    // printed as seconds.
    if (interval == std::numeric_limits<float>::max()) return text + "<b>Once per session</b>";
    return text + fmt::format("With interval: <b>{}</b> sec", interval);
}

/// Empty where there are no ads, so that the rest of the panel still works.
Ref<MediationManager> ConnectManager(int index) {
    auto request = MediationRequest::FromSettings();
    request.managerIndex = index;
    try {
        return MediationService::Current().Connect(request);
    } catch (const std::exception& failure) {
        // The callers test the empty reference: AddAdStates then shows its fields without a
        // manager, and OpenMediationDebugger does nothing.
        AdsManager::LogWarning(failure.what());
        return {};
    }
}

// The helper is put on the service container, not on the panel. AddControls looks for it to give
// the toggle its first state.
void SwitchTestHelper(ChangeToggle& /*toggle*/, bool on) {
    if (!on) return Destroy(FindComponent<HiddenInformation::TestHelper>());
    ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
}

// Swaps top and bottom and keeps the side. TopCenter has no case of its own: it shares the default
// with Undefined, and both give BottomCenter.
BannerPosition Mirrored(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft: return BannerPosition::BottomLeft;
        case BannerPosition::TopRight: return BannerPosition::BottomRight;
        case BannerPosition::BottomCenter: return BannerPosition::TopCenter;
        case BannerPosition::BottomLeft: return BannerPosition::TopLeft;
        case BannerPosition::BottomRight: return BannerPosition::TopRight;
        default: return BannerPosition::BottomCenter;
    }
}

}  // namespace

// Used for the access window as well as for the panel.
Ref<Element> HiddenWindow::CreateCanvas() {
    const auto canvas = CanvasConstructor::CreateCanvas(sceneName);
    canvas->order = -500;
    canvas->referenceSize = {700, 700};
    canvas->Fit();
    return canvas->Get<Element>();
}

// The parts bring their own line breaks, and CreateGUI counts these to find the height. With a
// single line of notifications there are five breaks, hence six lines of 30 units, 180 in all.
std::string HiddenWindow::InfoText() {
    return ProjectInfo() + AdsInfo() + OfferInfo() + "\n" + NativeNotifications::GetAllNotifications();
}

// Converts the safe area's offset from screen units to canvas units. An offset of 60 on a screen
// 1200 high, with a base 700 high, gives 60 / 1200 * 700 = 35, and the content starts at 40. Since
// contentHeight is computed from safeAreaTopOffset, that member must stay declared before it.
HiddenWindow::HiddenWindow(std::string backToSceneName, Ref<SceneObject> parent)
    : CanvasConstructor(sceneName, parent),
      backToSceneName(std::move(backToSceneName)),
      safeAreaTopOffset(Screen::SafeArea().min.y / Screen::Size().y * baseTran->FullSize().y),
      contentHeight(safeAreaTopOffset + 5) {}

void HiddenWindow::OnCreate() {
    CoroutineHandler::Start(CreateGUI());
}

Routine HiddenWindow::CreateGUI() {
    baseObject->Add<Image>()->color = {0, 0.208f, 0.208f, 1};
    AddMainView();
    const auto info = AddText(mainContentTran, Vec2(), Vec2());
    info->text = InfoText();
    info->color = Color::White();
    info->align = Align::Top;
    info->fontSize = InfoLineHeight;
    Append(info->GetElement(), InfoLineHeight * static_cast<float>(std::ranges::count(info->text, '\n') + 1));
    co_await NextFrame();

    AddControls();
    co_await NextFrame();

    AddAdStates();
    bannerPlace = AddObject("BannerPlace", baseObject)->Owner().Add<Image>();
    bannerPlace->color = {0.52f, 0.25f, 0.25f, 1};
    bannerPlace->Owner().Add<Button>()->onClick += &ButtonClickSound::Play;
    // Subscribed after the mark and both toggles exist, because the handler uses all three.
    AdsManager::OnBannerShown += {this, &HiddenWindow::RefreshBannerPlace};
    AdsManager::OnBannerHidden += {this, &HiddenWindow::RefreshBannerPlace};
    RefreshBannerPlace();
    // Has to follow the last Append, when contentHeight has its final value.
    mainContentTran->size = Vec2(-ScrollbarWidth, contentHeight);
}

void HiddenWindow::AddMainView() {
    mainScrollRect = AddRectView(baseObject, 1000);
    const auto view = mainScrollRect->Get<Element>();
    // The sides follow the safe area as shares of the width: from 100 to 1900 on a screen 2000
    // wide gives 0.05 to 0.95. The lower 17% stays free for the banner.
    view->anchorMin = {Screen::SafeArea().min.x / Screen::Size().x, BannerStrip};
    view->anchorMax = {Screen::SafeArea().max.x / Screen::Size().x, 1};
    view->size = Vec2();
    view->SetAnchoredPosition({});
    mainContentTran = mainScrollRect->content;
    // Half the scrollbar's width to the left, together with the narrower size set at the end of
    // CreateGUI, keeps the content clear of the bar on the right.
    mainContentTran->SetAnchoredPosition({-ScrollbarWidth / 2, 0});

    const Ref<SceneObject> track = AddObject("Scroll", view, {{1, 0}, {1, 1}}, {}, {ScrollbarWidth, 0}, {1, 0.5f});
    track->Add<Image>()->SetAlpha(0.7f);
    const auto scrollbar = track->Add<Scrollbar>();
    scrollbar->view = mainScrollRect;
    scrollbar->handle = AddObject("Handle", track, {{0, 0}, {1, 1}});
    scrollbar->handle->Owner().Add<Image>()->color = {0.63f, 1, 0.63f, 1};
}

void HiddenWindow::AddControls() {
    const auto rows = Append(AddVertical(mainContentTran), ControlsHeight);

    auto row = AddHorizontal(rows);
    AddButton(row, "Rate app", [] { Device::OpenUrl(ConstSettings::GetApplicationMarketURL()); });
    AddToggle(row, "Test Helper", bool(FindComponent<TestHelper>()), &SwitchTestHelper);
    AddButton(row, "Clear data", [] { Prefs().DeleteAll(); });
    AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});

    row = AddHorizontal(rows);
    // The toggle means "audible" while the controller stores "muted", so the value is inverted
    // both when read and when written.
    AddToggle(row, "Enable Music", !AudioController::GetGroup(StreamGroup::MUSIC).IsMuted(),
              [](ChangeToggle&, bool on) { AudioController::MuteStreams(StreamGroup::MUSIC, !on); });
    debugToggle =
        AddToggle(row, "Debug Ads", AdOptions().debug, [](ChangeToggle&, bool on) { AdOptions().debug = on; });
    AddButton(row, "Test Push", &CallNotification);

    row = AddHorizontal(rows);
    AddButton(row, "Interstitial", {this, &HiddenWindow::OnShowInterstitial});
    AddButton(row, "Rewarded", {this, &HiddenWindow::OnShowRewarded});
    // Kept in a member because RefreshBannerPlace sets it when the banner appears or goes by other
    // means.
    bannerVisibleToggle =
        AddToggle(row, "Small Banner", AdsManager::GetBannerVisible(), {this, &HiddenWindow::OnToggledBanner});

    row = AddHorizontal(rows);
    bannerDownToggle = AddToggle(row, "Ad Bot|Top", true, {this, &HiddenWindow::MoveBannerTopBot});
    AddButton(row, "Ad Left", {this, &HiddenWindow::MoveBannerLeft});
    AddButton(row, "Ad Center", {this, &HiddenWindow::MoveBannerCenter});
    AddButton(row, "Ad Right", {this, &HiddenWindow::MoveBannerRight});

    row = AddHorizontal(rows);
    const auto managers = std::ssize(MediationRequest::FromSettings().managerIds);
    for (int index = 0; index < managers; ++index) {
        // The index is captured by value, so that each button keeps its own number after the loop
        // has moved on.
        AddButton(row, fmt::format("Open Debugger {}", index), {this, [index] { OpenMediationDebugger(index); }});
    }
    AddButton(row, "ValidateAd", [] { MediationService::Current().CheckSetUp(); });
}

void HiddenWindow::AddAdStates() {
    adManager = ConnectManager(0);
    // The labels must exist before the calls below write into them. Each format takes three fields
    // in total, one here and two in the next loop, which makes 96 units of height.
    for (const AdFormat format : AdFormats) lastAdInfo[format] = AddInfoField();
    UpdateLastInfo(AdFormat::Banner);
    UpdateLastInfo(AdFormat::Interstitial);
    // The empty outcome leaves just the source, if there is one, since no rewarded ad has been
    // tried from this panel yet.
    OnRewardedrResult({});
    // Takes the old value and writes 0 in one step. Running this twice would keep 0 as the old
    // value, and CloseWindow would then restore that.
    interstiitalInterval = std::exchange(AdOptions().interstitialInterval, 0);

    for (const AdFormat format : AdFormats) {
        currentAdInfo[format] = AddInfoField();
        // An ad that was loaded before the panel opened sends no new event, so the present state
        // is asked for once.
        if (adManager && adManager->IsReady(format)) {
            Manager_OnLoadedAd(format);
        } else {
            // "unknown" covers two cases: an ad that is not ready, and no manager at all.
            Manager_OnFailedToLoadAd(format, "unknown");
        }
        const auto stateField = AddInfoField();
        // Built in place, because the listener's handlers hold its address. It must not be moved
        // or copied afterwards.
        if (adManager) adListeners[format].emplace(format, stateField, *adManager);
    }
    if (!adManager) return;
    // Subscribed after the loop, when each format has the label that these handlers write to.
    adManager->Loaded += {this, &HiddenWindow::Manager_OnLoadedAd};
    adManager->LoadFailed += {this, &HiddenWindow::Manager_OnFailedToLoadAd};
}

// The pivot is at the top edge and positions count downwards as negative numbers. At a
// contentHeight of 40, an element 180 high is placed at -40 and the next one at -220. Elements
// therefore appear in the order of the calls.
Ref<Element> HiddenWindow::Append(Ref<Element> element, float height) {
    element->SetAnchor(Anchor::TopEdge);
    element->pivot = {0.5f, 1};
    element->size = Vec2(0, height);
    element->SetAnchoredPosition({0, -contentHeight});
    contentHeight += height;
    return element;
}

Ref<Label> HiddenWindow::AddInfoField() {
    const auto text = AddText(Append(AddObject("Info", mainContentTran), InfoFieldHeight), {0.05f, 0}, {1, 1});
    text->color = Color::White();
    text->align = Align::Left;
    return text;
}

// The panel's listeners end with it, when the scene is replaced.
void HiddenWindow::CloseWindow() {
    // The "Close" button appears a frame before AddAdStates takes the interval. If it is pressed
    // in between, the optional is empty and there is nothing to restore.
    if (interstiitalInterval) AdOptions().interstitialInterval = *interstiitalInterval;
    AdsManager::ResetLastInterstitialTime();
    Stage::Load(backToSceneName);
    // The delayed call goes to a static method, since this panel is gone once the other scene is
    // loaded.
    DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, 1);
}

void HiddenWindow::OnShowInterstitial() {
    // If no ad is shown, no closing event can be expected to bring the panel back, so it must stay
    // visible.
    if (!AdsManager::ShowInterstitial(true)) return;
    baseObject->SetActive(false);
    AdsManager::OnInterstitialClosed += {this, &HiddenWindow::OnFullScreenAdClosed};
}

void HiddenWindow::OnShowRewarded() {
    const bool shown = AdsManager::TryShowRewardedVideoAd({this, &HiddenWindow::OnRewardedSuccses},
                                                          {this, &HiddenWindow::OnRewardedFail}, false, true);
    if (!shown) return;
    AdsManager::OnRewardedClosed += {this, &HiddenWindow::OnFullScreenAdClosed};
    baseObject->SetActive(false);
}

// Ends both kinds of full-screen ad. Both subscriptions are removed, whichever was made, or the
// handlers would pile up with every ad shown. The rewarded field is not updated here, as the
// success and fail callbacks write it.
void HiddenWindow::OnFullScreenAdClosed() {
    baseObject->SetActive(true);
    AdsManager::OnInterstitialClosed -= {this, &HiddenWindow::OnFullScreenAdClosed};
    AdsManager::OnRewardedClosed -= {this, &HiddenWindow::OnFullScreenAdClosed};
    UpdateLastInfo(AdFormat::Interstitial);
}

void HiddenWindow::OnRewardedrResult(const std::string& valid) {
    const std::string source = AdsManager::GetInfoLastActiveAd(AdFormat::Rewarded);
    lastAdInfo[AdFormat::Rewarded]->text = "Last Rewarded: " + valid + (source.empty() ? "" : " " + source);
}

void HiddenWindow::UpdateLastInfo(AdFormat format) {
    const std::string source = AdsManager::GetInfoLastActiveAd(format);
    lastAdInfo[format]->text = "Last " + EnumName(format) + (source.empty() ? " information not found" : ": " + source);
}

void HiddenWindow::Manager_OnLoadedAd(AdFormat format) {
    currentAdInfo[format]->text = EnumName(format) + " Ad: Ready";
}

void HiddenWindow::Manager_OnFailedToLoadAd(AdFormat format, const std::string& error) {
    currentAdInfo[format]->text = EnumName(format) + " Ad laod error: " + error;
}

// Compares the toggle with the real banner before acting. When RefreshBannerPlace sets the toggle
// to match the banner, there is nothing left to show or hide.
void HiddenWindow::OnToggledBanner(ChangeToggle& /*toggle*/, bool isEnabled) {
    if (isEnabled && !AdsManager::GetBannerVisible()) AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    if (!isEnabled && AdsManager::GetBannerVisible()) AdsManager::HideSmallBanner();
    bannerPlace->Owner().SetActive(!AdsManager::GetBannerVisible());
}

void HiddenWindow::MoveBannerTopBot(ChangeToggle& /*toggle*/, bool isBot) {
    const BannerPosition position = AdsManager::GetAdPos();
    // An anchor with y at 0 means the bottom edge. An undefined position counts as not at the
    // bottom, so switching to the bottom sends it through Mirrored and gives BottomCenter.
    const bool isAtBottom = position != BannerPosition::Undefined && AnchorOf(position).y == 0;
    if (isBot == isAtBottom) return;
    AdsManager::RefreshSmallBanner(Mirrored(position));
    const auto view = mainScrollRect->Get<Element>();
    // The free strip changes sides with the banner. At the bottom the view spans 0.17 to 1 of the
    // height, at the top 0 to 0.83.
    view->anchorMin = {0, isBot ? BannerStrip : 0};
    view->anchorMax = {1, isBot ? 1 : 1 - BannerStrip};
    RefreshBannerPlace();
}

// The caller names both variants of a side, and the toggle picks one: "Ad Left" means BottomLeft
// while it is on and TopLeft while it is off.
void HiddenWindow::MoveBanner(BannerPosition bottom, BannerPosition top) {
    AdsManager::SetBannerPosition(bannerDownToggle->IsOn() ? bottom : top);
    RefreshBannerPlace();
}

void HiddenWindow::RefreshBannerPlace() {
    const auto lifecycle = AdsManager::smallBannerLifecycle();
    // The mark stands in for the banner, so it is visible exactly when the banner is not.
    bannerPlace->Owner().SetActive(!lifecycle->IsVisible());
    bannerVisibleToggle->SetOn(lifecycle->IsVisible());

    const float x = AnchorOf(lifecycle->GetPosition()).x;
    const bool isBottom = bannerDownToggle->IsOn();
    Element& place = bannerPlace->GetElement();
    // The anchors alone give the height, 0 to 0.15 or 0.85 to 1, which is why the size below has 0
    // there. Using x for both anchor and pivot keeps the mark inside the screen: at 1 its right
    // edge lies on the right edge of its parent.
    place.anchorMin = {x, isBottom ? 0 : 1 - BannerPlaceHeight};
    place.anchorMax = {x, isBottom ? BannerPlaceHeight : 1};
    place.pivot = {x, isBottom ? 0.0f : 1.0f};
    place.size = Vec2(BannerPlaceWidth, 0);
    place.SetAnchoredPosition({});
}

void HiddenWindow::OpenMediationDebugger(int managerIndex) {
    if (const auto manager = ConnectManager(managerIndex)) manager->OpenDebugger();
}

// The game quits so that the notification arrives while it is closed.
void HiddenWindow::CallNotification() {
    NativeNotifications::Builder("Test Title", "Test message").DelaySeconds(10).Build();
    Application::Quit();
}

// The manager reports on every format, so each listener has to filter for its own. The lambdas
// write this->type because the bare name would mean the constructor's parameter, which they do not
// capture.
HiddenWindow::AdListener::AdListener(AdFormat type, Ref<Label> info, MediationManager& manager)
    : type(type), info(info) {
    const auto onShown = [this](AdFormat format) {
        // Reset at each showing, so that an earlier completion does not count for this ad. Shown,
        // completed, closed ends in "Impression and Completed"; shown, closed ends in "Successful
        // Impression".
        if (format == this->type) completeCalled = false;
        Tell(format, " Ad: Visible");
    };
    const auto onFailed = [this](AdFormat format, const std::string& error) {
        Tell(format, " Ad Show failed: " + error);
    };
    const auto onCompleted = [this](AdFormat format) {
        if (format == this->type) completeCalled = true;
        Tell(format, " Ad: Completed");
    };
    const auto onClosed = [this](AdFormat format) {
        Tell(format, completeCalled ? " Ad: Impression and Completed" : " Ad: Successful Impression");
    };
    manager.Shown += {this, onShown};
    manager.ShowFailed += {this, onFailed};
    manager.Clicked += {this, [this](AdFormat format) { Tell(format, " Ad: Clicked"); }};
    manager.Completed += {this, onCompleted};
    manager.Closed += {this, onClosed};
}

// Drops news about other formats, and any news when the label's reference is empty.
void HiddenWindow::AdListener::Tell(AdFormat format, const std::string& news) {
    if (format == type && info) info->text = EnumName(type) + news;
}

}  // namespace KUZ
