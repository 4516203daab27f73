/*
 * Takes the welcome screen from loading to play: the bar, the label, the picture, the play button,
 * the intro sound and the panels. The main fixture creates the screen on a canvas and gives it a
 * loading process whose steps end when a test says so, which makes progress exact. The bar's
 * Progress is the target taken from that process, while ShownFill moves toward it over several
 * frames. Other tests check that hiding drops the process and the sound, and that no screen is
 * made from a package still preloading.
 */
#include "Audio/AudioSource.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Audio/AudioDatabase.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/UI/CanvasScalerConstants.h"
#include "Game/UI/WelcomeScreen.h"
#include "Render/DrawCommand.h"
#include "Scene/GameObject.h"
#include "Support/FakeSettings.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/Image.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WelcomeScreenTests {

namespace {

using namespace Norvellan;
using Game::WelcomeScreen;

// The shipped welcome screen on a 1280 x 720 canvas, over a loading process
// of two steps weighted 1 and 3 that the test completes.
class WelcomeScreenTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before ui is used.
        if (HasFatalFailure())
            return;
        screen = WelcomeScreen::Create(*ui, &CreateCanvas()->GetTransform());
        ASSERT_NE(screen, nullptr);
        // A step ends when its callback is called. Keeping the callbacks in steps leaves that
        // moment to the test.
        loading.AddAsyncAction([this](Core::Process::DoneCallback done) { steps.push_back(std::move(done)); })
            .SetWeight(1.0f);
        loading.AddAsyncAction([this](Core::Process::DoneCallback done) { steps.push_back(std::move(done)); })
            .SetWeight(3.0f);
    }
    // Completes the next step of the loading process.
    void CompleteStep()
    {
        ASSERT_FALSE(steps.empty());
        // Moved out and erased before it is called, because finishing one step can start the next,
        // which pushes onto the same vector.
        auto done = std::move(steps.front());
        steps.erase(steps.begin());
        done();
    }
    // The search includes switched-off children, as many tests ask for a part in order to check
    // that it is off.
    Engine::GameObject* Child(const char* name) const { return screen->GetGameObject().FindInChildren(name, true); }
    std::string Label() const
    {
        return Child(WelcomeScreen::PROGRESS_BAR)
            ->FindInChildren(WelcomeScreen::PROGRESS_LABEL, true)
            ->GetComponent<Engine::Text>()
            ->GetText();
    }
    float FillWidth() const
    {
        // The laid-out width in canvas units, not the fill value, so it shows what the bar really
        // looks like.
        return static_cast<Engine::RectTransform&>(Child(WelcomeScreen::PROGRESS_FILL)->GetTransform()).GetRect().width;
    }

    WelcomeScreen* screen = nullptr;
    Core::SerialProcess loading{false, "WelcomeScreenTest"};
    std::vector<Core::Process::DoneCallback> steps;
};

TEST_F(WelcomeScreenTest, TheBarFillsTowardTheLoadingProcessesWeightedProgressAndTheWaitEndsWhenItIsFull)
{
    screen->Show();
    screen->ShowLoadingState();
    screen->SetLoadingProcess(&loading);
    loading.Execute();
    Frames(2);
    EXPECT_FLOAT_EQ(screen->progressbar.Progress(), 0.0f);
    // At zero progress the fill is switched off and not drawn at zero width.
    EXPECT_FALSE(Child(WelcomeScreen::PROGRESS_FILL)->ActiveSelf());
    EXPECT_FALSE(Child(WelcomeScreen::PLAY_BUTTON)->ActiveSelf());

    // One of the four units of weight is done: 1 / (1 + 3) = 0.25.
    CompleteStep();
    Frames(1);
    // A quarter of the weight is done; the fill has only started toward it.
    EXPECT_FLOAT_EQ(screen->progressbar.Progress(), 0.25f);
    EXPECT_GT(screen->progressbar.ShownFill(), 0.0f);
    EXPECT_LT(screen->progressbar.ShownFill(), 0.25f);
    EXPECT_TRUE(screen->progressbar.IsAnimating());
    Frames(10);
    EXPECT_FLOAT_EQ(screen->progressbar.ShownFill(), 0.25f);
    EXPECT_FALSE(screen->progressbar.IsAnimating());
    EXPECT_EQ(Label(), "25%");
    const float quarter = FillWidth();
    // Only rough bounds: the full bar is 640 wide, so a quarter must stay well below half of that.
    EXPECT_GT(quarter, 52.0f);
    EXPECT_LT(quarter, 640.0f * 0.5f);

    Shot("welcome-screen-mid-load.png");

    CompleteStep();
    screen->OnLoadingProcessComplete();
    int waited = 0;
    // Asked for while the fill still stands at a quarter, so the callback must wait for the
    // animation although the loading itself is over.
    screen->progressbar.WaitTillAnimationComplete([&waited] { ++waited; });
    EXPECT_EQ(waited, 0);
    Frames(5);
    EXPECT_EQ(waited, 0);
    Frames(30);
    EXPECT_EQ(waited, 1);
    EXPECT_FLOAT_EQ(screen->progressbar.ShownFill(), 1.0f);
    EXPECT_FLOAT_EQ(FillWidth(), 640.0f);
    EXPECT_EQ(Label(), "100%");
    Shot("welcome-screen-loaded.png");
}

