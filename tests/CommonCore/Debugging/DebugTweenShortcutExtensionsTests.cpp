/*
 * Checks the tagged tween shortcuts and delayed calls, whose failures are logged with a text given
 * by the caller. A shortcut starts a tween on a target, the drivers advance it as the app steps
 * frames, and a target destroyed meanwhile ends the tween with one logged message holding the
 * shortcut's name and the tag. Other tests trace the animated values, killing by target, the
 * special cases of punch, path and jump, and callbacks that throw or are null. Tweens and scenes
 * are global state, so the fixture clears both around each test.
 */
#include "App/App.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Render/Material.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace DebugTweenShortcutExtensionsTests {

namespace {

using namespace Engine;
using Norvellan::Core::DebugTweenShortcutExtensions;
using Norvellan::Core::DOVirtualDbg;
using D = DebugTweenShortcutExtensions;

// Owns an app with scene and tween drivers attached, so that stepping a frame moves both on.
class TaggedTweenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        Tweens::Reset();
    }
    void TearDown() override
    {
        // Tweens go before the scenes here, so none is left pointing at objects that the scene
        // reset removes.
        Tweens::Reset();
        SceneManager::Reset();
    }
    // The default step of 0.125 s is exact in binary, so sums of it are exact too and a tween of 1
    // s is halfway after four frames.
    void Frames(int n, float dt = 0.125f) { app.StepFrames(n, dt); }

    int Failures(const std::string& text) const { return log.Count(LogType::Exception, text); }

    TestSupport::LogCapture log;
    App app;
    // Both drivers take app by reference, so app has to be declared above them: members are built
    // in this order and destroyed in reverse.
    SceneDriver scenes{app};
    TweenDriver tweens{app};
};

