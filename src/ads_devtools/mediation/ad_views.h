// What the local ads service puts on the screen. The templates lie in "Ads/".
#pragma once

#include "ads_devtools/mediation/mediation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace KUZ {

/// An ad over the whole screen. It runs in real time, and destroys its object when it is closed.
class FullScreenAd final : public Component {
public:
    static void Describe(Schema& schema);

    void Tap() { Tapped(); }
    void Close();

    /// Scaled to cover the screen.
    Ref<Image> picture;
    /// Appears after a moment, so that a finger which is still playing does not close the ad unseen.
    Ref<SceneObject> closeButton;
    /// Fills over `watchSeconds`, after which a reward is earned. Optional.
    Ref<Image> progress;
    float watchSeconds = 5;

    Event<> Tapped;
    Event<> Watched;
    Event<> Dismissed;

private:
    void OnCreate() override;
    void Update() override;
    Routine OfferClosing();
    Routine CountDown();
};

/// The promotion card. It keeps the game's own pictures until the card's have been downloaded.
class LastPageCard final : public Component {
public:
    static void Describe(Schema& schema);

    void Fill(const LastPageContent& content);
    void Open();

    Ref<Label> headline;
    Ref<Label> text;
    Ref<Image> picture;
    Ref<Image> icon;

private:
    Routine Download(std::string url, Ref<Image> image);

    std::string _destination;
};

/// Tells the state of one manager, and lets a tester choose how reliable the service is.
class MediationDebugger final : public Component {
public:
    static void Open(const std::string& id, Ref<MediationManager> manager);

    MediationDebugger(std::string id, Ref<MediationManager> manager) : _id(std::move(id)), _manager(manager) {}

private:
    void OnCreate() override;
    void Update() override;

    std::string _id;
    Ref<MediationManager> _manager;
    Ref<Label> _report;
};

}  // namespace KUZ
