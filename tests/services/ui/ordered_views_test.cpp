/*
 * Checks which of several competing views is visible, and how turning and resizing the screen are
 * handled. Test views write what they are told into one string, which Add and Remove return and
 * empty, so each expected text holds the effects of a single call. Scene objects and fullscreen
 * ads go through the same manager.
 */
#include "services/ui/ordered_views.h"

#include <gmock/gmock.h>

#include "services/platform/ads_interop.h"
#include "services/ui/screen_services.h"
#include "support/game.h"

namespace KUZ {
namespace {

using Views = OrderedViewsManager;

/// Writes "+name" or "-name" when it is told to show or hide. Views of one name are equal.
struct NamedView final : IOrderedView {
    NamedView(std::string name, std::string& told) : name(std::move(name)), told(told) {}

    void OnVisibilityChanged(bool visible) override {
        // Throws before writing, so this view leaves no trace in the string.
        if (name == "broken") throw std::runtime_error("broken");
        told += (visible ? "+" : "-") + name;
    }
    bool Equals(const IOrderedView& other) const override {
        const auto* named = dynamic_cast<const NamedView*>(&other);
        return named && named->name == name;
    }

    std::string name;
    std::string& told;
};

struct OrderedViews : testing::Test {
    std::string Add(const char* name, int order) {
        Views::AddView(std::make_shared<NamedView>(name, told), order);
        return Told();
    }
    std::string Remove(const char* name) {
        // A new object is enough to remove the old one, since views are matched by Equals, here by
        // name.
        Views::RemoveView(std::make_shared<NamedView>(name, told));
        return Told();
    }
    std::string Told() { return std::exchange(told, {}); }

    std::string told;
    support::Game game;
};

TEST_F(OrderedViews, OnlyTheHighestOrderShows) {
    EXPECT_EQ(Add("a", -5), "+a");
    EXPECT_EQ(Add("b", -1), "+b-a");
    EXPECT_EQ(Views::last()->order, 1);
    // Order 0 puts a view on top: c goes above b, which has 1. Adding d with 2 then shows both, as
    // c and d share the highest order.
    EXPECT_EQ(Add("c", 0), "+c-b");
    EXPECT_EQ(Add("c", 0), "");
    EXPECT_EQ(Add("d", 2), "+d+c-b");
    EXPECT_EQ(Add("e", -9), "-e");
    // Here a is already listed, and adding it moves it to the top without a second entry: the
    // first Remove brings d back, the second does nothing.
    EXPECT_EQ(Add("a", 0), "+a-d-c");
    EXPECT_EQ(Remove("c"), "");
    EXPECT_EQ(Remove("a"), "+d-b");
    EXPECT_EQ(Remove("a"), "");

    AdsInterop::SetFullscreenAdVisible(true);
    // An ad hides the top view as well. When it ends, d is shown and the others are told to hide
    // once more.
    EXPECT_EQ(Told(), "-d-b-e");
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(Told(), "+d-b-e");
}

TEST_F(OrderedViews, AViewThatThrowsIsDropped) {
    Add("a", 0);
    // The error does not reach the caller. The view is dropped, the one below is shown again, and
    // a single error is reported.
    EXPECT_EQ(Add("broken", 0), "+a");
    EXPECT_EQ(Views::last(), Views::first());
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Ordered View")));
}

TEST_F(OrderedViews, ASceneObjectHidesWhileCoveredAndLeavesWhenTheGameSwitchesItOff) {
    Add("cover", 9);
    const auto object = game.Build("- {name: Link, OrderedSceneObject: {order: 5}}");
    EXPECT_FALSE(object->IsActiveSelf());
    Remove("cover");
    EXPECT_TRUE(object->IsActiveSelf());

    Add("peer", 5);  // tells the object to show again, which changes nothing
    Remove("peer");
    // Unlike being hidden by a cover, being switched off from outside takes the object off the
    // list.
    object->SetActive(false);
    EXPECT_EQ(Views::last(), nullptr);
}

TEST(ScreenServices, OnlyADeviceThatCanTurnReportsTurns) {
    support::Game game;
    int turns = 0;
    const Callback<> count = Unowned([&] { ++turns; });
    OrientationMonitor::OnOrientationChanged += count;
    EXPECT_FALSE(OrientationMonitor::agent());

    Device::Facts().autoRotations.push_back(Orientation::Portrait);
    OrientationMonitor::OnOrientationChanged += count;
    for (const auto orientation : {Orientation::LandscapeRight, Orientation::Portrait}) {
        Device::Facts().orientation = orientation;
        game.RunFor(0.1);
    }
    // The callback was added twice, yet it has counted one turn.
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
}

TEST(ScreenServices, AResolutionOfAnotherShapeIsRefused) {
    support::Game game;
    const Utility::ScreenResolution resolution{1280, 720, 2};
    // The third value multiplies both sides, 1280 * 2 and 720 * 2, and false puts the shorter side
    // first.
    EXPECT_EQ(resolution.ToString(false), "(1440x2560)");
    EXPECT_FALSE(resolution.SetScreen(1, true, true));
    EXPECT_TRUE(resolution.SetScreen(0.6f, false, true));
}

}  // namespace
}  // namespace KUZ