TEST(WelcomeScreenPercent, TruncatesAndReadsFullOnlyWhenDone)
{
    // Fractions are cut, not rounded: 0.257 gives 25 and 0.999 gives 99. A value within a hair of
    // 1 counts as done, so rounding in the weighted sum cannot leave the label at 99%, and values
    // outside 0 to 1 are held to the ends.
    const std::pair<float, const char*> cases[]
        = {{0.0f, "0%"}, {0.257f, "25%"}, {0.999f, "99%"}, {0.999999f, "100%"}, {-0.5f, "0%"}, {1.7f, "100%"}};
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(WelcomeScreen::PercentText(progress), text) << progress;
}

TEST_F(WelcomeScreenTest, ItsPictureCoversScreensOfEveryShapeWithoutStretchingOutOfShape)
{
    auto* picture = screen->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetSprite(), nullptr);
    Engine::GameObject& root = screen->GetTransform().Parent()->GetGameObject();
    auto* canvas = root.GetComponent<Engine::Canvas>();
    const Engine::Vector2 sizes[]
        = {{1280, 720}, {800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}, {2560, 1080}, {3440, 1440}, {720, 1280}};
    for (const Engine::Vector2 size : sizes) {
        const std::string label
            = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        // The scaler's match value depends on the screen's shape, so it is set before the layout
        // that uses it.
        root.GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(
            Game::CanvasScalerConstants::GetClosestCanvasScalerValue(size.x, size.y));
        canvas->ApplyLayout(size);
        Engine::DrawCommandList out;
        picture->Collect({size.y, nullptr}, out);
        ASSERT_EQ(out.Size(), 1u) << label;
        const Engine::DrawCommand& quad = out[0];
        // Corners 0 and 1 span the width and corners 0 and 3 the height. Together the two checks
        // say that the quad fills the screen exactly, with the excess cut from the source and not
        // drawn outside. On 800 x 600, a source 1000 wide would have to be 750 high.
        EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, size.x, 0.5f) << label;
        EXPECT_NEAR(quad.corners[3].y - quad.corners[0].y, size.y, 0.5f) << label;
        // The part of the picture drawn has the screen's shape, to a pixel.
        EXPECT_NEAR(static_cast<float>(quad.source.width) * size.y / size.x, static_cast<float>(quad.source.height),
                    1.0f)
            << label;
    }
}

TEST_F(WelcomeScreenTest, AFirstStartWaitsForPlayAndARestartDoesNot)
{
    screen->Show();
    screen->ShowLoadingState();
    int played = 0;
    screen->externalPlayAction = [&played] { ++played; };
    // False marks a first start: the bar gives way to the play button and the screen waits for a
    // click.
    screen->OnLoadingDone(false, nullptr);
    EXPECT_TRUE(screen->IsWaitingForPlay());
    EXPECT_TRUE(Child(WelcomeScreen::PLAY_BUTTON)->ActiveSelf());
    EXPECT_FALSE(Child(WelcomeScreen::PROGRESS_BAR)->ActiveSelf());
    ASSERT_NE(screen->PlayButton(), nullptr);
    Frames(1);
    Shot("welcome-screen-play.png");
    Engine::PointerEventData click;
    screen->PlayButton()->OnPointerClick(click);
    // A second click after the wait has ended must not run the play action again.
    screen->PlayButton()->OnPointerClick(click);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(screen->IsWaitingForPlay());
    EXPECT_FALSE(Child(WelcomeScreen::PLAY_BUTTON)->ActiveSelf());

    // A restart goes back to the loading look and completes by itself.
    screen->ShowLoadingState();
    EXPECT_TRUE(Child(WelcomeScreen::PROGRESS_BAR)->ActiveSelf());
    EXPECT_FLOAT_EQ(screen->progressbar.ShownFill(), 0.0f);
    int done = 0;
    // Set again so that a restart that wrongly ran it would raise played above 1.
    screen->externalPlayAction = [&played] { ++played; };
    // True marks a restart: the callback passed here runs within the call and no button is shown.
    screen->OnLoadingDone(true, [&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(screen->IsWaitingForPlay());
    EXPECT_FALSE(Child(WelcomeScreen::PLAY_BUTTON)->ActiveSelf());
    EXPECT_EQ(played, 1);
}

// The play button comes with the intro sound; hiding the screen lets go of
// that clip and of the source made for the screen.
TEST_F(WelcomeScreenTest, ThePlayButtonComesWithTheIntroSoundAndHidingLetsGoOfIt)
{
    using Core::AudioController;
    TestSupport::FakeSettings settings;
    // The clip carries the name that the screen asks for, so the database can supply it.
    auto intro = Engine::AudioClip::CreateTone(WelcomeScreen::INTRO_SOUND, 440.0f, 1.0f, 8000);
    Core::AudioDatabase database("SharedAudioDatabase", {intro});
    // The audio controller is static and shared between tests. It is reset here for a clean start
    // and again at the end, because it was given pointers to locals of this test.
    AudioController::ResetForTests();
    AudioController::Init(&settings);
    AudioController::AddDatabase(&database);
    screen->Show();
    screen->ShowLoadingState();
    EXPECT_EQ(AudioController::FindSharedAudioSource("WelcomeScreen"), nullptr) << "nothing sounds while it loads";
    screen->OnLoadingDone(false, nullptr);
    Engine::AudioSource* source = AudioController::FindSharedAudioSource("WelcomeScreen");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), intro);
    EXPECT_TRUE(source->IsPlaying());
    screen->Hide();
    EXPECT_EQ(AudioController::FindSharedAudioSource("WelcomeScreen"), nullptr);
    // The clip object is still held by the test, so this checks that its sound data was released,
    // not that the clip is gone.
    EXPECT_EQ(intro->LoadState(), Engine::EAudioDataLoadState::Unloaded);
    AudioController::ResetForTests();
}

