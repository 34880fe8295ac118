/*
 * Tests small props by building their templates in an otherwise empty game and acting as the
 * player would: buying foods, walking up to an animal or dragging the map. Results are read from
 * component state, from shown text and from the traced sounds. Sounds and clock ticks are counted
 * over a whole test, so adding running time or another visit changes the expected numbers.
 */
#include <gmock/gmock.h>

#include "dayflow/props/shop_props.h"
#include "dayflow/props/street_props.h"
#include "engine/application.h"
#include "engine/render/screen.h"
#include "engine/ui/world_text.h"
#include "support/game.h"

namespace {

using namespace Torvane::ScenesManagment;

std::ptrdiff_t TimesHeard(const support::Game& game, const std::string& sound) {
    return std::ranges::count(game.Traced("sound"), sound);
}

TEST(ShopProps, TheListTicksOffItsOwnFoodsAndTheTillShowsItsSums) {
    support::Game game;
    const auto list = game.Build(R"(
      - {template: Prefabs/Props/BuyList, position: [0, 2]}
      - {template: Prefabs/Props/PaymentScreen, position: [0, -2]}
      - {template: Prefabs/Props/Coin10, position: [-5, -2]}
    )")
                          ->Get<BuyList>();
    std::vector<Ref<FoodStuff>> foods;
    // The size of foods serves as the index of the next slot, so item i hangs under child i. Its
    // check mark is added in the same order, which keeps marks and foods in step.
    for (const auto& food : list->CreateRandomBuyListTemplates()) {
        const auto item = Instantiate(food, list->Owner().Child(static_cast<int>(foods.size())));
        list->CheckMarks.push_back(Instantiate(LoadTemplate("Prefabs/Props/CheckMark"), item));
        foods.push_back(item->Get<FoodStuff>());
    }
    game.Step();
    for (const auto& food : foods) list->SetAsBought(food);
    game.RunFor(1.5);
    EXPECT_TRUE(list->IsAllFoodBought());
    list->SetAsNotBought(foods[2]);
    EXPECT_FALSE(list->IsAllFoodBought());
    // Tries each food template there is. Those on the list pass quietly and the others report an
    // error each, so the 13 below depends on how many templates the folder holds and has to change
    // with it.
    for (const auto& food : LoadTemplates("Prefabs/Foods")) list->SetAsNotBought(food->Get<FoodStuff>());
    EXPECT_THAT(game.TakeErrors(),
                testing::AllOf(testing::SizeIs(13), testing::Each(testing::HasSubstr("Wrong food."))));

    FindComponent<PaymentScreen>()->PaidMoney.SetValue(12);
    EXPECT_EQ(Find("right")->Get<WorldText>()->text, "12");
    game.Snap("shop_props");
}

TEST(StreetProps, EachAnswersThePlayerOrTheClock) {
    support::Game game;
    const auto player = game.Build(R"(
      - {name: Player, tag: Player, position: [0, 4], BoxVolume: {}}
      - {template: Prefabs/Props/StartledCat, position: [-4, -2]}
      - {template: Prefabs/Props/Spider, position: [0, -2]}
      - {template: Prefabs/Props/TrafficLight, position: [4, -2]}
      - {name: Canvas, Canvas: {}, children: [{template: Prefabs/Props/DialTimer, position: [0, 300], TimerUi: {TickTime: 4}}]}
    )");
    int ticks = 0;
    FindComponent<TimerUi>()->OnTick += Unowned([&] { ++ticks; });
    game.RunFor(1.5);
    game.Snap("street_props");
    // Goes to the cat, the spider and the cat again. The cat is heard once in spite of two visits,
    // so it does not startle a second time.
    for (const float x : {-4.0f, 0.0f, -4.0f}) {
        player->SetPosition({x, -1.5f});
        game.RunFor(1);
    }
    EXPECT_EQ(TimesHeard(game, "Cat"), 1);
    EXPECT_EQ(TimesHeard(game, "Spider"), 1);
    // About 4.5 seconds have run in all: 1.5 before the walk and 3 during it. With a tick every 4
    // seconds that makes one, the next being due at 8.
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(Find("red"));
    EXPECT_TRUE(game.RunUntil([] { return bool(Find("green")); }, 3));

    const auto again = game.Build("[{template: Prefabs/Props/Spider}]");
    game.Step();
    // A spider built after the first one was met removes itself within a step, which leaves the
    // reference empty.
    EXPECT_FALSE(again);
}

TEST(CameraObserve, TheMapFollowsADragAndStopsAtItsEdge) {
    support::Game game({.scene = "GameMap"});
    game.RunFor(2.5);
    const auto camera = Camera::Main();
    const Vec2 middle = Screen::Size() / 2;
    const Vec2 grip(Screen::Size().x - 10, middle.y);
    // Each drag pulls nearly the full width of the screen to the left, and three of them push the
    // view against the right edge. A drag must not count as a tap on a place, so the map is still
    // the active scene.
    for (int drag = 0; drag < 3; ++drag) game.Play(playtest::Drag(grip, {10, middle.y}));
    EXPECT_EQ(Stage::Active()->Name(), "GameMap");
    // The view stops with its right side 2 units short of the background's edge, however far the
    // drags would have carried it.
    EXPECT_NEAR(camera->View().max.x, Find("Backgroung")->Get<Sprite>()->WorldBounds().max.x - 2, 1e-3f);
}

}  // namespace
