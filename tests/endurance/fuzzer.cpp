// Feeds one reader of outside input, named by the environment variable READER: store, texts, pages, caches, json,
// pictures or settings.
#include <cstdlib>

#include "ads_devtools/ads/last_page_ad.h"
#include "ads_devtools/settings_file.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "engine/render/bitmap.h"
#include "services/localization/localization_text.h"
#include "services/platform/const_settings.h"
#include "services/platform/settings.h"
#include "services/platform/store_pages.h"
#include "support/bench.h"
#include "support/temp_folder.h"

namespace {

using namespace KUZ;

support::Bench& TheBench() {
    // Never ended: the fuzzer leaves by exit(), when the engine's statics may have gone.
    static auto& bench = *new support::Bench;
    return bench;
}

const std::filesystem::path& Scratch() {
    static const support::TempFolder folder;
    return folder.Path();
}

void ReadStore(std::string_view bytes) {
    WriteFile(Scratch() / "store", bytes);
    Store(Scratch() / "store").SetInt("written", 1);
    for (const auto& entry : std::filesystem::directory_iterator(Scratch())) std::filesystem::remove(entry);
}

void ReadTexts(std::string_view bytes) {
    for (const auto& format : EnumEntries<Localization::TextFormat>()) {
        Guarded([&] { Localization::LocalizationText::TryParse(bytes, format.value, "English"); });
    }
}

void ReadPages(std::string_view bytes) {
    // A publisher's page is only read from far in.
    const std::string padding(190'000, ' ');
    Http::UseStandIn([&](const HttpRequest& request) {
        const bool isPublisher = request.url.find("publisher") != std::string::npos;
        return HttpResponse{.status = 200,
                            .body = isPublisher ? padding + std::string(bytes) + padding : std::string(bytes)};
    });
    for (const auto platform : {RuntimePlatform::Android, RuntimePlatform::Ios}) {
        ApplicationInfoLoader loader(platform, [] {});
        loader.LoadAppInfo("https://store.invalid/application");
        AccountInfo(platform, [] {}).LoadMostImportantApp("publisher");
        TheBench().Engine().Tick(0);
    }
}

void ReadCaches(std::string_view bytes) {
    Guarded([&] { ApplicationInfo::FromJson(Json::Parse(bytes)).ToJson().Dump(); });
    WriteFile(Device::CacheFolder() / LastPageAd::cacheTargetInfoFile, bytes);
    LastPageAd::TryInitFromCache();
}

void ReadJson(std::string_view bytes) {
    Guarded([&] { Json::Parse(bytes).Dump(); });
}

void ReadPictures(std::string_view bytes) {
    if (const auto bitmap = Bitmap::DecodeFromOutside(bytes, 512)) {
        if (bitmap->rgba.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height * 4) std::abort();
    }
}

// A settings file as a parent or a packager might write it, read into every record that the game reads from one.
void ReadSettings(std::string_view bytes) {
    try {
        const Data file = Data::Parse(bytes, "settings");
        auto own = file.Entries();
        std::erase_if(own, [](const auto& entry) { return !TypeOf<KUZSettingsData>().schema.FindField(entry.key); });
        Data::Map(std::move(own), file).As<KUZSettingsData>();
        file["store_hosts"].Or(StoreHosts{});
        file["ads"].Or(AdsSettings{});
        file["maker"].Or(MakerSettings{});
    } catch (const ContentError&) {
        // what a faulty file is refused with
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, void (*)(std::string_view)> readers = {
        {"store", ReadStore}, {"texts", ReadTexts},       {"pages", ReadPages},      {"caches", ReadCaches},
        {"json", ReadJson},   {"pictures", ReadPictures}, {"settings", ReadSettings}};
    static const auto reader = readers.at(std::getenv("READER"));
    support::Bench& bench = TheBench();
    reader({reinterpret_cast<const char*>(data), size});
    bench.TakeErrors();
    return 0;
}
