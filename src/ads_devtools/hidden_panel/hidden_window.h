// The hidden panel: facts about the build, the state of the ads, and controls to try them.
#pragma once

#include "ads_devtools/ads/ads_manager.h"
#include "ads_devtools/hidden_panel/hidden_information.h"

namespace KUZ {

/// Lives on its canvas, and builds itself over three frames.
class HiddenInformation::HiddenWindow final : public Component, public CanvasConstructor {
public:
    static Ref<Element> CreateCanvas();
    /// The text at the top of the panel.
    static std::string InfoText();

    HiddenWindow(std::string backToSceneName, Ref<SceneObject> parent);

    void CloseWindow();

private:
    /// Writes what happens to the ads of one format into a field.
    class AdListener final : public Object {
    public:
        AdListener(AdFormat type, Ref<Label> info, MediationManager& manager);

    private:
        void Tell(AdFormat format, const std::string& news);

        AdFormat type;
        Ref<Label> info;
        bool completeCalled = false;
    };

    template <class T>
    struct ByFormat {
        T& operator[](AdFormat format) { return items.at(static_cast<int>(format)); }
        std::array<T, AdFormats.size()> items;
    };

    void OnCreate() override;
    Routine CreateGUI();
    void AddMainView();
    void AddControls();
    void AddAdStates();
    /// A strip across the content, under what is there.
    Ref<Element> Append(Ref<Element> element, float height);
    Ref<Label> AddInfoField();

    void OnShowInterstitial();
    void OnShowRewarded();
    void OnFullScreenAdClosed();
    void OnRewardedSuccses() { OnRewardedrResult("Success"); }
    void OnRewardedFail() { OnRewardedrResult("Fail"); }
    void OnRewardedrResult(const std::string& valid);
    void UpdateLastInfo(AdFormat format);
    void Manager_OnLoadedAd(AdFormat format);
    void Manager_OnFailedToLoadAd(AdFormat format, const std::string& error);

    void OnToggledBanner(ChangeToggle& toggle, bool isEnabled);
    void MoveBannerTopBot(ChangeToggle& toggle, bool isBot);
    void MoveBannerLeft() { MoveBanner(BannerPosition::BottomLeft, BannerPosition::TopLeft); }
    void MoveBannerCenter() { MoveBanner(BannerPosition::BottomCenter, BannerPosition::TopCenter); }
    void MoveBannerRight() { MoveBanner(BannerPosition::BottomRight, BannerPosition::TopRight); }
    void MoveBanner(BannerPosition bottom, BannerPosition top);
    void RefreshBannerPlace();

    static void OpenMediationDebugger(int managerIndex);
    static void CallNotification();

    std::string backToSceneName;
    Ref<Element> mainContentTran;
    Ref<ScrollView> mainScrollRect;
    float safeAreaTopOffset = 0;
    float contentHeight = 0;
    Ref<MediationManager> adManager;
    Ref<Toggle> debugToggle;
    Ref<Toggle> bannerDownToggle;
    Ref<Toggle> bannerVisibleToggle;
    Ref<Image> bannerPlace;
    ByFormat<Ref<Label>> lastAdInfo;
    ByFormat<Ref<Label>> currentAdInfo;
    ByFormat<std::optional<AdListener>> adListeners;
    /// The service's own, while the panel has set it to 0.
    std::optional<int> interstiitalInterval;
};

}  // namespace KUZ
