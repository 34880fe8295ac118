// Running out of memory: in reading a file, in decoding pictures on other threads, and in ending a run. This program
// counts what it allocates, so that memory can run out at a chosen moment; no other tests share the program.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pthread.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/application.h"
#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "support/bench.h"
#include "support/temp_folder.h"

namespace {

/// Bytes that may still be allocated; below 0, any number.
std::atomic<std::ptrdiff_t> allowance{-1};

/// Lets `bytes` more be allocated. The allocation that goes past them fails, and after it memory is plentiful again, so
/// that what the failure is answered with can be made.
class Allowance {
public:
    explicit Allowance(std::ptrdiff_t bytes) { allowance = bytes; }
    Allowance(const Allowance&) = delete;
    Allowance& operator=(const Allowance&) = delete;
    ~Allowance() { allowance = -1; }
};

/// While set, every allocation fails, as when the system has nothing more to give.
std::atomic<bool> exhausted{false};

/// Lasts from `RunOutOfMemory` to the end of the run, which it is the first state to leave.
struct Exhaustion {
    ~Exhaustion() { exhausted = false; }
};
engine::RunState<Exhaustion> exhaustion;

void RunOutOfMemory() {
    *exhaustion;
    exhausted = true;
}

/// No thread can be started while this lives: each would need a stack larger than the address space.
class NoRoomForThreads {
public:
    NoRoomForThreads() {
        pthread_getattr_default_np(&_saved);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 47);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    NoRoomForThreads(const NoRoomForThreads&) = delete;
    NoRoomForThreads& operator=(const NoRoomForThreads&) = delete;
    ~NoRoomForThreads() {
        pthread_setattr_default_np(&_saved);
        pthread_attr_destroy(&_saved);
    }

private:
    pthread_attr_t _saved;
};

}  // namespace

void* operator new(std::size_t size) {
    const auto wanted = static_cast<std::ptrdiff_t>(size);
    if (exhausted) throw std::bad_alloc();
    if (allowance.load() >= 0 && allowance.fetch_sub(wanted) < wanted) {
        allowance = -1;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// The library's temporary buffers come from this one, and go back through the sized delete below.
void* operator new(std::size_t size, const std::nothrow_t& /*nothrow*/) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

TEST(OutOfMemory, EveryReaderNamesTheFileItWasReading) {
    const support::TempFolder folder;
    const std::string text = (folder / "large.yaml").string();
    std::string yaml;
    for (int i = 0; i < 20'000; ++i) yaml += "- a line of the list that runs on and on\n";
    WriteFile(text, yaml);
    const std::string picture = (folder / "large.png").string();
    ASSERT_TRUE(Bitmap(512, 512, Color::Hex(0x7CC7B6)).SavePng(picture));

    const std::pair<std::string, std::function<void()>> readers[] = {
        {text, [&] { Data::Load(text); }},         {text, [&] { Data::Parse(yaml, text); }},
        {text, [&] { ReadWholeFile(text); }},      {text, [&] { ReadFile(text); }},
        {picture, [&] { Bitmap::Load(picture); }},
    };
    for (const auto& [file, read] : readers) {
        const Allowance allowance(64 << 10);
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(
                              testing::StrEq(file + ": there is not enough memory to read it")))
            << file;
    }
}

// A store that the memory cannot hold is no proof of damage: it is left as it is, and the game plays on without saving.
TEST(OutOfMemory, AStoreTooLargeForTheMemoryIsLeftAlone) {
    const support::TempFolder folder;
    const auto file = folder / "store";
    Store written(file);
    for (int i = 0; i < 30'000; ++i) written.SetInt(fmt::format("k{}", i), 1);
    ASSERT_TRUE(written.Save());
    const auto size = static_cast<std::ptrdiff_t>(std::filesystem::file_size(file));

    // Memory runs out as the file is read, and then as its entries are.
    for (const std::ptrdiff_t allowed : {size / 2, size * 5}) {
        std::optional<Store> store;
        {
            const Allowance allowance(allowed);
            store.emplace(file);
        }
        EXPECT_TRUE(store->IsLeftAlone()) << allowed;
        EXPECT_THAT(store->Problem(), testing::HasSubstr(file.string() + ": there is not enough memory to read it"));
        store->SetInt("k0", 2);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(Store(file).GetInt("k29999"), 1);
    }
}

class Pictures : public testing::Test {
protected:
    Pictures() {
        for (int i = 0; i < 4; ++i) {
            const std::string file = (folder / fmt::format("picture_{}.png", i)).string();
            EXPECT_TRUE(Bitmap(512, 512, Color::Hex(0x7CC7B6)).SavePng(file));
            textures.push_back(Texture::FromFile(file, 512, 512, true));
            uses.push_back({textures.back().get(), 1});
        }
        // Opening the graphics device starts threads of its own.
        Window::Device();
    }

    /// Whether all of them are on the device, so that preloading them again decodes nothing.
    bool AreLoaded() {
        try {
            const Allowance allowance(64 << 10);
            Texture::Preload(uses);
            return true;
        } catch (const ContentError&) {
            return false;
        }
    }

    support::Bench bench;
    const support::TempFolder folder;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Texture::Use> uses;
};

// The first error of a decoding thread is thrown on the one that draws, which ends the game as any fault of its
// content does; the other threads take no more pictures.
TEST_F(Pictures, AnErrorInDecodingOneReachesTheThreadThatDraws) {
    ASSERT_FALSE(AreLoaded());
    {
        const Allowance allowance(64 << 10);
        EXPECT_THAT([&] { Texture::Preload(uses); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith(folder.Path().string()),
                                       testing::EndsWith(".png: there is not enough memory to read it"))));
    }
    Texture::Preload(uses);
    EXPECT_TRUE(AreLoaded());
}

TEST_F(Pictures, WhereNoThreadCanBeStartedTheDrawingThreadDecodesThem) {
    {
        const NoRoomForThreads noRoom;
        ASSERT_THROW(std::jthread([] {}), std::system_error);
        Texture::Preload(uses);
    }
    EXPECT_TRUE(AreLoaded());
}

// Memory that runs out as the game ends loses none of the progress, which is saved before anything else of the ending,
// and nothing thrown there leaves it.
TEST(OutOfMemory, EndingARunSavesFirstAndLetsNothingEscape) {
#if __has_feature(address_sanitizer)
    // What the ending cannot destroy for want of memory is left for the process to free as it ends.
    const __lsan::ScopedDisabler leftToTheEnd;
#endif
    support::Bench bench;
    const auto file = std::filesystem::path(Application::DataFolder()) / "store";
    Prefs().SetInt("coins", 7);
    Application::Quitting += &RunOutOfMemory;
    bench.End();
    const Store stored(file);
    EXPECT_EQ(stored.Problem(), "");
    EXPECT_EQ(stored.GetInt("coins"), 7);
}

}  // namespace
}  // namespace engine
