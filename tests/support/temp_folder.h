#pragma once

#include "playtest/driver/temporary_folder.h"

namespace support {

/// A new, empty folder that is removed with everything in it.
class TempFolder : public playtest::TemporaryFolder {
public:
    TempFolder() : TemporaryFolder("bluvo-test") {}
};

}  // namespace support
