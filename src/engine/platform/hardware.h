// What the machine is made of, for the developer's panel.
#pragma once

#include <string>

namespace engine {

/// What the system does not tell stays 0.
struct Hardware {
    static Hardware Detect();

    int processors = 0;
    int processorMegahertz = 0;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
};

}  // namespace engine
