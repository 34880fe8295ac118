/*
 * Turns sections of the project settings into plain structs and checks the values that a type
 * alone cannot rule out. Describe ties each key to its field, and Current starts from a default
 * object, so a missing section gives the defaults. Nothing is cached here: each call goes back to
 * the application's settings.
 */
#include "ads_devtools/settings_file.h"

#include "engine/application.h"

namespace KUZ {

void AdsSettings::Describe(Schema& schema) {
    schema.Field("manager_ids", &AdsSettings::manager_ids);
    schema.Field("formats", &AdsSettings::formats);
    schema.Field("interstitial_interval", &AdsSettings::interstitial_interval);
    schema.Field("banner_refresh_interval", &AdsSettings::banner_refresh_interval);
    schema.Field("test_mode", &AdsSettings::test_mode);
    schema.Field("debug", &AdsSettings::debug);
    schema.Field("local_supply", &AdsSettings::local_supply);
}

AdsSettings AdsSettings::Current() {
    const Data section = Application::Settings()["ads"];
    const auto settings = section.Or(AdsSettings{});
    // Checked on the raw section, since that still knows where the value stands. A missing key is
    // skipped, 0 passes and -1 fails.
    for (const char* key : {"interstitial_interval", "banner_refresh_interval"}) {
        if (section[key].IsGiven() && section[key].As<int>() < 0)
            section[key].Fail("must be a number of seconds, 0 or more");
    }
    return settings;
}

void MakerSettings::Describe(Schema& schema) {
    schema.Field("name", &MakerSettings::name);
    schema.Field("android_page", &MakerSettings::android_page);
    schema.Field("ios_page", &MakerSettings::ios_page);
    schema.Field("picture", &MakerSettings::picture);
    schema.Field("icon", &MakerSettings::icon);
}

MakerSettings MakerSettings::Current() {
    return Application::Settings()["maker"].Or(MakerSettings{});
}

std::string HiddenPanelCode() {
    const Data code = Application::Settings()["hidden_panel_code"];
    // The default applies only when the key is missing. To have no code, the key must be there
    // with an empty string.
    const std::string digits = code.Or(std::string("0427"));
    if (!digits.empty() &&
        (digits.size() != 4 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))) {
        code.Fail("must be four digits, or empty");
    }
    return digits;
}

}  // namespace KUZ
