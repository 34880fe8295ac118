// What the project settings say of the ads and the developer tools. A key that the file leaves out keeps the value
// given here.
#pragma once

#include "ads_devtools/mediation/local_mediation.h"

namespace KUZ {

/// The section `ads:`.
struct AdsSettings {
    static void Describe(Schema& schema);
    /// As the project settings of this run give it. A value of the wrong type or out of range is a `ContentError` that
    /// names file, line and key.
    static AdsSettings Current();

    /// The second serves promotions to those who have switched all ads off.
    std::vector<std::string> manager_ids = {"main", "promo"};
    std::vector<AdFormat> formats = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};
    /// Seconds.
    int interstitial_interval = 60;
    int banner_refresh_interval = 30;
    bool test_mode = false;
    bool debug = false;
    LocalMediation::Supply local_supply = LocalMediation::Supply::Normal;
};

/// The section `maker:`: the promotion card until the store has given a better one.
struct MakerSettings {
    static void Describe(Schema& schema);
    static MakerSettings Current();

    std::string name = "Zurovovuvi";
    std::string android_page;
    std::string ios_page;
    std::string picture;
    std::string icon;
};

/// The four digits that open the hidden panel; empty, nothing does.
std::string HiddenPanelCode();

}  // namespace KUZ
