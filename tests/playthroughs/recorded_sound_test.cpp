/*
 * Plays 150 frames of the main menu twice, once with nothing stored and once with three groups
 * muted, and reads back the sound file that each session leaves behind. The header is checked at
 * fixed offsets first, then the samples, whose loudest value tells the two runs apart. The file is
 * read only after the session has ended.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <ranges>

#include "app/game.h"
#include "engine/core/resources.h"
#include "support/bench.h"
#include "support/temp_folder.h"

namespace {

using Stored = std::vector<std::pair<std::string, std::string>>;

template <typename Number>
Number At(const std::string& bytes, std::size_t offset) {
    // Copying avoids a misaligned read, since offsets 46 and 54 are not multiples of four. The
    // caller must make sure that the bytes are there.
    Number value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

TEST(RecordedSound, IsTheWholeMixOfTheRunInAWavFileThatOthersCanRead) {
    constexpr int Frames = 150;
    // 12 bytes of RIFF header, 26 of fmt chunk, 12 of fact chunk and 8 of data header make 58.
    constexpr std::size_t DataStart = 58;
    const support::TempFolder folder;
    const Stored allMuted = {{"kuzgroupmutedFX", "1"}, {"kuzgroupmutedVOICE", "1"}, {"kuzgroupmutedMUSIC", "1"}};
    for (const Stored& stored : {Stored{}, allMuted}) {
        SCOPED_TRACE(stored.empty() ? "with sound" : "muted");
        playtest::SessionOptions options{.engine = app::DefaultOptions(), .stored = stored};
        options.soundFile = (folder / "run.wav").string();
        app::SetFirstScene(options.engine, "MainMenu");
        support::TestSession session(options);
        session.Start(app::RegisterGame());
        for (int frame = 0; frame < Frames; ++frame) session.Step();
        session.End();

        const std::string bytes = ReadWholeFile(options.soundFile).value();
        // Stops here on a short file, because the reads below use fixed offsets and the maximum of
        // no samples is undefined.
        ASSERT_GT(bytes.size(), DataStart);
        EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 8) + bytes.substr(38, 4) + bytes.substr(50, 4),
                  "RIFFWAVEfmt factdata");
        EXPECT_EQ(At<std::uint32_t>(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(At<std::uint16_t>(bytes, 20), 3);  // floats
        EXPECT_EQ(At<std::uint16_t>(bytes, 22), 2);
        const std::uint32_t rate = At<std::uint32_t>(bytes, 24);
        const std::uint32_t frames = At<std::uint32_t>(bytes, 46);
        EXPECT_EQ(At<std::uint32_t>(bytes, 54), bytes.size() - DataStart);
        EXPECT_EQ(frames * 8, bytes.size() - DataStart);
        // 150 frames at 60 a second are 2.5 seconds, so a rate of 48000 would need 120000 sample
        // frames of two floats each.
        EXPECT_EQ(frames, rate * Frames / 60);

        std::vector<float> samples((bytes.size() - DataStart) / sizeof(float));
        std::memcpy(samples.data(), bytes.data() + DataStart, samples.size() * sizeof(float));
        const float loudest = std::ranges::max(samples | std::views::transform([](float s) { return std::abs(s); }));
        if (stored.empty()) {
            EXPECT_GT(loudest, 0.01f);  // the menu's tune
        } else {
            EXPECT_EQ(loudest, 0);
        }
    }
}

}  // namespace
