/*
 * Gathers a machine's figures from uname, sysconf and sysfs in one pass, keeping nothing between
 * calls.
 */
#include "engine/platform/hardware.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr std::int64_t Megabyte = 1 << 20;

// A file that will not open leaves the 0 set here, and one that holds no number makes the
// extraction store 0.
std::int64_t NumberIn(const char* file) {
    std::int64_t number = 0;
    std::ifstream(file) >> number;
    return number;
}

}  // namespace

Hardware Hardware::Detect() {
    // Zeroed first, so its names read as empty text if uname fails.
    utsname system{};
    uname(&system);
    return {
        .processors = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .processorMegahertz =
            static_cast<int>(NumberIn("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") / 1000),
        .operatingSystem = std::string(system.sysname) + " " + system.release,
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / Megabyte),
        .graphicsMegabytes = static_cast<int>(NumberIn("/sys/class/drm/card0/device/mem_info_vram_total") / Megabyte),
    };
}

}  // namespace engine
