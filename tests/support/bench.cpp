/*
 * Sets up and tears down the engine session behind a test, and turns errors still logged at its
 * end into test failures. The constructor adjusts the options before the base session sees them.
 */
#include "support/bench.h"

#include "engine/scene/builder.h"

namespace support {
namespace {

playtest::SessionOptions WithTestContent(playtest::SessionOptions options) {
    if (options.engine.assetFolder.empty()) options.engine.assetFolder = FindAssetFolder({});
    // Goes in at the front, so the test content comes before the entries that the caller passed,
    // which keep their own order.
    options.engine.extraContent.insert(options.engine.extraContent.begin(),
                                       options.engine.assetFolder + "/test_content");
    return options;
}

}  // namespace

TestSession::TestSession(playtest::SessionOptions options) : Session(WithTestContent(std::move(options))) {
    Log::SetTerminal(std::getenv("BLUVO_TEST_LOG") ? Log::Terminal::Verbose : Log::Terminal::Silent);
}

TestSession::~TestSession() {
    // Ending comes first, so that errors logged while the session shuts down are still in the list
    // read below.
    End();
    // Caps the report: of 40 errors, the first five are shown.
    constexpr std::size_t Shown = 5;
    for (std::size_t i = 0; i < std::min(Errors().size(), Shown); ++i) ADD_FAILURE() << "logged: " << Errors()[i];
}

Ref<SceneObject> TestSession::Build(std::string_view yaml) {
    return BuildObjects(Data::Parse(yaml, "test.yaml"));
}

void TestSession::Snap(const std::string& name) {
    if (const char* folder = std::getenv("BLUVO_TEST_SHOTS")) Screenshot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace support

void engine::PrintTo(const Vec2& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ")";
}

void engine::PrintTo(const Vec3& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

#if __has_feature(address_sanitizer)
/// Libraries stay loaded: once the graphics driver is unloaded, all that its globals held would count as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
