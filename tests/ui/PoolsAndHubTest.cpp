/*
 * These tests cover the reuse of objects and the shared event hub. Elements go from SpawnObject to
 * RecycleObject and back by name, while the generic pools do the same for plain C++ values and
 * lists. PoolObject and ModuleObject react to the argument and the time after a spawn, so those
 * tests step frames. The scene singleton and the hub keep static state, which the tests account
 * for by resetting a counter or removing a listener.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "shell/ui/ActionManager.h"
#include "shell/ui/GenericObjectPool.h"
#include "shell/ui/ObjectPool.h"
#include "shell/ui/PoolObject.h"
#include "shell/ui/SingletonMono.h"
#include "tests/ui/UiFixture.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

class PoolsAndHub : public UiFixture {};

class Probe : public ui::SingletonMono<Probe> {
public:
    // This name appears in the element's name, "(singleton) Probe", and in the warning after
    // shutdown.
    static constexpr const char* TypeName = "Probe";
    void Init() override { ++inits; }
    // Static, so it outlives each instance; the test sets it to 0 before counting.
    static inline int inits = 0;
};

}  // namespace

TEST_F(PoolsAndHub, RecycledObjectIsHandedOutAgain) {
    auto& pool = ui::ObjectPool::GetInstance();
    platform::Element* tip = pool.SpawnObject("Tip", &platform::CurrentScene().UICanvasRoot());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Name(), "Tip");
    pool.RecycleObject(tip);
    pool.RecycleObject(tip);  // twice must not hand it out twice
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(pool.PooledCount("Tip"), 1u);
    EXPECT_EQ(pool.SpawnObject("Tip"), tip);
    EXPECT_TRUE(tip->ActiveSelf());
    // The single pooled element is in use again, so this spawn has nothing to reuse.
    EXPECT_NE(pool.SpawnObject("Tip"), tip) << "the pool is empty again, so a new copy is made";
}

TEST_F(PoolsAndHub, PoolObjectRecyclesItselfAfterItsDelay) {
    auto& pool = ui::ObjectPool::GetInstance();
    platform::Element* tip = pool.SpawnObject("Tip", &platform::CurrentScene().UICanvasRoot(), {});
    ASSERT_NE(tip, nullptr);
    // The component is added to an element that is already spawned, so it missed that spawn.
    // Recycling and spawning again gives it a full cycle.
    tip->AddComponent<ui::PoolObject>();
    pool.RecycleObject(tip);
    ASSERT_EQ(pool.SpawnObject("Tip", std::any{}), tip);  // this spawn runs Init
    // Set to normal speed so that the stepped frames add up to the seconds named below.
    platform::MainLoop().Clock().SetTimeFactor(1.0);
    Frames(170);  // 2.83 s
    EXPECT_TRUE(tip->ActiveSelf());
    // 170 and 15 frames make 185, or about 3.08 s, just past the delay of 3 s.
    Frames(15);
    EXPECT_FALSE(tip->ActiveSelf()) << "recycled after 3 s";
    EXPECT_EQ(pool.PooledCount("Tip"), 1u);
}

TEST_F(PoolsAndHub, ModuleObjectIsPlacedAndStays) {
    auto& pool = ui::ObjectPool::GetInstance();
    platform::Element* tip = pool.SpawnObject("Tip", &platform::CurrentScene().UICanvasRoot(), {});
    tip->AddComponent<ui::ModuleObject>();
    pool.RecycleObject(tip);
    // Here the spawn argument carries a position, which ModuleObject applies to the element's
    // anchored position.
    ASSERT_EQ(pool.SpawnObject("Tip", std::any{platform::Vec2{120, -40}}), tip);
    EXPECT_EQ(tip->AnchoredPosition().x, 120);
    EXPECT_EQ(tip->AnchoredPosition().y, -40);
    // About 6.7 s, well past the delay after which a PoolObject would have recycled itself.
    Frames(400);
    EXPECT_TRUE(tip->ActiveSelf());
}

TEST_F(PoolsAndHub, SceneSingletonIsMadeOnceAndRefusesAfterShutdown) {
    Probe::inits = 0;
    Probe* first = Probe::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetElement().Name(), "(singleton) Probe");
    EXPECT_EQ(Probe::GetInstance(), first);

    platform::Element* extra = platform::CurrentScene().CanvasRoot().CreateChild("extra");
    // The duplicate destroys its whole element, not just the component, and does so before Init
    // runs, so inits stays at 1.
    extra->AddComponent<Probe>();
    EXPECT_TRUE(extra->IsDestroyed()) << "a second copy removes itself";
    EXPECT_EQ(Probe::inits, 1);

    // Destroying the instance counts as shutdown: later calls log a warning and return null
    // instead of making a new one.
    first->GetElement().Destroy();
    LogCapture log;
    EXPECT_EQ(Probe::GetInstance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - "
                        "returning null."),
              1);
}

TEST(GenericPools, CountsAndRefusesADoubleRelease) {
    int gets = 0;
    ui::pooling::ObjectPool<int> pool([&](int&) { ++gets; });
    int& a = pool.Get();
    int& b = pool.Get();
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(a);
    LogCapture log;
    // The refused release changes nothing: b is still out, so the active count stays at 1 and a is
    // not queued twice.
    pool.Release(a);
    EXPECT_EQ(log.Count(LogLevel::Error, "Internal error. Trying to destroy object that is already released to pool."), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(&pool.Get(), &a);
    // The callback runs on reuse as well as on creation: a, b, then a again.
    EXPECT_EQ(gets, 3);
    pool.Release(b);

    auto& list = ui::pooling::ListPool<int>::Get();
    list = {1, 2, 3};
    ui::pooling::ListPool<int>::Release(list);
    EXPECT_TRUE(ui::pooling::ListPool<int>::Get().empty()) << "a released list comes back empty";
}

TEST_F(PoolsAndHub, EventHubCallsItsListenersUntilRemoved) {
    ui::ActionManager::VideoADReward();  // nobody listens: nothing happens
    int rewards = 0;
    // The id is the only handle for removing this listener later, so it has to be kept.
    const int id = ui::ActionManager::AddVideoADRewardListener([&] { ++rewards; });
    // The step of 100 keeps the two events apart in one counter: 1 after the video events, 101
    // after this one.
    ui::ActionManager::AddGameConstReSaveListener([&] { rewards += 100; });
    ui::ActionManager::VideoADReward();
    ui::ActionManager::RemoveVideoADRewardListener(id);
    ui::ActionManager::VideoADReward();
    EXPECT_EQ(rewards, 1);
    ui::ActionManager::GameConstReSave();
    EXPECT_EQ(rewards, 101);
}
