// Reading a file that the memory cannot hold. This program counts what it allocates, so that memory can run out at a
// chosen moment; no other tests share the program.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "engine/core/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/store.h"
#include "engine/render/bitmap.h"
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

}  // namespace

void* operator new(std::size_t size) {
    const auto wanted = static_cast<std::ptrdiff_t>(size);
    if (allowance.load() >= 0 && allowance.fetch_sub(wanted) < wanted) {
        allowance = -1;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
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

}  // namespace
}  // namespace engine
