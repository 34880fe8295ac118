// A running engine for a test.
#pragma once

#include <gtest/gtest.h>

#include "playtest/driver/hand.h"
#include "playtest/driver/session.h"

namespace support {

/// A session over the shipped content and `tests/content`. A logged error that the test has not taken fails it.
class TestSession : public playtest::Session {
public:
    explicit TestSession(playtest::SessionOptions options = {});
    ~TestSession() override;

    /// Adds objects, written as in a scene file, to the active scene and returns the first.
    Ref<SceneObject> Build(std::string_view yaml);

    /// Writes `name`.png into the folder that the environment variable BLUVO_TEST_SHOTS names, if it names one.
    void Snap(const std::string& name);
};

/// The engine alone, started in a scene that holds only "Main Camera". Register the types that the test needs.
class Bench : public TestSession {
public:
    explicit Bench(playtest::SessionOptions options = {}) : TestSession(std::move(options)) { Start("Blank"); }
};

}  // namespace support

namespace engine {

void PrintTo(const Vec2& v, std::ostream* out);
void PrintTo(const Vec3& v, std::ostream* out);

}  // namespace engine

#define EXPECT_CLOSE(actual, expected, tolerance) \
    EXPECT_LE(Distance(Vec3(actual), Vec3(expected)), tolerance) << "it is " << testing::PrintToString(actual)
