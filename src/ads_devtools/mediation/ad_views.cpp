/*
 * Runs the full-screen ad, the promotion card and the tester's window over the local ads service.
 * FullScreenAd raises events and leaves their meaning to whoever subscribed; LastPageCard sits on
 * the same object and passes its click through it. The debugger polls its manager and the service
 * every frame, and the one thing it writes back is the supply.
 */
#include "ads_devtools/mediation/ad_views.h"

#include "ads_devtools/mediation/local_mediation.h"
#include "engine/platform/http.h"
#include "engine/render/bitmap.h"
#include "services/ui/canvas_constructor.h"

namespace KUZ {
namespace {

constexpr float SecondsBeforeClosing = 1.5f;
/// Over the banner, and under the fade.
constexpr int DebuggerOrder = 31000;

}  // namespace

void FullScreenAd::Describe(Schema& schema) {
    schema.Field("picture", &FullScreenAd::picture);
    schema.Field("closeButton", &FullScreenAd::closeButton);
    schema.Field("progress", &FullScreenAd::progress);
    schema.Field("watchSeconds", &FullScreenAd::watchSeconds);
    schema.Method("Tap", &FullScreenAd::Tap);
    schema.Method("Close", &FullScreenAd::Close);
}

void FullScreenAd::OnCreate() {
    Start(OfferClosing());
    // An ad without a progress bar never raises Watched.
    if (progress) Start(CountDown());
}

void FullScreenAd::Update() {
    // The larger ratio wins, so the picture covers both axes and the rest overhangs: 1000 by 1000
    // in 1080 by 1920 gives ratios 1.08 and 1.92, and a size of 1920 by 1920.
    const Vec2 ratio = Get<Element>()->FullSize() / picture->NaturalSize();
    picture->GetElement().size = picture->NaturalSize() * std::max(ratio.x, ratio.y);
}

Routine FullScreenAd::OfferClosing() {
    co_await RealSeconds(SecondsBeforeClosing);
    closeButton->SetActive(true);
}

Routine FullScreenAd::CountDown() {
    for (progress->fillAmount = 0; progress->fillAmount < 1;) {
        co_await NextFrame();
        // MoveTowards stops at exactly 1, which ends the loop. With 5 watch seconds, a frame of
        // 0.02 s adds 0.004.
        progress->fillAmount = MoveTowards(progress->fillAmount, 1.0f, Time::RealDelta() / watchSeconds);
    }
    Watched();
}

void FullScreenAd::Close() {
    Owner().SetActive(false);
    Owner().Destroy();
    // Raised last, so listeners find the ad already inactive. Dismissed is a member, so Destroy
    // must not free the component before this call.
    Dismissed();
}

void LastPageCard::Describe(Schema& schema) {
    schema.Field("headline", &LastPageCard::headline);
    schema.Field("text", &LastPageCard::text);
    schema.Field("picture", &LastPageCard::picture);
    schema.Field("icon", &LastPageCard::icon);
    schema.Method("Open", &LastPageCard::Open);
}

void LastPageCard::Fill(const LastPageContent& content) {
    headline->text = content.headline;
    text->text = content.adText;
    _destination = content.destinationURL;
    if (!content.imageURL.empty()) Start(Download(content.imageURL, picture));
    if (!content.iconURL.empty()) Start(Download(content.iconURL, icon));
}

void LastPageCard::Open() {
    // The click is reported through the ad before the device leaves for the destination; the ad
    // itself stays open.
    Get<FullScreenAd>()->Tap();
    Device::OpenUrl(_destination);
}

// Takes the address by value because the routine outlives the call that started it. A failed
// request or an undecodable picture leaves the image as it was.
Routine LastPageCard::Download(std::string url, Ref<Image> image) {
    const HttpCall call = Http::Get({std::move(url)});
    co_await call;
    if (!call.Response().Ok()) co_return;
    if (auto bitmap = Bitmap::DecodeFromOutside(call.Response().body)) image->picture = Picture::Of(std::move(*bitmap));
}

void MediationDebugger::Open(const std::string& id, Ref<MediationManager> manager) {
    const auto canvas = CanvasConstructor::CreateCanvas("MediationDebugger");
    canvas->order = DebuggerOrder;
    canvas->Owner().Add<MediationDebugger>(id, manager);
}

void MediationDebugger::OnCreate() {
    using Build = CanvasConstructor;
    const Build window("Debugger", Owner());
    window.baseObject->Add<Image>()->color = InkColor;

    _report = Build::AddText(window.baseObject, {0.05f, 0.25f}, {0.95f, 0.95f});
    _report->color = Color::White();
    _report->fontSize = 56;
    _report->align = Align::TopLeft;

    const auto row = Build::AddHorizontal(window.baseObject);
    row->anchorMin = {0.05f, 0.06f};
    row->anchorMax = {0.95f, 0.2f};
    // One button for each value of the enum, so a new Supply shows up here by itself.
    for (const auto& [supply, name] : EnumEntries<LocalMediation::Supply>()) {
        Build::AddButton(row, std::string(name), {this, [supply] { LocalMediation::Current().supply = supply; }});
    }
    Build::AddButton(row, "Back", {this, [this] { Owner().Destroy(); }});
}

void MediationDebugger::Update() {
    const auto& service = LocalMediation::Current();
    std::string report = fmt::format("<b>{} {}</b>, manager <b>{}</b>\nSupply: <b>{}</b>\n", service.Name(),
                                     service.Version(), _id, EnumName(service.supply));
    for (const AdFormat format : AdFormats) {
        // An interstitial can be loaded and still read as waiting, as its IsReady also asks for
        // the interval.
        const char* state = !_manager->Serves(format) ? "off" : _manager->IsReady(format) ? "ready" : "waiting";
        report += fmt::format("\n{}: <b>{}</b>  {}", EnumName(format), state, _manager->LastSource(format));
    }
    _report->text = report + "\n\nLast page: " + _manager->lastPage.headline;
}

}  // namespace KUZ
