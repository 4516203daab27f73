#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/MaskView.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/BoardPageClip.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Scene/SceneCamera.h"
#include "../../RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

namespace ProgressionMechViewTests {

namespace {

using namespace Norvellan;

// A shipped level's round with a board camera; the round plays (so the
// scene's locks decide whether the player may act).
class ProgressionFixture : public TestSupport::RoundViewsFixture {
protected:
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        // Centred on the match-3 area: no offsets left by other scenes.
        Game::Match3SceneSizeHelper::boardCameraDx = 0.0f;
        Game::Match3SceneSizeHelper::boardCameraDy = 0.0f;
        camera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        refs.boardCamera = camera;
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        scene->SetM3RoundPlayingInProgress(true);
        progression = view->GetMechView<Game::ProgressionMechView>();
        ASSERT_NE(progression, nullptr);
        ASSERT_EQ(Game::ProgressionMechView::CurrentInstance(), progression);
        mech = scene->LevelRound().FindMech<Match3::ProgressionMech>();
    }
    int Clips(const std::string& name) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&name](const TestSupport::PlayedClip& clip) { return clip.name == name; }));
    }
    Engine::Vector3 CameraOn(const Match3Core::GridRect& rect) const
    {
        return Game::ProgressionMechView::CameraPositionFor(rect, -10.0f);
    }
    Engine::Vector3 Camera() const { return camera->GetTransform().Position(); }

    Engine::SceneCamera* camera = nullptr;
    Game::ProgressionMechView* progression = nullptr;
    Match3::ProgressionMech* mech = nullptr;
};

// The page clip on the board's root, as left, right, bottom, top, in board units.
void ExpectClip(const Game::MaskView& mask, float left, float right, float bottom, float top)
{
    const Game::BoardPageClip* clip = mask.PageClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Enabled());
    // The camera's tween lands within float noise of its page.
    const Engine::Rect r = clip->LocalRect();
    EXPECT_NEAR(r.x, left, 5e-3f);
    EXPECT_NEAR(r.XMax(), right, 5e-3f);
    EXPECT_NEAR(r.y, bottom, 5e-3f);
    EXPECT_NEAR(r.YMax(), top, 5e-3f);
}

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One-page boards: the camera on the board's centre, play after the delay.
struct OnePageCase {
    const char* level;
    float delay;
};
// Its level only: gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const OnePageCase& c, std::ostream* out)
{
    *out << c.level;
}

class OnePageTest : public ProgressionFixture, public ::testing::WithParamInterface<OnePageCase> {
protected:
    std::string LevelFile() const override { return GetParam().level; }
};

TEST_P(OnePageTest, TheCameraRestsOnTheBoardAndPlayStartsAfterTheDelay)
{
    const float delay = GetParam().delay;
    EXPECT_FLOAT_EQ(progression->BeforeStartDelay(), delay);
    ExpectNear(Camera(), CameraOn(view->Board().BoardArea()));
    EXPECT_TRUE(progression->DelayInProgress());
    EXPECT_FALSE(scene->maskView()->PageMaskEnabled());
    EXPECT_EQ(scene->maskView()->PageClip(), nullptr) << "a one-page board is never clipped";
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    Step(delay - 0.1f);
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    EXPECT_EQ(progression->ReadyToStartCount(), 0);
    Step(0.15f);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    EXPECT_FALSE(progression->DelayInProgress());
    EXPECT_EQ(progression->ReadyToStartCount(), 1);
    EXPECT_EQ(Clips(Game::ProgressionMechView::SHIFT_CLIP), 0);
    // Never again, and no lock given back twice.
    Step(1.0f);
    EXPECT_EQ(progression->ReadyToStartCount(), 1);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
}

INSTANTIATE_TEST_SUITE_P(Levels, OnePageTest,
                         ::testing::Values(OnePageCase{"reference-9x9.json", 1.0f}, OnePageCase{"water-8x8.json", 2.0f}));

class TwoPagesTest : public ProgressionFixture {
protected:
    std::string LevelFile() const override { return "pages-9x16.json"; }
};

TEST_F(TwoPagesTest, TheOpeningRestsOnTheLastPageThenShiftsToTheFirstInSixSeconds)
{
    ASSERT_EQ(mech->PageCount(), 2);
    const Match3Core::GridRect page0 = mech->Pages()[0];
    const Match3Core::GridRect page1 = mech->Pages()[1];
    ExpectNear(Camera(), CameraOn(page1));
    EXPECT_TRUE(progression->PreStartInProgress());
    EXPECT_TRUE(scene->maskView()->PageMaskEnabled());
    EXPECT_TRUE(scene->maskView()->allowsRecalculatePosition);
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    const Engine::Rect rect = progression->CurrentPageAreaRect();
    EXPECT_FLOAT_EQ(rect.width, 11 * 1.12f);
    // Only the page shows: columns 5 to 15 and the frame past the field's
    // right, top and bottom edges; column 4 and those before it are cut.
    constexpr float C = 1.12f;
    constexpr float M = Game::BoardPageClip::FRAME_MARGIN;
    ExpectClip(*scene->maskView(), 5 * C, 16 * C + M, -9 * C - M, M);

    Step(2.9f);
    ExpectNear(Camera(), CameraOn(page1));
    EXPECT_EQ(Clips(Game::ProgressionMechView::SHIFT_CLIP), 0);
    Step(0.2f);
    EXPECT_EQ(Clips(Game::ProgressionMechView::SHIFT_CLIP), 1);
    EXPECT_LT(Camera().x, CameraOn(page1).x);
    EXPECT_GT(Camera().x, CameraOn(page0).x);
    const int refreshes = scene->maskView()->RefreshCount();
    Step(1.4f);
    const float mid = Camera().x;
    ExpectClip(*scene->maskView(), mid - 5.5f * C, mid + 5.5f * C, -9 * C - M, M);
    Step(1.3f);
    EXPECT_GT(scene->maskView()->RefreshCount(), refreshes) << "the mask follows the moving camera";
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    EXPECT_EQ(progression->ReadyToStartCount(), 0);
    Step(0.2f);
    ExpectNear(Camera(), CameraOn(page0));
    EXPECT_EQ(progression->ReadyToStartCount(), 1);
    EXPECT_FALSE(progression->PreStartInProgress());
    EXPECT_FALSE(scene->maskView()->allowsRecalculatePosition);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    EXPECT_EQ(Clips(Game::ProgressionMechView::SHIFT_CLIP), 1);
    ExpectClip(*scene->maskView(), -M, 11 * C, -9 * C - M, M);
}

