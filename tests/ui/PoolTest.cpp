// The three reuse stores: scene-object pools under the PoolManager, the per-type store of
// plain objects and the quick list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiEngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "ui/ObjectPool.h"
#include "ui/PoolManager.h"
#include "ui/QuickList.h"

namespace zorbel {
namespace {

class PoolTest : public test::UiEngineFixture {
protected:
    // A scene with the pool root, and the manager started on it.
    PoolManager* Boot() {
        world->RegisterScene("Pools", [](engine::Scene& scene) {
            scene.CreateObject("PoolManager")->AddComponent<PoolManager>();
        });
        // An empty scene to change to, for the test that checks what a scene change takes with it.
        world->RegisterScene("Other", [](engine::Scene&) {});
        EXPECT_TRUE(world->LoadScene("Pools"));
        auto* manager = world->FindObjectOfType<PoolManager>();
        // No frame is stepped here, so Init is called directly. The tests rely on the controllers
        // being there as soon as Boot returns.
        manager->Init();
        return manager;
    }
    // The objects belong to the world; the vector only holds plain pointers to them. Those
    // pointers must not be followed once a pool has destroyed an object and a frame has passed.
    std::vector<engine::GameObject*> Make(int count) {
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(world->CreateObject("Coin" + std::to_string(i)));
        return made;
    }
};

TEST_F(PoolTest, TheManagerMakesItsControllersUnderThePoolRoot) {
    PoolManager* manager = Boot();
    ASSERT_NE(manager->UIControler(), nullptr);
    EXPECT_NE(world->Find("PoolManager/Model"), nullptr);
    EXPECT_NE(world->Find("PoolManager/Effect"), nullptr);
    EXPECT_NE(world->Find("PoolManager/UI"), nullptr);
    // The first request for a name makes its pool and later ones return the same pool. An empty
    // name gives null instead of a pool.
    SceneObjectPool* coins = manager->UIControler()->GetPool("FlyCoin");
    EXPECT_EQ(manager->UIControler()->GetPool("FlyCoin"), coins);
    EXPECT_EQ(manager->UIControler()->GetPool(""), nullptr);
    EXPECT_EQ(coins->Size(), PoolManager::SceneObjectPoolSize);
}

TEST_F(PoolTest, WithoutThePoolRootNothingIsMade) {
    world->RegisterScene("Bare", [](engine::Scene& scene) {
        // The component sits on an object with another name. The root is looked up by the name
        // "PoolManager", so Init finds none, logs an error and leaves the controllers null.
        scene.CreateObject("Elsewhere")->AddComponent<PoolManager>();
    });
    ASSERT_TRUE(world->LoadScene("Bare"));
    auto* manager = world->FindObjectOfType<PoolManager>();
    manager->Init();
    EXPECT_EQ(manager->UIControler(), nullptr);
    EXPECT_TRUE(LoggedError("PoolManager"));
}

TEST_F(PoolTest, RecycledObjectsWaitInactiveAndComeBackOldestFirst) {
    SceneObjectPool* pool = Boot()->UIControler()->GetPool("FlyCoin");
    const auto coins = Make(2);
    pool->Recycle(coins[0]);
    pool->Recycle(coins[1]);
    for (auto* coin : coins) {
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_EQ(coin->parent(), pool->Root());
    }
    EXPECT_EQ(pool->Root()->parent(), world->Find("PoolManager/UI"));
    engine::GameObject* again = pool->Get();
    EXPECT_EQ(again, coins[0]);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(pool->Get(), coins[1]);
    // An empty pool returns null and does not make an object, so the caller has to create one.
    EXPECT_EQ(pool->Get(), nullptr);
}

TEST_F(PoolTest, APoolKeepsOneMoreThanItsSizeAndDestroysTheRest) {
    SceneObjectPool* pool = Boot()->UIControler()->GetPool("FlyCoin");
    const auto coins = Make(12);
    for (auto* coin : coins) pool->Recycle(coin);
    EXPECT_EQ(pool->StoredCount(), 11u);
    // Coins 0 to 10 fill the eleven places, so the twelfth, coins[11], is turned away. No frame
    // has run since, so it is only marked for destruction and can still be read through its
    // pointer.
    EXPECT_TRUE(coins[11]->IsDestroying());
    EXPECT_FALSE(coins[10]->IsDestroying());
}

TEST_F(PoolTest, ReleasingEmptiesAndTheSceneChangeTakesEverything) {
    PoolManager* manager = Boot();
    SceneObjectPoolCtrl* ui = manager->UIControler();
    SceneObjectPool* pool = ui->GetPool("FlyCoin");
    const auto coins = Make(3);
    for (auto* coin : coins) pool->Recycle(coin);
    // A Ref reads as false once its object is destroyed, so it can be tested after the release,
    // where a plain pointer could not.
    engine::Ref<engine::GameObject> kept = coins[0];
    engine::Ref<engine::GameObject> root = pool->Root();

    ui->ReleasePool(pool);  // stays registered, empty
    world->Step(0.0f);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(root);
    EXPECT_EQ(ui->GetPool("FlyCoin"), pool);
    EXPECT_EQ(pool->Get(), nullptr);

    // Recycling into the released pool gives it a root again, and this new root is the one
    // followed through the scene change.
    pool->Recycle(Make(1)[0]);
    engine::Ref<engine::GameObject> waiting = pool->Root();
    // The pools hang under the manager's object, which goes with its scene. For that reason only
    // the Ref and the world are used from here on.
    ASSERT_TRUE(world->LoadScene("Other"));
    world->Step(0.0f);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(world->Find("PoolManager"), nullptr);
}

struct Record {
    int value = 0;
};

TEST_F(PoolTest, ThePerTypeStoreHandsOutTheLastReturnedAsItWas) {
    // The store is shared by everything that uses the type and outlives a single test, so it is
    // emptied first to make the counts below exact.
    Core::ObjectPool::ReleaseAll<Record>();
    auto a = Core::ObjectPool::Take<Record>();
    auto b = Core::ObjectPool::Take<Record>();
    a->value = 1;
    b->value = 2;
    // The address is noted before b is moved into the store, because b is null afterwards.
    Record* second = b.get();
    Core::ObjectPool::Return(std::move(a));
    Core::ObjectPool::Return(std::move(b));
    Core::ObjectPool::Return(std::unique_ptr<Record>());  // nothing
    EXPECT_EQ(Core::ObjectPool::StoredCount<Record>(), 2u);
    auto taken = Core::ObjectPool::Take<Record>();
    EXPECT_EQ(taken.get(), second);
    EXPECT_EQ(taken->value, 2);  // not reset
    Core::ObjectPool::ReleaseAll<Record>();
    EXPECT_EQ(Core::ObjectPool::StoredCount<Record>(), 0u);
    EXPECT_EQ(Core::ObjectPool::Take<Record>()->value, 0);

    // Lists are treated differently from plain records: the 7 pushed here must be gone at the next
    // take, whereas the record above kept its value.
    auto list = Core::ObjectPool::TakeListInt();
    list->push_back(7);
    Core::ObjectPool::Return(std::move(list));
    EXPECT_TRUE(Core::ObjectPool::TakeListInt()->empty());  // emptied for the next user
}

// The capacities fit doubling with a floor of 32. The ninth item takes 8 to 32 because 16 is under
// the floor, the 33rd takes 32 to 64, and an Add at capacity 0 gives 32.
TEST(QuickListTest, GrowsTrimsAndRemoves) {
    QuickList<int> list;
    EXPECT_EQ(list.Capacity(), 8);
    for (int i = 0; i < 9; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 9; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list[32], 32);

    QuickList<int> three;
    for (int v : {5, 7, 5}) three.Add(v);
    three.Remove(5);  // the first only
    EXPECT_EQ(three.Count(), 2);
    EXPECT_EQ(three[0], 7);
    EXPECT_EQ(three[1], 5);
    three.Add(9);
    // ToArray also trims the buffer to the three used items. Only after that is index 3 past the
    // buffer; in the first buffer of eight places it was still inside.
    const auto array = three.ToArray();
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array[2], 9);
    three.RemoveAt(5);  // past the used ones: nothing
    EXPECT_EQ(three.Count(), 3);
    EXPECT_THROW(three.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(three[3], std::out_of_range);  // past the buffer

    QuickList<int> empty;
    EXPECT_TRUE(empty.ToArray().empty());
    EXPECT_EQ(empty.Capacity(), 0);  // dropped
    empty.Add(1);
    EXPECT_EQ(empty.Capacity(), 32);
    empty.Clear();
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Capacity(), 32);  // kept
}

}  // namespace
}  // namespace zorbel
