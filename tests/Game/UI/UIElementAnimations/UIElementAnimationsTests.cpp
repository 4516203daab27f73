/*
 * Runs the fades, the dropdown, the grey material and the clip event relay against a clock stepped
 * in 10 ms frames. The animations share one order of calls: Prepare sets the duration and the
 * hidden start, Show plays after the delay, and Hide fades out. Tests sample alpha, position and
 * scale at chosen times, then break the order by hiding midway, preparing again or destroying the
 * graphic under a running fade. RunTo takes times from the start of the test, so the targets
 * within one test keep growing.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Game/UI/UIElementAnimations/AnimationEventController.h"
#include "Game/UI/UIElementAnimations/UIDropdownAnimation.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Game/UI/UIElementAnimations/UIImageAnimation.h"
#include "Game/UI/UIElementAnimations/UITextAnimation.h"
#include "Render/Material.h"
#include "Render/Shader.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

namespace UIElementAnimationsTests {

namespace {

using Norvellan::Game::AnimationEventController;
using Norvellan::Game::UIDropdownAnimation;
using Norvellan::Game::UIGrayscaleShader;
using Norvellan::Game::UIImageAnimation;
using Norvellan::Game::UITextAnimation;

class AnimationWorld : public TestSupport::WindowWorld {
protected:
    Engine::GameObject* Element(const char* name)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, layer);
        // A resting place away from the origin, so a lift above it and a return to it can both be
        // told from a reset to zero.
        object->GetTransform().SetLocalPosition({30.0f, 100.0f, 0.0f});
        return object;
    }
    // A picture and a caption, each with its fade.
    struct Fades {
        Engine::GameObject* picture;
        Engine::Image* image;
        UIImageAnimation* imageFade;
        Engine::Text* text;
        UITextAnimation* textFade;
    };
    Fades PictureAndCaption()
    {
        Engine::GameObject* picture = Element("Picture");
        auto* image = picture->AddComponent<Engine::Image>();
        auto* imageFade = picture->AddComponent<UIImageAnimation>();
        Engine::GameObject* caption = Element("Caption");
        auto* text = caption->AddComponent<Engine::Text>();
        return {picture, image, imageFade, text, caption->AddComponent<UITextAnimation>()};
    }
    // Frames of 10 ms up to the time since the start.
    void RunTo(float seconds)
    {
        // Stops within half a frame of the target, so rounding in the sum cannot add an extra
        // frame. A target already reached runs nothing.
        while (elapsed + 0.005f < seconds) {
            Frames(1, 0.01f);
            elapsed += 0.01f;
        }
    }
    float elapsed = 0.0f;
};

TEST_F(AnimationWorld, TheDropdownLandsSquashesAndSettlesOnItsTimetable)
{
    Engine::GameObject* element = Element("Drop");
    auto* group = element->AddComponent<Engine::CanvasGroup>();
    auto* drop = element->AddComponent<UIDropdownAnimation>();
    drop->SetCanvasGroup(group);
    drop->SetDelay(0.2f);
    int shown = 0;
    drop->OnShown.Add([&shown] { ++shown; });
    // Hides the element and lifts it 60 above its resting place, from 100 to 160; x stays as it
    // was.
    drop->Prepare(1.0f);
    Engine::Transform& t = element->GetTransform();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(t.LocalPosition(), (Engine::Vector3{30.0f, 160.0f, 0.0f}));
    drop->Show();
    RunTo(0.2f);
    EXPECT_NEAR(t.LocalPosition().y, 160.0f, 1e-3f) << "waits its delay";
    // After the 0.2 s delay the one-second duration splits in three: the drop lasts until 0.7, the
    // squash until 0.95 and the settle until 1.2.
    RunTo(0.7f);
    EXPECT_NEAR(t.LocalPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-3f);
    // The end of the squash, where the element is widest and flattest: 5% wider and 5% lower.
    RunTo(0.95f);
    EXPECT_NEAR(t.LocalScale().x, 1.05f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().y, 0.95f, 1e-3f);
    RunTo(1.1f);
    EXPECT_GT(t.LocalScale().y, 1.0f) << "the settle overshoots";
    EXPECT_EQ(shown, 0);
    // One frame past the end at 1.2 s, since OnShown comes only after the settle.
    RunTo(1.21f);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().y, 1.0f, 1e-4f);

    drop->Hide();
    // The hide began at 1.21 s and lasts 0.25 s, so this is about its middle and 1.47 s is just
    // past its end. The bounds are loose so as not to fix the easing curve.
    RunTo(1.33f);
    EXPECT_GT(group->Alpha(), 0.05f) << "a quarter of the duration";
    EXPECT_LT(group->Alpha(), 0.95f);
    RunTo(1.47f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_NEAR(t.LocalPosition().y, 100.0f, 1e-3f) << "the hide only fades";
}

TEST_F(AnimationWorld, AHideDuringTheDropLeavesTheElementHiddenUntilItIsShownAgain)
{
    Engine::GameObject* element = Element("Drop");
    auto* group = element->AddComponent<Engine::CanvasGroup>();
    auto* drop = element->AddComponent<UIDropdownAnimation>();
    drop->SetCanvasGroup(group);
    int shown = 0;
    drop->OnShown.Add([&shown] { ++shown; });
    drop->Prepare(1.0f);
    drop->Show();
    RunTo(0.1f);
    drop->Hide();
    // Far past the end of the drop that was cut short, so any of its tweens still running would
    // have raised alpha or reported the element shown.
    RunTo(1.5f);
    EXPECT_EQ(group->Alpha(), 0.0f) << "the drop's fade-in went on after the hide";
    EXPECT_EQ(shown, 0) << "an element hidden before it landed was reported shown";

    drop->Show();
    RunTo(1.55f);
    drop->Hide();
    // Hidden and shown again with no frame between. The last call must win, and only this third
    // show may land, which is why shown ends at 1 and not 2.
    drop->Show();
    RunTo(2.8f);
    Engine::Transform& t = element->GetTransform();
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(t.LocalPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(t.LocalScale().y, 1.0f, 1e-4f);
    EXPECT_EQ(shown, 1);
}

TEST_F(AnimationWorld, EachTweenOfTheDropCarriesItsNumberedTag)
{
    Engine::GameObject* element = Element("Drop");
    auto* group = element->AddComponent<Engine::CanvasGroup>();
    auto* drop = element->AddComponent<UIDropdownAnimation>();
    drop->SetCanvasGroup(group);
    drop->Prepare(1.0f);
    drop->Show();
    RunTo(0.3f);
    // Capturing starts before the group is destroyed, so what the running fade logs about its lost
    // target is caught.
    TestSupport::LogCapture log;
    Engine::Object::Destroy(group);
    // Stops before 0.5 s, where the drop gives way to the squash, so only the drop's own tweens
    // have had a chance to run.
    RunTo(0.45f);
    EXPECT_TRUE(log.Mentions("UIDropdownAnimation::AnimateShow(2)")) << "the fade names itself";
    EXPECT_FALSE(log.Mentions("UIDropdownAnimation::AnimateShow(3)")) << "the squash has not begun";
}

TEST_F(AnimationWorld, ImageAndTextFadeInAfterTheirDelayAndOutAtOnce)
{
    const auto [picture, image, imageFade, text, textFade] = PictureAndCaption();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    imageFade->SetDelay(0.5f);
    textFade->SetDelay(0.5f);
    imageFade->Prepare(1.0f);
    textFade->Prepare(1.0f);
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.0f})) << "colour kept";
    EXPECT_EQ(text->GetColor().a, 0.0f);
    imageFade->Show();
    textFade->Show();
    RunTo(0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.0f, 1e-3f);
    // The fade runs from 0.5 s to 1.5 s, so this is halfway through it.
    RunTo(1.0f);
    EXPECT_GT(image->GetColor().a, 0.05f);
    EXPECT_LT(image->GetColor().a, 0.95f);
    EXPECT_EQ(text->GetColor().a, image->GetColor().a);
    RunTo(1.5f);
    imageFade->Hide();
    textFade->Hide();
    // Halfway through the fade out that began at 1.5 s. Had the 0.5 s delay been applied again,
    // alpha would still be 1 here.
    RunTo(2.0f);
    EXPECT_LT(image->GetColor().a, 0.95f) << "no delay on the way out";
    EXPECT_GT(image->GetColor().a, 0.05f);
    RunTo(2.5f);
    EXPECT_EQ(text->GetColor().a, 0.0f);
}

TEST_F(AnimationWorld, PreparingAFadeAgainMidWayLeavesItsElementHiddenUntilShown)
{
    const Fades fades = PictureAndCaption();
    // Both fades are driven through their common base, so the same steps cover the image and the
    // text.
    const struct {
        const char* name;
        Norvellan::Game::BaseUIElementAnimation* fade;
        Engine::Graphic* graphic;
    } cases[] = {{"image", fades.imageFade, fades.image}, {"text", fades.textFade, fades.text}};
    for (const auto& c : cases) {
        c.fade->Prepare(1.0f);
        c.fade->Show();
    }
    RunTo(0.5f);
    // Prepare has to stop the fade that is half done as well as clear alpha, or its next step
    // would bring the element back.
    for (const auto& c : cases)
        c.fade->Prepare(1.0f);
    // The first fade would have ended at 1.0 s; nothing may be visible even well after that.
    RunTo(1.5f);
    for (const auto& c : cases)
        EXPECT_EQ(c.graphic->GetColor().a, 0.0f) << c.name << ": the first fade went on after the new start";
    for (const auto& c : cases)
        c.fade->Show();
    RunTo(2.6f);
    for (const auto& c : cases)
        EXPECT_NEAR(c.graphic->GetColor().a, 1.0f, 1e-3f) << c.name;
}

TEST_F(AnimationWorld, APictureDestroyedUnderItsFadeAndGreyIsLeftAloneAndANewOneIsTaken)
{
    const auto [button, image, imageFade, text, textFade] = PictureAndCaption();
    auto* grey = button->AddComponent<UIGrayscaleShader>();
    imageFade->Prepare(1.0f);
    textFade->Prepare(1.0f);
    imageFade->Show();
    textFade->Show();
    grey->SetAmount(1.0f);
    RunTo(0.5f);
    // Only the graphics go. Their objects stay, with the fades and the grey component still on
    // them.
    Engine::Object::Destroy(image);
    Engine::Object::Destroy(text);
    RunTo(0.6f);
    // The pictures' memory is gone now: none of these may reach it.
    imageFade->Hide();
    textFade->Hide();
    grey->SetAmount(0.0f);
    // The amount is remembered even with no image left to apply it to.
    EXPECT_EQ(grey->Amount(), 0.0f);
    imageFade->Prepare(1.0f);
    textFade->Prepare(1.0f);

    auto* replacement = button->AddComponent<Engine::Image>();
    // This time Prepare must find the new image on the object; the alpha of 0 shows that it no
    // longer works with the old one.
    imageFade->Prepare(1.0f);
    EXPECT_EQ(replacement->GetColor().a, 0.0f);
    imageFade->Show();
    RunTo(1.7f);
    EXPECT_NEAR(replacement->GetColor().a, 1.0f, 1e-3f);
}

TEST_F(AnimationWorld, TheFirstAmountMakesTheGreyMaterialAndLaterOnesOnlySetIt)
{
    Engine::GameObject* button = Element("Button");
    auto* image = button->AddComponent<Engine::Image>();
    auto* grey = button->AddComponent<UIGrayscaleShader>();
    EXPECT_EQ(image->GetMaterial(), nullptr);
    grey->SetAmount(1.0f);
    // Held here so that the later comparison is against a material that is still alive.
    const std::shared_ptr<Engine::Material> material = image->GetMaterial();
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->GetShader(), nullptr);
    EXPECT_EQ(material->GetShader()->Name(), "Custom/UI/Grayscale");
    EXPECT_EQ(material->GetFloat("_EffectAmount"), 1.0f);
    grey->SetAmount(0.25f);
    // The same material after the second amount: only its value has changed.
    EXPECT_EQ(image->GetMaterial(), material);
    EXPECT_EQ(material->GetFloat("_EffectAmount"), 0.25f);
    EXPECT_EQ(grey->Amount(), 0.25f);
}

TEST_F(AnimationWorld, ClipEventsReachTheirHandlersUntilTheControllerIsDestroyed)
{
    Engine::GameObject* curtain = Element("Curtain");
    auto* animator = curtain->AddComponent<Engine::Animator>();
    animator->SetController(Engine::AnimatorController::Parse(R"({"states": [{"name": "Play",
        "length": 1, "events": [{"time": 0.1, "name": "OnAnimationStart"}, {"time": 0.9, "name": "OnAnimationEnd"}]}]})", "events"));
    auto* events = curtain->AddComponent<AnimationEventController>();
    int starts = 0, ends = 0;
    events->OnAnimationStartEvent().Add([&starts] { ++starts; });
    events->OnAnimationEndEvent().Add([&ends] { ++ends; });
    // Between the two events, at 0.1 s and 0.9 s, so only the start may have been counted.
    RunTo(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
    RunTo(0.95f);
    EXPECT_EQ(ends, 1);
    Engine::Object::Destroy(events);
    // Direct calls in the same frame as the destroy, with no frame run in between, must no longer
    // reach the handlers.
    events->OnAnimationStart();
    events->OnAnimationEnd();
    animator->Play("Play");
    // The replay began at 0.95 s, so the clip's whole second passes, with both events, and the
    // counts must not move.
    RunTo(2.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace UIElementAnimationsTests