TEST_F(TaggedTweenTest, DestroyedCanvasGroupFailsOnceWithTheTag)
{
    GameObject* go = GameObject::Create("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    auto tween = D::DOFadeDbg(group, "UICascadeItem::Show(3)", 1.0f, 1.0f);
    tween->SetEase(EEase::Linear);
    // Four frames of a linear 1 s fade from 0 to 1 give 0.5, which proves the tween was running
    // before its target went.
    Frames(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    Object::Destroy(go);
    // Six more frames would carry the tween past its end. The single message shows that the
    // failure is logged once and not on each frame.
    Frames(6);
    EXPECT_EQ(log.Messages, (std::vector<std::string>{"DOFade tween target fail! info: UICascadeItem::Show(3)"}));
    EXPECT_FALSE(tween->IsActive());
}

// Every shortcut names itself in its failure: the target is destroyed before the first step.
TEST_F(TaggedTweenTest, EveryShortcutNamesItselfWhenItsTargetIsGone)
{
    // The name is the one expected in the message, without the Dbg ending. It repeats in the table
    // where a shortcut has several overloads.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> start;
    };
    auto tf = [](GameObject& g) { return &g.GetTransform(); };
    // The cast is valid because the loop below creates each target with a RectTransform as its
    // transform.
    auto rect = [](GameObject& g) { return static_cast<RectTransform*>(&g.GetTransform()); };
    const std::string tag = "Test::Case";
    // Casting an Image to Graphic* picks the overload for the base class; without the cast the one
    // for Image is called. Both have to report the same name.
    const std::vector<Case> cases = {
        {"DOLocalMove", [&](GameObject& g) { D::DOLocalMoveDbg(tf(g), tag, {1, 1, 1}, 1); }},
        {"DOLocalMoveX", [&](GameObject& g) { D::DOLocalMoveXDbg(tf(g), tag, 1, 1); }},
        {"DOLocalMoveY", [&](GameObject& g) { D::DOLocalMoveYDbg(tf(g), tag, 1, 1); }},
        {"DOLocalMoveZ", [&](GameObject& g) { D::DOLocalMoveZDbg(tf(g), tag, 1, 1); }},
        {"DOMove", [&](GameObject& g) { D::DOMoveDbg(tf(g), tag, {1, 1, 1}, 1); }},
        {"DOMoveX", [&](GameObject& g) { D::DOMoveXDbg(tf(g), tag, 1, 1); }},
        {"DOMoveY", [&](GameObject& g) { D::DOMoveYDbg(tf(g), tag, 1, 1); }},
        {"DOMoveZ", [&](GameObject& g) { D::DOMoveZDbg(tf(g), tag, 1, 1); }},
        {"DOScale", [&](GameObject& g) { D::DOScaleDbg(tf(g), tag, Vector3{2, 2, 2}, 1); }},
        {"DOScale", [&](GameObject& g) { D::DOScaleDbg(tf(g), tag, 2.0f, 1); }},
        {"DOScaleX", [&](GameObject& g) { D::DOScaleXDbg(tf(g), tag, 2, 1); }},
        {"DOScaleY", [&](GameObject& g) { D::DOScaleYDbg(tf(g), tag, 2, 1); }},
        {"DOScaleZ", [&](GameObject& g) { D::DOScaleZDbg(tf(g), tag, 2, 1); }},
        {"DORotate", [&](GameObject& g) { D::DORotateDbg(tf(g), tag, {0, 0, 90}, 1); }},
        {"DOLocalRotate", [&](GameObject& g) { D::DOLocalRotateDbg(tf(g), tag, {0, 0, 90}, 1); }},
        {"DOPunchScale", [&](GameObject& g) { D::DOPunchScaleDbg(tf(g), tag, {1, 1, 1}, 1); }},
        {"DOPath", [&](GameObject& g) { D::DOPathDbg(tf(g), tag, std::vector<Vector3>{{1, 0, 0}}, 1); }},
        {"DOLocalPath", [&](GameObject& g) { D::DOLocalPathDbg(tf(g), tag, std::vector<Vector3>{{1, 0, 0}}, 1); }},
        {"DOPath", [&](GameObject& g) { D::DOPathDbg(tf(g), tag, Path(EPathType::Linear, {{1, 0, 0}}), 1); }},
        {"DOLocalPath",
            [&](GameObject& g) { D::DOLocalPathDbg(tf(g), tag, Path(EPathType::CatmullRom, {{1, 0, 0}}), 1); }},
        {"DOFade", [&](GameObject& g) { D::DOFadeDbg(g.AddComponent<CanvasGroup>(), tag, 0, 1); }},
        {"DOFade", [&](GameObject& g) { D::DOFadeDbg(static_cast<Graphic*>(g.AddComponent<Image>()), tag, 0, 1); }},
        {"DOFade", [&](GameObject& g) { D::DOFadeDbg(g.AddComponent<Image>(), tag, 0, 1); }},
        {"DOFade", [&](GameObject& g) { D::DOFadeDbg(g.AddComponent<SpriteRenderer>(), tag, 0, 1); }},
        {"DOColor", [&](GameObject& g) { D::DOColorDbg(static_cast<Graphic*>(g.AddComponent<Image>()), tag, {}, 1); }},
        {"DOColor", [&](GameObject& g) { D::DOColorDbg(g.AddComponent<Image>(), tag, {}, 1); }},
        {"DOOrthoSize", [&](GameObject& g) { D::DOOrthoSizeDbg(g.AddComponent<SceneCamera>(), tag, 3, 1); }},
        {"DOSizeDelta", [&](GameObject& g) { D::DOSizeDeltaDbg(rect(g), tag, {1, 1}, 1); }},
        {"DOAnchorPos", [&](GameObject& g) { D::DOAnchorPosDbg(rect(g), tag, {1, 1}, 1); }},
        {"DOAnchorPosX", [&](GameObject& g) { D::DOAnchorPosXDbg(rect(g), tag, 1, 1); }},
        {"DOAnchorPosY", [&](GameObject& g) { D::DOAnchorPosYDbg(rect(g), tag, 1, 1); }},
        {"DOJumpAnchorPos", [&](GameObject& g) { D::DOJumpAnchorPosDbg(rect(g), tag, {1, 1}, 1, 1, 1); }},
        {"DONormalizedPos", [&](GameObject& g) { D::DONormalizedPosDbg(g.AddComponent<ScrollRect>(), tag, {1, 1}, 1); }},
        {"DOHorizontalNormalizedPos",
            [&](GameObject& g) { D::DOHorizontalNormalizedPosDbg(g.AddComponent<ScrollRect>(), tag, 1, 1); }},
        {"DOVerticalNormalizedPos",
            [&](GameObject& g) { D::DOVerticalNormalizedPosDbg(g.AddComponent<ScrollRect>(), tag, 1, 1); }},
    };
    // The table holds 35 cases. A shortcut added to it has to raise this number as well.
    EXPECT_EQ(cases.size() + 1, 36u); // the material fade is checked below
    for (const Case& c : cases) {
        // Emptied for each case because the comparison below is with the whole log, not with a
        // search in it.
        log.Messages.clear();
        GameObject* g = GameObject::CreateWith<RectTransform>("Target");
        c.start(*g);
        // Destroyed before a frame is stepped, so the tween meets the missing target on its very
        // first update.
        Object::Destroy(g);
        Frames(3);
        EXPECT_EQ(log.Messages, (std::vector<std::string>{std::string(c.name) + " tween target fail! info: " + tag}))
            << c.name;
        // A failed tween must not stay behind, or it would be counted in the cases that follow.
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0) << c.name;
    }

    log.Messages.clear();
    // A material is not a component and does not fit the table, whose cases start from a
    // GameObject. Here one step runs first, then the target goes.
    Material material("Mat");
    D::DOFadeDbg(&material, tag, 0.0f, 1.0f);
    Frames(1);
    EXPECT_LT(material.GetColor().a, 1.0f);
    Object::Destroy(&material);
    Frames(1);
    EXPECT_EQ(log.Messages, (std::vector<std::string>{"DOFade tween target fail! info: " + tag}));
}

