/*
 * Drives the pooled match-3 effects (images, animator and activation animations, particle systems)
 * and the sub-animator through an Engine::App stepped by hand. A typical test builds a pool from
 * one of the fixture's factory functions, takes an effect under the board, gives it a command,
 * steps some frames, then checks the display object, the pool state or the juggler's count. Delays
 * and completion callbacks run in the juggler's pass, so the juggler has to be active before a
 * command that waits is given. Released effects rest under an inactive container that the pool
 * context points to.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/ParticleSystem.h"
#include "App/App.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxSubAnimator.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace M3GfxObjectTests {

namespace {

using namespace Norvellan::Game;
using Engine::GameObject;
using Engine::Vector3;

// "default" lasts 0.5 s, "blink" 1 s.
constexpr const char* CONTROLLER = R"({
  "states": [
    {"name": "default", "length": 0.5, "loop": false,
     "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.5, "value": [2, 2, 1]}]}]},
    {"name": "blink", "length": 1.0, "loop": false}
  ]})";

// Pools are locals of the test bodies, so they are already destroyed when TearDown runs; the
// context, the juggler and the app outlive them. Effects are never handed the context or the
// juggler, yet they use both: a release goes under the context's container, and a delayed command
// raises juggler.Count().
class M3GfxObjectTest : public ::testing::Test {
protected:
    // The container is switched off before anything is put in it, so a resting effect is inactive
    // in the hierarchy through its parent, without its own active flag having to change. The
    // context holds only a pointer to that transform, so a test that replaces the container must
    // set the pointer again.
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        app = std::make_unique<Engine::App>();
        driver = std::make_unique<Engine::SceneDriver>(*app);
        container = GameObject::Create("pool container");
        container->SetActive(false);
        context.pooledGameObjectContainer = &container->GetTransform();
        board = GameObject::Create("board");
        juggler.Activate();
    }
    // Order matters here: the juggler drops its pending work before the effects that work refers
    // to are disposed, and the driver goes before the app it was built on.
    void TearDown() override
    {
        juggler.ClearAndDeactivate();
        context.DisposeAllInstancesOfAllPools();
        driver.reset();
        app.reset();
        Engine::SceneManager::Reset();
    }

    // The scene's frame order: the frame's components, then the view juggler.
    void Step(int frames, float dt)
    {
        // Only StepFrame is given dt. Animators move on first, so the juggler's pass in the same
        // frame already sees a state that has just ended.
        for (int i = 0; i < frames; ++i) {
            app->StepFrame(dt);
            juggler.Update();
        }
    }

    // Has the shape the pools expect of a factory: it takes a parent and returns a new object
    // under it. The controller is parsed anew for each object.
    static GameObject* MakeAnimated(Engine::Transform* parent)
    {
        GameObject* object = GameObject::Create("spark", parent);
        object->AddComponent<Engine::Animator>()->SetController(Engine::AnimatorController::Parse(CONTROLLER, "spark"));
        return object;
    }
    static GameObject* MakePlain(Engine::Transform* parent) { return GameObject::Create("flash", parent); }
    // Looping keeps the emission going by itself, so when a test sees it stop, the effect's own
    // command stopped it.
    static GameObject* MakeParticles(Engine::Transform* parent)
    {
        GameObject* object = GameObject::Create("dust", parent);
        object->AddComponent<Engine::ParticleSystem>()->Settings().loop = true;
        return object;
    }

    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::SceneDriver> driver;
    M3PoolContext context;
    M3Juggler juggler;
    // Plain pointers that the fixture does not delete. The test that destroys one of these objects
    // creates new ones and assigns them here, so that later steps do not use the old.
    GameObject* container = nullptr;
    GameObject* board = nullptr;
};

// The second take asks for the container, where the released image already rests. That separates
// the two halves of a take: no move is needed, but the position and scale left by the first use
// must still be wiped.
TEST_F(M3GfxObjectTest, ATakeMovesUnderTheParentAndResetsToTheBoardPlane)
{
    M3GfxImagePool pool(&MakePlain, nullptr);
    pool.Populate(1);
    M3GfxImage* image = pool.GetInstance(&board->GetTransform());
    EXPECT_EQ(image->Display()->Parent(), &board->GetTransform());
    image->Display()->SetLocalPosition({3, 4, 5});
    image->Display()->SetLocalScale({2, 2, 2});
    image->Release();
    EXPECT_EQ(image->Display()->Parent(), &container->GetTransform());
    EXPECT_FALSE(image->Display()->GetGameObject().ActiveInHierarchy());

    // Taken again for a parent it already has: not moved, still reset.
    M3GfxImage* again = pool.GetInstance(&container->GetTransform());
    ASSERT_EQ(again, image);
    EXPECT_EQ(again->Display()->LocalPosition(), (Vector3{0, 0, 0}));
    // The reset scale is flat in z: {2, 2, 2} comes back as {1, 1, 0}, not {1, 1, 1}.
    EXPECT_EQ(again->Display()->LocalScale(), (Vector3{1, 1, 0}));
}

TEST_F(M3GfxObjectTest, AReleaseAfterItsObjectsAreGoneMovesNothingAndReportsNothing)
{
    // A scene torn down whole: its views go back to their pools after the
    // boards' objects, or the pool's container, are destroyed.
    const struct {
        const char* what;
        bool board;
    } cases[] = {{"the board destroyed", true}, {"the container destroyed", false}};
    // Each case has its own pool, because the previous case's instances were disposed together
    // with the objects they hung under.
    for (const auto& c : cases) {
        M3GfxImagePool pool(&MakePlain, nullptr);
        M3GfxImage* image = pool.GetInstance(&board->GetTransform());
        TestSupport::LogCapture log;
        Engine::Object::Destroy(c.board ? board : container);
        image->Release();
        // Moving the display to or from a destroyed transform would show up here as an error about
        // SetParent. The next check confirms that the old parent was kept.
        EXPECT_EQ(log.Count(Engine::LogType::Error, "SetParent"), 0) << c.what;
        EXPECT_EQ(image->Display()->Parent(), &board->GetTransform()) << c.what;
        // Fresh objects for the next case; the pool's resting image is disposed with it.
        context.DisposeAllInstancesOfAllPools();
        board = GameObject::Create("board");
        container = GameObject::Create("pool container");
        container->SetActive(false);
        context.pooledGameObjectContainer = &container->GetTransform();
    }
}

// Populate(2) makes both clones, so the initialiser has run twice before the first take. The takes
// that follow reuse those clones and leave the count at 2.
TEST_F(M3GfxObjectTest, CloneInitialiserRunsOnEveryNewCloneOnly)
{
    int inits = 0;
    M3GfxImagePool pool(&MakePlain, [&inits](GameObject& clone) {
        ++inits;
        clone.SetName("flash " + std::to_string(inits));
    });
    pool.Populate(2);
    M3GfxImage* image = pool.GetInstance(&board->GetTransform());
    image->Release();
    pool.GetInstance(&board->GetTransform());
    EXPECT_EQ(inits, 2);
    // The name also shows the order of the pool: the clone made last is handed out first.
    EXPECT_EQ(image->ToString(), "flash 2");
}

TEST_F(M3GfxObjectTest, DisposingOutsideThePoolWideDisposalIsIllegal)
{
    M3GfxImagePool pool(&MakePlain, nullptr);
    M3GfxImage* image = pool.GetInstance(&board->GetTransform());
    // Fetched while the image is surely alive, so the checks after the disposal need not go
    // through the image.
    GameObject* display = &image->Display()->GetGameObject();
    try {
        image->Dispose();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "illegal dispose call!");
    }
    EXPECT_FALSE(display->IsDestroyed());
    context.DisposeAllInstancesOfAllPools();
    EXPECT_TRUE(display->IsDestroyed());
    // The disposal empties the pool without closing it: the next take makes a new instance.
    EXPECT_NE(pool.GetInstance(&board->GetTransform()), nullptr);
}

// The "default" state lasts 0.5 s. Four steps of 0.1 s reach 0.4 s, so nothing is reported; two
// more reach 0.6 s, past the end by a clear margin that float rounding cannot eat. The scale then
// stays at the last key, {2, 2, 1}, although the animator is off.
TEST_F(M3GfxObjectTest, PlayOnceCallsBackWhenTheStateEndsAndStopsTheAnimator)
{
    ByAnimatorM3GfxAnimationPool pool(&MakeAnimated, nullptr);
    M3GfxAnimation* anim = pool.GetInstance(&board->GetTransform());
    auto* byAnimator = dynamic_cast<ByAnimatorM3GfxAnimation*>(anim);
    ASSERT_NE(byAnimator, nullptr);
    std::vector<M3GfxAnimation*> done;
    anim->PlayOnce([&done](M3GfxAnimation& a) { done.push_back(&a); });
    // The first pose shows at once.
    EXPECT_EQ(anim->Display()->LocalScale(), (Vector3{0, 0, 1}));
    Step(4, 0.1f);
    EXPECT_TRUE(done.empty());
    Step(2, 0.1f);
    EXPECT_EQ(done, std::vector<M3GfxAnimation*>{anim});
    EXPECT_FALSE(byAnimator->Animator()->Enabled());
    EXPECT_EQ(anim->Display()->LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(juggler.Count(), 0u);
}

// The last argument is the delay, here 0.3 s, and while it runs the juggler holds one entry.
// PlayLoop has to remove that entry, or "blink" would later break into the loop.
TEST_F(M3GfxObjectTest, ANewCommandCancelsAPendingDelayedOne)
{
    ByAnimatorM3GfxAnimationPool pool(&MakeAnimated, nullptr);
    M3GfxAnimation* anim = pool.GetInstance(&board->GetTransform());
    int delayedCalls = 0;
    anim->PlayOnce("blink", [&delayedCalls](M3GfxAnimation&) { ++delayedCalls; }, 1.0f, 0.0f, 0.3f);
    EXPECT_EQ(juggler.Count(), 1u);
    anim->PlayLoop();
    EXPECT_EQ(juggler.Count(), 0u);
    // Thirty steps make 3 s, well past the 0.3 s delay and the 1 s of "blink", so a callback that
    // had survived would have been counted.
    Step(30, 0.1f);
    EXPECT_EQ(delayedCalls, 0);
    EXPECT_TRUE(anim->Display()->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(
        "default"));
}

// Quarter seconds add up exactly in binary, so the second step lands on 0.5 s and starts "blink"
// in that very frame. Five more steps give 1.25 s, enough for its 1 s to end and the callback to
// run once.
TEST_F(M3GfxObjectTest, ADelayedCommandRunsAfterItsDelay)
{
    ByAnimatorM3GfxAnimationPool pool(&MakeAnimated, nullptr);
    M3GfxAnimation* anim = pool.GetInstance(&board->GetTransform());
    auto* animator = anim->Display()->GetGameObject().GetComponent<Engine::Animator>();
    int calls = 0;
    anim->PlayOnce("blink", [&calls](M3GfxAnimation&) { ++calls; }, 1.0f, 0.0f, 0.5f);
    Step(1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("default"));
    Step(1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("blink"));
    Step(5, 0.25f);
    EXPECT_EQ(calls, 1);
}

// With 1.35 s of duration, five steps stop at 1.25 s and the sixth reaches 1.5 s. The callback and
// the hiding fall in the same frame.
TEST_F(M3GfxObjectTest, ByActivationCallsBackAfterItsDurationAndHides)
{
    ByActivationM3GfxAnimationPool pool(&MakePlain, 1.35f, nullptr);
    M3GfxAnimation* anim = pool.GetInstance(&board->GetTransform());
    GameObject& object = anim->Display()->GetGameObject();
    int calls = 0;
    anim->PlayOnce([&calls](M3GfxAnimation&) { ++calls; });
    EXPECT_TRUE(object.ActiveSelf());
    Step(5, 0.25f); // 1.25 s
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(object.ActiveSelf());
    Step(1, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object.ActiveSelf());

    // Without a callback it stays on; GotoAndStop hides it.
    anim->PlayOnce(M3GfxAnimation::OnDone{});
    // 2.5 s is well past the duration, so an empty callback really means that no end is timed.
    Step(10, 0.25f);
    EXPECT_TRUE(object.ActiveSelf());
    anim->GotoAndStop("any");
    EXPECT_FALSE(object.ActiveSelf());
}

// The completion started by a delay that runs out during a juggler pass
// counts from the next frame: 0.5 s of delay and 1.35 s of effect take 1.85 s.
TEST_F(M3GfxObjectTest, ADelayedByActivationEndsAfterItsDelayAndItsWholeDuration)
{
    ByActivationM3GfxAnimationPool pool(&MakePlain, 1.35f, nullptr);
    M3GfxAnimation* anim = pool.GetInstance(&board->GetTransform());
    int calls = 0;
    anim->PlayOnce([&calls](M3GfxAnimation&) { ++calls; }, 0.5f);
    // The delay ends on step 2. If that frame also counted towards the effect, the sixth quarter
    // second would fall on step 7 and the callback would come too early; counted from step 3, it
    // falls on step 8.
    Step(7, 0.25f); // 1.75 s
    EXPECT_EQ(calls, 0);
    Step(1, 0.25f);
    EXPECT_EQ(calls, 1);
}

// An effect started from another's callback inside the pass waits its full
// time too.
TEST_F(M3GfxObjectTest, ACommandGivenDuringAPassCountsFromTheNextFrame)
{
    ByActivationM3GfxAnimationPool pool(&MakePlain, 0.5f, nullptr);
    M3GfxAnimation* first = pool.GetInstance(&board->GetTransform());
    M3GfxAnimation* second = pool.GetInstance(&board->GetTransform());
    std::vector<std::string> order;
    first->PlayOnce([&](M3GfxAnimation&) {
        order.push_back("first");
        second->PlayOnce([&](M3GfxAnimation&) { order.push_back("second"); });
    });
    // The first effect ends on step 2 and starts the second inside its callback. Step 3 gives the
    // second 0.25 s and step 4 gives it 0.5 s; had step 2 counted as well, "second" would already
    // appear after step 3.
    Step(2, 0.25f);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    Step(1, 0.25f);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    Step(1, 0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

// A callback that gives its own object the next command: each runs once,
// the second when its own play ends, with what it holds intact.
TEST_F(M3GfxObjectTest, ACallbackGivingItsObjectTheNextPlayRunsThatOnesCallbackOnce)
{
    ByAnimatorM3GfxAnimationPool byAnimator(&MakeAnimated, nullptr);
    ByActivationM3GfxAnimationPool byActivation(&MakePlain, 0.5f, nullptr);
    // Both kinds last 0.5 s, one through its "default" state and one through its pool's duration,
    // so the same step counts serve both.
    const struct {
        const char* name;
        M3GfxAnimation* anim;
    } cases[] = {
        {"by animator", byAnimator.GetInstance(&board->GetTransform())},
        {"by activation", byActivation.GetInstance(&board->GetTransform())},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> order;
        // Captures past the function's own buffer: held on the heap.
        const std::string first = "the first play's end";
        const std::string second = "the second play's end";
        // The string first is read only after the inner PlayOnce has replaced the object's
        // callback. If the new callback were stored over the running one, its captures would be
        // destroyed before this read.
        test.anim->PlayOnce([&order, first, second](M3GfxAnimation& anim) {
            anim.PlayOnce([&order, second](M3GfxAnimation&) { order.push_back(second); });
            order.push_back(first);
        });
        Step(3, 0.25f);
        EXPECT_EQ(order, std::vector<std::string>{first});
        // Two more seconds are four times the length of the second play, so a callback that ran
        // again would add a third entry.
        Step(8, 0.25f);
        EXPECT_EQ(order, (std::vector<std::string>{first, second}));
        EXPECT_EQ(juggler.Count(), 0u);
    }
}

// The release waits for the 0.5 s duration: after one step of 0.25 s the effect is still out, and
// after the second it is back under the container.
TEST_F(M3GfxObjectTest, PlayOnceAndReleaseGoesBackToItsPool)
{
    ByActivationM3GfxAnimationPool pool(&MakePlain, 0.5f, nullptr);
    M3GfxAnimation* anim = pool.GetInstance(&board->GetTransform());
    anim->PlayOnceAndRelease();
    Step(1, 0.25f);
    EXPECT_FALSE(anim->IsInPool());
    Step(1, 0.25f);
    EXPECT_TRUE(anim->IsInPool());
    EXPECT_EQ(anim->Display()->Parent(), &container->GetTransform());
}

// Built directly on an object, the effect has no pool to return to, so Release must leave the
// object where it is.
TEST_F(M3GfxObjectTest, AnAnimationMadeOutsideAPoolIgnoresRelease)
{
    GameObject* own = MakeAnimated(&board->GetTransform());
    ByAnimatorM3GfxAnimation anim(own);
    anim.Release();
    EXPECT_FALSE(anim.IsInPool());
    EXPECT_EQ(own->GetTransform().Parent(), &board->GetTransform());
}

// Stopping ends the emission at once, but the effect stays out of its pool for the 0.5 s given to
// the pool, which leaves living particles time to finish. When it goes back, the remaining
// particles are cleared.
TEST_F(M3GfxObjectTest, ParticleStopAndReleaseFinishesAfterTheFinalisationTime)
{
    M3GfxParticleSystemPool pool(&MakeParticles, 0.5f, nullptr);
    M3GfxParticleSystem* ps = pool.GetInstance(&board->GetTransform());
    ps->Play();
    EXPECT_TRUE(ps->ParticleSystem()->IsPlaying());
    Step(2, 0.25f);
    EXPECT_GT(ps->ParticleSystem()->ParticleCount(), 0);
    ps->StopAndRelease();
    EXPECT_FALSE(ps->ParticleSystem()->IsEmitting());
    Step(1, 0.25f);
    EXPECT_FALSE(ps->IsInPool());
    Step(1, 0.25f);
    EXPECT_TRUE(ps->IsInPool());
    EXPECT_EQ(ps->ParticleSystem()->ParticleCount(), 0);
    // The object's own flag is off, not just hidden by the inactive container, so the next user
    // has to switch it on, as Play does.
    EXPECT_FALSE(ps->Display()->GetGameObject().ActiveSelf());
}

// Unlike StopAndRelease, Reset does not wait: particles and visibility are gone before another
// frame is stepped.
TEST_F(M3GfxObjectTest, ParticleResetHidesAndClears)
{
    M3GfxParticleSystemPool pool(&MakeParticles, 0.5f, nullptr);
    M3GfxParticleSystem* ps = pool.GetInstance(&board->GetTransform());
    ps->Play();
    Step(2, 0.25f);
    ps->Reset();
    EXPECT_EQ(ps->ParticleSystem()->ParticleCount(), 0);
    EXPECT_FALSE(ps->Display()->GetGameObject().ActiveSelf());
}

// A sub-animator drives a part that belongs to a larger object. Dispose therefore lets go of the
// animator and disables it, but leaves the part alive.
TEST_F(M3GfxObjectTest, SubAnimatorRunsTheSameCommandsAndDisposeDestroysNothing)
{
    GameObject* part = MakeAnimated(&board->GetTransform());
    M3GfxSubAnimator sub(part);
    std::vector<M3GfxSubAnimator*> done;
    sub.PlayOnce("default", [&done](M3GfxSubAnimator& s) { done.push_back(&s); });
    Step(6, 0.1f);
    EXPECT_EQ(done, std::vector<M3GfxSubAnimator*>{&sub});
    // Still waiting out its 0.2 s delay when Dispose comes, so the empty juggler afterwards proves
    // that disposal cancels pending commands.
    sub.PlayOnce("blink", [&done](M3GfxSubAnimator& s) { done.push_back(&s); }, 1.0f, 0.0f, 0.2f);
    sub.Dispose();
    EXPECT_EQ(juggler.Count(), 0u);
    EXPECT_EQ(sub.Animator(), nullptr);
    EXPECT_FALSE(part->IsDestroyed());
    EXPECT_FALSE(part->GetComponent<Engine::Animator>()->Enabled());
}

// Uses TEST rather than the fixture, whose SetUp would activate the juggler. PlayLoop has no end
// to wait for and works anyway; PlayOnce with a callback must watch for an end, and throws
// std::logic_error instead of silently losing the callback.
TEST(M3GfxAwaiterTest, CommandsThatNeedAnAwaiterFailWhileTheJugglerIsInactive)
{
    Engine::SceneManager::Reset();
    M3PoolContext context;
    M3Juggler juggler;
    // The fixture's MakePlain is protected and out of reach here, hence a lambda of its own.
    ByActivationM3GfxAnimationPool pool([](Engine::Transform* p) { return GameObject::Create("flash", p); }, 1.0f,
                                        nullptr);
    M3GfxAnimation* anim = pool.GetInstance(nullptr);
    anim->PlayLoop();
    EXPECT_TRUE(anim->Display()->GetGameObject().ActiveSelf());
    EXPECT_THROW(anim->PlayOnce([](M3GfxAnimation&) {}), std::logic_error);
    context.DisposeAllInstancesOfAllPools();
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace M3GfxObjectTests
