// The audio groups, and what the project settings say of each.
#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/schema.h"

/// The value is the group's index in the settings.
enum class StreamGroup { FX, VOICE, MUSIC };

namespace KUZ::Audio {

/// A stored volume as it may be used: within 0 to 1, and full where the store holds no number at all.
inline float StoredVolume(float stored) {
    return stored >= 0 ? std::min(stored, 1.0f) : stored < 0 ? 0 : 1;
}

struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    static void Describe(engine::Schema& schema) {
        schema.Field("isMusicLike", &AudioGroupSettings::isMusicLike);
        schema.Field("isSoloGroup", &AudioGroupSettings::isSoloGroup);
        schema.Field("volume_multiplier", &AudioGroupSettings::volume_multiplier);
    }

    static std::string GetDefaultNameGroup(int index) {
        if (index < FX || index > MUSIC) return "Id " + std::to_string(index);
        return engine::EnumName(static_cast<StreamGroup>(index));
    }

    /// Plays on through scene changes.
    bool isMusicLike = false;
    /// A new sound stops the group's others.
    bool isSoloGroup = false;
    float volume_multiplier = 1;
};

}  // namespace KUZ::Audio
