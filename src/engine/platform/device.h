// What the game may know and ask of the device that it runs on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/platform/system_language.h"

namespace engine {

class JavaBridge;

enum class RuntimePlatform { Desktop, Android, Ios };
enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };
enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The defaults describe a made-up device that is the same everywhere, which is what tests and replays want.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    SystemLanguage language = SystemLanguage::English;
    /// Nothing means that the system is asked.
    std::optional<Reachability> reachability = Reachability::LocalNetwork;
    Orientation orientation = Orientation::LandscapeLeft;
    std::vector<Orientation> autoRotations = {Orientation::LandscapeLeft, Orientation::LandscapeRight};

    std::string applicationId = "com.zurovovuvi.bluvopost";

    /// Whether links really open and the screen is really kept awake.
    bool actsOnSystem = false;
};

class Device {
public:
    static constexpr int NeverSleep = -1;

    /// Set up when the run starts; a test may change them at any time.
    static DeviceFacts& Facts();
    /// Takes the language and the network from the real system, and acts on it from now on.
    static void UseRealSystem();

    static RuntimePlatform Platform() { return Facts().platform; }
    static bool IsMobile() { return Platform() != RuntimePlatform::Desktop; }
    static SystemLanguage Language() { return Facts().language; }
    /// Whether there is a route out of this device. No packet is sent to find out.
    static Reachability InternetReachability();

    static bool IsLandscape();
    static bool AutoRotatesTo(Orientation orientation);

    /// For files that can be fetched again. It lies in the data folder, and is made when first asked for.
    static std::filesystem::path CacheFolder();

    /// Seconds without a touch before the screen may sleep, or `NeverSleep`. A desktop keeps its own time-out and
    /// heeds only whether the screen may sleep at all.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// The level is remembered for the run. Drawing is the same at each.
    static const std::vector<std::string>& QualityNames();
    static int QualityLevel();
    static void SetQualityLevel(int level);

    /// Opens an `https` address in the browser, or on Android a `market` address in the store's stand-in.
    /// Anything else is refused with a warning.
    static bool OpenUrl(const std::string& url);
    static inline StaticEvent<const std::string&> UrlOpened;

    /// A `LocalJavaBridge`. Callers use it on Android only.
    static JavaBridge& Java();
};

}  // namespace engine