TEST_F(TaggedTweenTest, ShortcutsAnimateTheirValueAndAreKilledByTarget)
{
    GameObject* go = GameObject::CreateWith<RectTransform>("Item");
    auto* rect = static_cast<RectTransform*>(&go->GetTransform());
    // The rectangle's layout owns its local position: the local move goes
    // to an object of its own.
    Transform* mover = &GameObject::Create("Mover")->GetTransform();
    mover->SetLocalPosition({1, 2, 3});
    auto* image = go->AddComponent<Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto* scroll = go->AddComponent<ScrollRect>();

    D::DOLocalMoveXDbg(mover, "T::MoveX", 5.0f, 1.0f)->SetEase(EEase::Linear);
    D::DOFadeDbg(image, "T::Fade", 0.0f, 1.0f)->SetEase(EEase::Linear);
    // The last argument turns on snapping to whole numbers, which the expected position below
    // depends on.
    D::DOAnchorPosDbg(rect, "T::Anchor", {10.0f, 3.0f}, 1.0f, true)->SetEase(EEase::Linear);
    D::DONormalizedPosDbg(scroll, "T::Scroll", {1.0f, 0.0f}, 1.0f)->SetEase(EEase::Linear);
    D::DOScaleDbg(rect, "T::Scale", 3.0f, 1.0f)->SetEase(EEase::Linear);
    // Three frames are 0.375 of each tween: x goes from 1 towards 5 and reaches 1 + 4 * 0.375 =
    // 2.5, alpha falls to 0.625, and the scale from 1 to 3 reaches 1.75 on each axis, z included.
    Frames(3);
    EXPECT_FLOAT_EQ(mover->LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(mover->LocalPosition().y, 2.0f); // the other axes are untouched
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{4.0f, 1.0f})); // snapped from (3.75, 1.125)
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.625f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.2f); // alpha only
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0.375f);
    EXPECT_FLOAT_EQ(rect->LocalScale().z, 1.75f);

    // The target is the animated object itself.
    EXPECT_EQ(Tweens::Kill(static_cast<Transform*>(rect)), 2);
    // A plain kill leaves the value where it was, so x is still 2.5 two frames later. With true,
    // as for the image below, the tween first jumps to its end and alpha becomes 0.
    EXPECT_EQ(Tweens::Kill(mover), 1);
    EXPECT_EQ(Tweens::Kill(image, true), 1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(mover->LocalPosition().x, 2.5f);
    // The scroll tween was not killed and, at 0.625 s of 1 s, is still running.
    EXPECT_TRUE(Tweens::IsTweening(scroll));
    EXPECT_TRUE(log.Messages.empty());
}

