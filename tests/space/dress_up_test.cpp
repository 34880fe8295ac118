/*
 * Checks that the characters of the dress-up scene put on what they are given, keep it over a
 * restart and refuse what does not belong. Outfits turns the state of the scene into a flat list
 * of names, which can be compared between two games that share a data folder or counted for empty
 * places.
 */
#include "engine/application.h"
#include "playtest/child/child.h"
#include "space/dress_up/dress_up_game.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using namespace playtest;

/// The names of what everybody wears, with "-" for nothing.
std::vector<std::string> Outfits() {
    std::vector<std::string> names;
    for (const auto& character : FindComponents<EntityPlayer>()) {
        for (const auto& part : EnumEntries<EntityPart>()) {
            const auto item = character->ParamsOf(part.value).currentEntityPart;
            names.push_back(item ? item->Owner().name : "-");
        }
    }
    return names;
}

TEST(DressUp, TheChildDressesTheFamilyWhoWearTheSameAfterARestart) {
    const support::TempFolder folder;
    std::vector<std::string> worn;
    {
        // The braces end this game before the next one opens the same folder. The second game has
        // another seed, so equal outfits have to come from what was stored.
        support::Game game({.scene = "DressUp", .dataFolder = folder.Path()});
        game.AddPlayer(Child());
        ASSERT_TRUE(game.RunUntil([] { return std::ranges::count(Outfits(), "-") == 0; }, 150));
        worn = Outfits();
    }
    support::Game again({.scene = "DressUp", .seed = 2, .dataFolder = folder.Path()});
    again.RunFor(1);
    EXPECT_EQ(Outfits(), worn);

    // New boots take the place of the old.
    again.AddPlayer(Child());
    again.RunFor(22);
    const auto tavi = FindComponent<EntityPlayer>();
    EXPECT_EQ(tavi->paramLeg.currentEntityPart, tavi->WantedEntity_leg);
    // One child at the foot position means the old boots no longer hang there under the new ones.
    EXPECT_EQ(tavi->paramLeg.curParentPosition2->ChildCount(), 1);
}

TEST(DressUp, AnUnwantedItemGoesBackToItsShelf) {
    support::Game game({.scene = "DressUp"});
    ASSERT_TRUE(game.RunUntil([] { return bool(FindComponent<DressUpGame>()->Wanted()); }, 10));
    const auto hat = FindComponent<EntityPlayer>()->WantedEntity_head;
    const Vec3 shelf = hat->Owner().Position();
    game.Play(Drag(ScreenPointOf(hat), ScreenPointOf(Vec3())));
    game.RunFor(1);
    EXPECT_CLOSE(hat->Owner().Position(), shelf, 0.01f);
    EXPECT_FALSE(Prefs().HasKey("tAviHead"));
}

TEST(DressUp, AStoredNameThatIsNoItemOfThatPartPutsNothingOn) {
    support::Game game({.scene = "DressUp",
                        .stored = {{"tAviHead", "Lost"}, {"tAviBody", "../Head/SpaceHat"}, {"mamaLeg", "../Item"}}});
    game.RunFor(1);
    // Any of the three stored names put on by mistake would replace a "-" and bring the count
    // below 16. One names no item at all, and another is a path that leads to a hat on the shelf
    // of a different part.
    EXPECT_EQ(std::ranges::count(Outfits(), "-"), 16);
}

}  // namespace
