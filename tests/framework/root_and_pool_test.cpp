/*
 * Checks objects that outlive a single scene or are shared by name: the game manager, its rule of
 * one instance, and the object pools. The tests watch scene loads, duplicates and destroyed
 * objects through references, which turn false once their object is gone.
 */
#include <gmock/gmock.h>

#include "framework/root/game_manager.h"
#include "framework/scene/object_pool.h"
#include "support/game.h"

namespace {

using namespace Torvane;
using testing::ElementsAre;

TEST(GameManager, TellsTheSceneFlowOfEverySceneOnceAndOfRealChangesOnly) {
    std::vector<std::string> heard;
    support::Bench bench;
    // Makes a listener that records its own word; `what` is copied into it, while all listeners
    // share the one list.
    const auto note = [&](const char* what) { return Unowned([&heard, what] { heard.emplace_back(what); }); };
    GameManager::SetSceneFlow(Unowned([&](const std::string& scene) { heard.push_back(scene); }));
    const auto root = GameManager::Instance();
    root->ApplicationLostFocus += note("unfocused");
    root->ApplicationPause += note("paused");
    root->ApplicationUnPause += note("resumed");
    root->ApplicationQuit += note("quit");
    bench.Step();
    Stage::Load("Blank");
    bench.RunFor(0.1);
    bench.Engine().SetFocused(false);
    bench.Engine().SetPaused(true);
    bench.Engine().SetPaused(false);
    bench.End();
    // The first "Blank" is the scene the bench starts in, the second the one loaded here. Each
    // change of focus or pause is told once.
    EXPECT_THAT(heard, ElementsAre("Blank", "Blank", "unfocused", "paused", "resumed", "quit"));
}

TEST(SceneSingleton, ASecondOneTakesItsObjectWithIt) {
    support::Bench bench;
    const auto first = GameManager::Instance();
    const auto impostor = CreateObject("impostor");
    impostor->Add<GameManager>();
    // The whole object is gone as soon as `Add` returns, not just the second component.
    EXPECT_FALSE(impostor);
    EXPECT_EQ(GameManager::Instance(), first);
    first->Owner().DestroyImmediate();
    // Asking for the instance after the first was destroyed makes a new one on an object of its
    // own.
    EXPECT_EQ(GameManager::Instance()->Owner().name, "GameManager");
}

TEST(ObjectPool, ReusesGrowsAndShrinks) {
    support::Game game;
    EXPECT_EQ(PoolManager::GetPoolByName("balls"), nullptr);
    game.Build(R"(
- {name: ball}
- name: manager
  PoolManager: {poolType: Global, pools: [{name: balls, objectToPool: ball, poolSize: 2}]}
)");
    // The pool starts with two objects. The third request finds both in use and makes it grow.
    Pool& pool = *PoolManager::GetPoolByName("balls");
    const auto first = pool.GetPooledObject(true);
    EXPECT_EQ(pool.GetPooledObject({1, 2}, true)->Position(), Vec3(1, 2));
    const auto third = pool.GetPooledObject(true);
    pool.willGrow = false;
    EXPECT_FALSE(pool.GetPooledObject());
    first->SetActive(false);
    // Being inactive is what marks an object as free, so the one just switched off is handed out
    // again even though growing is forbidden.
    EXPECT_EQ(pool.GetPooledObject(), first);

    // Drops what exceeds the configured size: the third object goes, while the first two survive
    // the scene change under their parent.
    pool.ReloadPool();
    Stage::Load("Blank");
    game.RunFor(0.1);
    EXPECT_FALSE(third);
    EXPECT_EQ(first->Parent()->ChildCount(), 2);

    // A pool without a prototype is still returned, but it hands out nothing and leaves one error
    // with its name.
    EXPECT_FALSE(PoolManager::AddNewPool("empty", nullptr, 3).GetPooledObject());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("\"empty\"")));
}

TEST(ObjectPool, TheCacheKeepsARunningMean) {
    support::Bench bench;
    PoolCache cache("balls", 10);
    cache.UpdateSize(14);
    cache.UpdateSize(5);
    // Earlier sizes keep their weight: after 10, 14 and 5 the result is 9 and not simply the last
    // value.
    EXPECT_EQ(cache.poolSize, 9);
}

}  // namespace