TEST_F(TaggedTweenTest, SpecialMembers)
{
    GameObject* go = GameObject::CreateWith<RectTransform>("Jumper");
    auto* rect = static_cast<RectTransform*>(&go->GetTransform());

    // No tween for a punch without duration.
    EXPECT_EQ(D::DOPunchScaleDbg(rect, "T::Punch", {1, 1, 1}, 0.0f), nullptr);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    // The resolution of 0 passed in is raised to 1.
    EXPECT_EQ(D::DOPathDbg(rect, "T::Path", std::vector<Vector3>{{1, 0, 0}}, 1.0f, EPathType::CatmullRom,
                  EPathMode::Full3D, 0)
                  ->GetPath()
                  .Resolution(),
        1);
    Tweens::KillAll();
    auto local = D::DOLocalPathDbg(rect, "T::LocalPath", std::vector<Vector3>{{1, 0, 0}}, 1.0f);
    EXPECT_TRUE(local->IsLocal());
    Tweens::KillAll();

    // numJumps 0 is one jump: up over half the duration, down over the other.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    float highest = 0.0f;
    // Arguments after the tag: end position, jump height 20, number of jumps, duration.
    auto jump = D::DOJumpAnchorPosDbg(rect, "T::Jump", {100.0f, 50.0f}, 20.0f, 0, 1.0f);
    jump->SetEase(EEase::Linear);
    // The variable serves as a completion mark: it stays 0 until this callback sets it to -1.
    jump->OnComplete([&] { highest = -1.0f; });
    // At 0.25 s x is linear, 25 of 100. The rise is 20 * (1 - 0.5 * 0.5) = 15 and the offset 50 *
    // (1 - 0.75 * 0.75) = 21.875, so y is 36.875.
    Frames(2); // a quarter: rising, vertical part at OutQuad(0.5) of 20, plus the eased offset
    EXPECT_NEAR(rect->AnchoredPosition().x, 25.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 15.0f + 50.0f * 0.4375f, 1e-4f);
    // At 0.5 s the rise is at its full 20 and the offset at 50 * 0.75 = 37.5, together 57.5.
    Frames(2); // the top of the jump
    EXPECT_NEAR(rect->AnchoredPosition().y, 20.0f + 50.0f * 0.75f, 1e-4f);
    Frames(4);
    // The height has gone back to 0, so the jump lands exactly on the end position.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{100.0f, 50.0f}));
    EXPECT_EQ(highest, -1.0f);
}

TEST_F(TaggedTweenTest, DelayedCallsGuardTheirCallback)
{
    int calls = 0;
    // With the time scale at 0 a scaled delay would never run out, so these calls show that delays
    // use unscaled time by default.
    app.SetTimeScale(0.0f);
    DOVirtualDbg::DelayedCall("Popup::Close", 0.25f, [&] { ++calls; });
    // The exception is caught and logged with the tag, so it neither leaves the frame step nor
    // keeps the other calls from running.
    DOVirtualDbg::DelayedCall("Popup::Fail", 0.25f, [] { throw std::runtime_error("M"); });
    // A null callback is accepted: the delay runs out without a call or a message.
    DOVirtualDbg::DelayedCall("Popup::Nothing", 0.25f, nullptr);
    Frames(1);
    Frames(2); // unscaled time passes even with the time scale at 0
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(log.Messages.size(), 1u);
    // Searching backwards from position 0 makes this a test of how the message starts; what
    // follows is not compared.
    EXPECT_EQ(log.Messages[0].rfind("DelayedCall callback fail! info:Popup::Fail, msg=M", 0), 0u);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    // With loops the step-complete variant runs every loop, the complete variant once.
    app.SetTimeScale(1.0f);
    int everyLoop = 0;
    int once = 0;
    // The false makes the delay follow the time scale, which is why the scale is set back to 1
    // above.
    DOVirtualDbg::DelayedCall("A::B", 0.25f, [&] { ++everyLoop; }, false)->SetLoops(3);
    DOVirtualDbg::DelayedCall2("A::C", 0.25f, [&] { ++once; }, false)->SetLoops(3);
    // Three loops of 0.25 s take six frames; the seventh shows that no further call comes.
    Frames(7);
    EXPECT_EQ(everyLoop, 3);
    EXPECT_EQ(once, 1);
}

} // namespace

} // namespace DebugTweenShortcutExtensionsTests
