#include "services/platform/external_links.h"

#include "services/platform/const_settings.h"
#include "services/platform/settings.h"
#include "services/ui/ordered_views.h"

namespace KUZ {
namespace {

constexpr int StaticLinkOrder = -1000;

/// A link's place among the ordered views.
class ExternalLinkOrderedView final : public IOrderedView {
public:
    explicit ExternalLinkOrderedView(Ref<IExternalLinkView> view) : _view(view) {}

    void OnVisibilityChanged(bool visible) override {
        if (_view) _view->Show(visible);
    }
    bool Equals(const IOrderedView& other) const override {
        const auto* link = dynamic_cast<const ExternalLinkOrderedView*>(&other);
        return link && link->_view == _view;
    }

private:
    Ref<IExternalLinkView> _view;
};

}  // namespace

void ExternalLinksManager::AddLink(Ref<IExternalLinkView> externalLink) {
    if (!externalLink) return Log::Error("ExternalLink Views: You trying add is NULL");
    OrderedViewsManager::AddView(std::make_shared<ExternalLinkOrderedView>(externalLink),
                                 externalLink->IsStatic() ? StaticLinkOrder : OrderedViewsManager::AboveTop);
}

void ExternalLinksManager::DeleteLink(Ref<IExternalLinkView> externalLink) {
    if (!externalLink) return Log::Error("ExternalLink Views: You trying delete is NULL");
    OrderedViewsManager::RemoveView(std::make_shared<ExternalLinkOrderedView>(externalLink));
}

void ExternalLinkComponent::Describe(Schema& schema) {
    schema.Field("is_static", &ExternalLinkComponent::is_static);
    schema.Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide);
    schema.Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow);
    schema.Method("CreateLink", &ExternalLinkComponent::CreateLink);
    schema.Method("DestroyLink", &ExternalLinkComponent::DestroyLink);
}

void OpenPolicyURL::Describe(Schema& schema) {
    schema.Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
}

const std::string& OpenPolicyURL::GetURL() const {
    const auto& settings = KUZSettings::settings();
    if (Device::Platform() == RuntimePlatform::Ios) {
        return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    }
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::OnStart() {
    if (GetURL().empty()) Owner().SetActive(false);
}

void OpenPolicyURL::Click(const PointerEvent& /*event*/) {
    Device::OpenUrl(GetURL());
}

void OpenURL::Describe(Schema& schema) {
    schema.Field("URL", &OpenURL::URL);
    schema.Field("overrideForIOS", &OpenURL::overrideForIOS);
}

OpenURL::OpenURL() : URL(StoreHosts::Current().home_page) {}

void OpenURL::Click(const PointerEvent& /*event*/) {
    Device::OpenUrl(Device::Platform() == RuntimePlatform::Ios && !overrideForIOS.empty() ? overrideForIOS : URL);
}

}  // namespace KUZ
