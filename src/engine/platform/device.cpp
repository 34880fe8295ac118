/*
 * Answers questions about the device from one shared state, whose facts can be preset or handed
 * over to the real system. Sleep and link requests are recorded or announced in either case, but
 * reach SDL only while `actsOnSystem` is set. Reachability is read from the kernel's routing
 * tables when no fixed answer is present.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/platform/local_java_bridge.h"
#include "engine/platform/url.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DeviceState {
    DeviceFacts facts;
    int sleepTimeout = Device::NeverSleep;
    std::vector<std::string> qualityNames = {"Low", "Medium", "High"};
    int qualityLevel = 2;
};
RunState<DeviceState> state;

/// Whether one of the kernel's routing tables has a default route on a real interface.
bool HasDefaultRoute(const char* table, std::size_t interfaceColumn, std::size_t prefixColumn) {
    // A table that cannot be opened yields no lines, and so counts as having no route.
    std::ifstream file(table);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        const std::vector<std::string> columns(std::istream_iterator<std::string>(words), {});
        // The size test comes first because short lines lack the columns. A default route has an
        // all-zero mask or prefix length, such as "00000000" or "00"; the heading row fails this
        // test by its letters.
        if (columns.size() > std::max(interfaceColumn, prefixColumn) && columns[interfaceColumn] != "lo" &&
            columns[prefixColumn].find_first_not_of('0') == std::string::npos) {
            return true;
        }
    }
    return false;
}

Reachability AskSystemForReachability() {
    // The IPv4 table has the interface in column 0 and the mask in column 7; the IPv6 table has
    // the interface in column 9 and the prefix length in column 1.
    const bool routed = HasDefaultRoute("/proc/net/route", 0, 7) || HasDefaultRoute("/proc/net/ipv6_route", 9, 1);
    return routed ? Reachability::LocalNetwork : Reachability::NotReachable;
}

}  // namespace

DeviceFacts& Device::Facts() {
    return state->facts;
}

void Device::UseRealSystem() {
    Facts().language = DetectSystemLanguage();
    // With the fixed answer gone, each later query reads the routing tables again.
    Facts().reachability.reset();
    Facts().actsOnSystem = true;
}

Reachability Device::InternetReachability() {
    const auto known = Facts().reachability;
    return known ? *known : AskSystemForReachability();
}

bool Device::IsLandscape() {
    return Facts().orientation == Orientation::LandscapeLeft || Facts().orientation == Orientation::LandscapeRight;
}

bool Device::AutoRotatesTo(Orientation orientation) {
    return std::ranges::count(Facts().autoRotations, orientation) > 0;
}

fs::path Device::CacheFolder() {
    fs::path folder = fs::path(Application::DataFolder()) / "cache";
    // Taking the error here keeps a failure from throwing; the path is returned even if the folder
    // could not be made.
    std::error_code reportedByWhoeverWritesThere;
    fs::create_directories(folder, reportedByWhoeverWritesThere);
    return folder;
}

int Device::SleepTimeout() {
    return state->sleepTimeout;
}

void Device::SetSleepTimeout(int seconds) {
    state->sleepTimeout = seconds;
    // SDL can only switch the screen saver on or off, so the number of seconds is kept but not
    // passed on.
    if (Facts().actsOnSystem) (seconds == NeverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

const std::vector<std::string>& Device::QualityNames() {
    return state->qualityNames;
}

int Device::QualityLevel() {
    return state->qualityLevel;
}

void Device::SetQualityLevel(int level) {
    // With three names, 7 becomes 2 and -1 becomes 0, so the level stays a valid index into them.
    state->qualityLevel = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
}

bool Device::OpenUrl(const std::string& url) {
    // Store links pass on Android alone, and are only announced through `UrlOpened`, never handed
    // to SDL.
    const bool isForStore = Platform() == RuntimePlatform::Android && url.starts_with("market://");
    if (!isForStore && !IsHttpsUrl(url)) {
        Log::Warning("\"{}\" was not opened: it is not an https address", url);
        return false;
    }
    // SDL starts the system's opener directly, with no shell.
    if (!isForStore && Facts().actsOnSystem && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("\"{}\" was not opened: {}", url, SDL_GetError());
        return false;
    }
    // Reached only when nothing was refused or failed, so listeners do not hear of rejected links.
    UrlOpened(url);
    return true;
}

JavaBridge& Device::Java() {
    return LocalJavaBridge::Current();
}

}  // namespace engine
