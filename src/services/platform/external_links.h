// Links that lead out of the game, which hide while another view covers them.
#pragma once

#include "engine/scene/scene_event.h"
#include "services/ui/click_handlers.h"

namespace KUZ {

class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;

    /// A static link lies below every other view.
    virtual bool IsStatic() const = 0;
    virtual void Show(bool param) = 0;
};

class ExternalLinksManager {
public:
    static void AddLink(Ref<IExternalLinkView> externalLink);
    static void DeleteLink(Ref<IExternalLinkView> externalLink);
};

class ExternalLinkComponent final : public Component, public IExternalLinkView {
public:
    static void Describe(Schema& schema);

    void CreateLink() { ExternalLinksManager::AddLink(this); }
    void DestroyLink() { ExternalLinksManager::DeleteLink(this); }
    bool IsStatic() const override { return is_static; }
    void Show(bool param) override { (param ? OnExternalLinkShow : OnExternalLinkHide)(); }

    bool is_static = false;
    SceneEvent<> OnExternalLinkHide;
    SceneEvent<> OnExternalLinkShow;

private:
    void OnEnable() override { CreateLink(); }
    void OnDisable() override { DestroyLink(); }
};

/// Opens the privacy policy or the terms of use, and hides itself when the settings name none.
class OpenPolicyURL final : public PointerClickBase {
public:
    static void Describe(Schema& schema);

    const std::string& GetURL() const;

    bool openTermsOfUse = false;

private:
    void OnStart() override;
    void Click(const PointerEvent& event) override;
};

class OpenURL final : public PointerClickBase {
public:
    static void Describe(Schema& schema);
    OpenURL();

    /// By default the settings' home page.
    std::string URL;
    std::string overrideForIOS;

private:
    void Click(const PointerEvent& event) override;
};

}  // namespace KUZ