TEST_F(WelcomeScreenTest, TheUserIdAndBuildVersionShowOnceTheirPanelsAreLoaded)
{
    // Both values are set before their panels are loaded, so the screen has to keep them and fill
    // them in from LoadPrefabs.
    screen->SetUserId("1042");
    screen->SetBuildVersion("0.1.0.7");
    EXPECT_FALSE(Child(WelcomeScreen::USER_ID)->ActiveSelf());
    screen->LoadPrefabs();
    EXPECT_TRUE(Child(WelcomeScreen::USER_ID)->ActiveSelf());
    EXPECT_TRUE(Child(WelcomeScreen::BUILD_VERSION)->ActiveSelf());
    EXPECT_EQ(Child(WelcomeScreen::USER_ID)->GetComponent<Engine::Text>()->GetText(), "id: 1042");
    EXPECT_EQ(Child(WelcomeScreen::BUILD_VERSION)->GetComponent<Engine::Text>()->GetText(), "ver. 0.1.0.7");
    EXPECT_EQ(WelcomeScreen::Instance(), screen);
}

TEST_F(WelcomeScreenTest, HidingForgetsTheLoadingProcessSoADestroyedOneIsNeverRead)
{
    {
        Core::SerialProcess shortLived(false, "WelcomeScreenTest.shortLived");
        screen->SetLoadingProcess(&shortLived);
        EXPECT_NE(screen->ProgressProvider(), nullptr);
        // Hidden while the process is still alive; the process is destroyed at the end of this
        // block.
        screen->Hide();
    }
    EXPECT_EQ(screen->ProgressProvider(), nullptr);
    // Showing again and running frames makes the bar update, which would read the destroyed
    // process if the screen still held it.
    screen->Show();
    Frames(3);
    EXPECT_FLOAT_EQ(screen->progressbar.Progress(), 0.0f);
}

// A restart asked for while the one before it preloads the UI package finds
// the package loaded but not preloaded: no screen yet, the caller keeps its
// stand-in, and the same package makes one once its preload is done.
class WelcomeScreenPackageTest : public TestSupport::ShippedUiWorld {};

TEST_F(WelcomeScreenPackageTest, APackageStillPreloadingMakesNoScreenUntilItsPreloadEnds)
{
    // Loads the package separately from the fixture's own, so that its preload can be held back.
    auto loading = Core::AssetFactory::Create(Core::LocalAssetBundleLoader::Create("ui/main-a0c3"));
    // The frame limit turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 300 && !loading->BundleIsReady(); ++i)
        Frames(1);
    ASSERT_TRUE(loading->BundleIsReady());
    Engine::RectTransform* canvas = CreateCanvas();
    WelcomeScreen* early = nullptr;
    // Being too early is an ordinary outcome: the caller gets null, not an exception, and no
    // instance is left registered.
    EXPECT_NO_THROW(early = WelcomeScreen::Create(*loading, &canvas->GetTransform()));
    EXPECT_EQ(early, nullptr);
    EXPECT_EQ(WelcomeScreen::Instance(), nullptr);

    bool preloaded = false;
    loading->PreloadAllAtlases([&preloaded] { preloaded = true; });
    for (int i = 0; i < 300 && !preloaded; ++i)
        Frames(1);
    ASSERT_TRUE(preloaded);
    // The same package and canvas as in the first attempt; only the finished preload differs.
    WelcomeScreen* made = WelcomeScreen::Create(*loading, &canvas->GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WelcomeScreen::Instance(), made);
}

} // namespace

} // namespace WelcomeScreenTests