TEST_F(TwoPagesTest, LeavingDuringTheOpeningGivesTheLockBackAndStartsNothing)
{
    Step(3.5f);
    const Engine::Vector3 stopped = Camera();
    view->OnForcedWinForDebug();
    EXPECT_FALSE(progression->PreStartInProgress());
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    Step(4.0f);
    EXPECT_EQ(progression->ReadyToStartCount(), 0);
    ExpectNear(Camera(), stopped);
    // A second abort has no lock left to give.
    progression->AbortCurrentProcesses();
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
}

TEST_F(TwoPagesTest, APageSwitchMovesTheCameraUnderALockAndASecondOneIsAnError)
{
    progression->AbortCurrentProcesses();
    ASSERT_TRUE(scene->M3RoundInteractionsAllowed());
    progression->OnPageSwitchingStart();
    EXPECT_TRUE(progression->PageSwitchInProgress());
    EXPECT_FALSE(scene->M3RoundInteractionsAllowed());
    EXPECT_EQ(Clips(Game::ProgressionMechView::SHIFT_CLIP), 1);
    try {
        progression->OnPageSwitchingStart();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "unexpected state!");
    }
    Step(3.1f);
    ExpectNear(Camera(), CameraOn(mech->NextPageArea()));
    EXPECT_FALSE(progression->PageSwitchInProgress());
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
}

// The screen changes shape halfway through a page move: the scene moves the
// area's offset and the camera with it, and the move still lands on its page.
TEST_F(TwoPagesTest, APageMoveLandsOnItsPageWhenTheBoardsOffsetChangesMidway)
{
    progression->AbortCurrentProcesses();
    progression->OnPageSwitchingStart();
    Step(1.5f);
    const Engine::Vector3 shift{1.5f, -0.75f, 0.0f};
    Game::Match3SceneSizeHelper::boardCameraDx += shift.x;
    Game::Match3SceneSizeHelper::boardCameraDy += shift.y;
    camera->GetTransform().SetPosition(Camera() + shift);
    Step(1.6f);
    EXPECT_FALSE(progression->PageSwitchInProgress());
    ExpectNear(Camera(), CameraOn(mech->NextPageArea()));
    // The page clip takes the offset out again: the page shows whole.
    constexpr float C = 1.12f;
    constexpr float M = Game::BoardPageClip::FRAME_MARGIN;
    ExpectClip(*scene->maskView(), 5 * C, 16 * C + M, -9 * C - M, M);
}

// The camera a little short of the second page, as a page move ends: the
// clip's right side reaches past the page by what the field's edge has come
// within the frame's margin, so the frame slides in with the board.
TEST_F(TwoPagesTest, TheFrameComesInWithTheBoardAsTheCameraNearsAnEdgePage)
{
    progression->AbortCurrentProcesses();
    constexpr float C = 1.12f;
    constexpr float M = Game::BoardPageClip::FRAME_MARGIN;
    const Engine::Vector3 onPage = CameraOn(mech->Pages()[1]);
    for (const float shortBy : {0.0f, 0.1f * M, 0.25f * M, 0.5f * M, 0.9f * M, M, 2.0f * M}) {
        SCOPED_TRACE(shortBy);
        camera->GetTransform().SetPosition(onPage - Engine::Vector3{shortBy, 0.0f, 0.0f});
        const float pageRight = 16 * C - shortBy;
        ExpectClip(*scene->maskView(), 5 * C - shortBy, pageRight + std::max(0.0f, M - shortBy), -9 * C - M, M);
    }
}

TEST_F(TwoPagesTest, ClearingTheRoundGivesBackEveryLock)
{
    progression->OnPageSwitchingStart();
    view->Clear(true);
    view.reset();
    EXPECT_EQ(Game::ProgressionMechView::CurrentInstance(), nullptr);
    EXPECT_TRUE(scene->M3RoundInteractionsAllowed());
    // The next round's board is shown whole until its own mask says otherwise.
    ASSERT_NE(scene->maskView()->PageClip(), nullptr);
    EXPECT_FALSE(scene->maskView()->PageClip()->Enabled());
}

} // namespace

} // namespace ProgressionMechViewTests
