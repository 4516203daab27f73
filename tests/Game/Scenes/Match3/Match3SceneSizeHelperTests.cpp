/*
 * Checks the arithmetic that fits the match-3 board and its background to a screen, with expected
 * values worked out by hand beside each case. A board's rows and columns first become a framed
 * size; the camera's orthographic size then follows from that frame and the screen layout, and the
 * offset is left in the static boardCameraDx and boardCameraDy. Those two hold the result of the
 * latest SetBoardCameraSize call, so they have to be read before the next one. The remaining tests
 * cover the background camera and the parsing of background titles.
 */
#include "Game/Scenes/Match3/Match3SceneHost.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/PanelManager.h"

#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace Match3SceneSizeHelperTests {

namespace {

using Norvellan::Game::Match3SceneSizeHelper;
using Framed = Match3SceneSizeHelper::FramedSize;

TEST(Match3SceneSizeHelperTest, BoardsAreFramedBetweenTheSettingAndNineByEleven)
{
    struct Case {
        int rows, cols;
        bool autoScale;
        Framed framed;
    };
    // With autoScale the expected frame is the board held to 7 to 9 rows and 7 to 11 columns: 12
    // by 6 gives 9 by 7, and 8 by 13 gives 8 by 11. Without it the frame is 9 by 11 whatever the
    // board.
    const Case cases[] = {
        {12, 6, true, {9, 7}}, {12, 6, false, {9, 11}}, {5, 5, true, {7, 7}},
        {5, 5, false, {9, 11}}, {8, 13, true, {8, 11}}, {9, 9, true, {9, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Match3SceneSizeHelper::FramedBoardSize(c.rows, c.cols, c.autoScale), c.framed)
            << c.rows << "x" << c.cols << (c.autoScale ? " auto" : "");
}

TEST(Match3SceneSizeHelperTest, TheCameraShowsTheLargerNeedAndCentresOnTheArea)
{
    Norvellan::Game::Match3ScreenLayout layout;
    layout.canvasWidth = 1080.0f;
    layout.canvasHeight = 1920.0f;
    layout.areaWidth = 1000.0f;
    layout.areaHeight = 1000.0f;
    // The offsets are uneven vertically: their middle is (20 - 20) / 2 = 0 across and (-300 + 100)
    // / 2 = -100 up, so the area's centre lies 100 canvas units below the canvas's.
    layout.areaOffsetMin = {20.0f, -300.0f};
    layout.areaOffsetMax = {-20.0f, 100.0f};
    Engine::SceneCamera camera;

    // 9 by 11 framed: the columns need 1920 * 11 * 1.12 / 1000, more than the rows.
    Match3SceneSizeHelper::SetBoardCameraSize(camera, 12, 6, false, layout);
    // That is 23.6544 world units for the whole canvas height, against 19.3536 for nine rows. The
    // orthographic size is half of it, 11.8272.
    const float columnsHeight = 1920.0f * 11.0f * 1.12f / 1000.0f;
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), columnsHeight / 2.0f);
    EXPECT_FLOAT_EQ(Match3SceneSizeHelper::boardCameraDx, 0.0f);
    // The camera moves up by 100 canvas units turned into world units, about 1.232, which puts the
    // board that much lower on screen.
    EXPECT_FLOAT_EQ(Match3SceneSizeHelper::boardCameraDy, columnsHeight / 1920.0f * 100.0f);

    // A tall area: the rows decide.
    layout.areaWidth = 1000.0f;
    layout.areaHeight = 600.0f;
    Match3SceneSizeHelper::SetBoardCameraSize(camera, 9, 7, true, layout);
    // Nine rows in 600 units need 32.256, seven columns in 1000 need only 15.0528, so the size is
    // 16.128.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1920.0f * 9.0f * 1.12f / 600.0f / 2.0f);
}

// The level's own layout on canvases of the shapes windows take: the framed
// board stays between the goal panel and the boost buttons and inside the
// canvas's height; on 16:9 and wider the height decides its size, and on a
// wider canvas it keeps its place beside the panels.
TEST(Match3SceneSizeHelperTest, TheGameFramesTheBoardBetweenItsPanelsOnEveryCanvasShape)
{
    using Norvellan::Game::LevelBoostPanel;
    using Norvellan::Game::LevelConditionPanel;
    using Norvellan::Game::Match3SceneHost;
    using Norvellan::Game::PanelManager;
    struct Case {
        float width, height;
        int rows, cols;
        bool heightDecides;
    };
    const Case cases[] = {
        {1280, 720, 9, 9, true},  {1280, 720, 8, 8, true},  {1680, 720, 9, 9, true},
        {1280, 800, 9, 9, false}, {1280, 960, 9, 9, false}, {1280, 1024, 9, 9, false},
        {1280, 960, 7, 7, false},
    };
    for (const Case& c : cases) {
        // Names the canvas in each failure message, since the checks below are shared by all
        // cases.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto layout = Match3SceneHost::ScreenLayout(c.width, c.height);
        Engine::SceneCamera camera;
        Match3SceneSizeHelper::SetBoardCameraSize(camera, c.rows, c.cols, true, layout);
        // Canvas units a world unit covers, and the board's place on the canvas.
        const float scale = c.height / (camera.OrthographicSize() * 2.0f);
        // World units per tile, the same 1.12 that the camera size is computed with.
        const float side = 1.12f;
        const float boardWidth = static_cast<float>(c.cols) * side * scale;
        const float boardHeight = static_cast<float>(c.rows) * side * scale;
        // Subtracted because a camera shifted to the right shows the board further left.
        const float centreX = c.width * 0.5f - Match3SceneSizeHelper::boardCameraDx * scale;
        // Panel positions count from the canvas's centre to the panel's middle, hence half the
        // canvas width and half the panel's own width.
        const float goalRight
            = c.width * 0.5f + PanelManager::CONDITION_PANEL_POSITION.x + LevelConditionPanel::WIDTH * 0.5f;
        const float boostsLeft
            = c.width * 0.5f + PanelManager::BOOST_BUTTONS_POSITION.x - LevelBoostPanel::BUTTON_SIZE * 0.5f;
        EXPECT_GE(centreX - boardWidth * 0.5f, goalRight + Match3SceneHost::BOARD_AREA_GAP - 0.01f);
        EXPECT_LE(centreX + boardWidth * 0.5f, boostsLeft - Match3SceneHost::BOARD_AREA_GAP + 0.01f);
        EXPECT_LE(boardHeight, c.height * 0.94f + 0.01f);
        if (c.heightDecides) {
            // On a height of 720 the board is 676.8 high, for 8 rows as well as 9: fewer rows give
            // larger tiles, not a smaller board.
            EXPECT_NEAR(boardHeight, c.height * 0.94f, 0.01f);
            // As on the 1280 by 720 canvas: halfway between the goal panel's
            // gap (at 254) and the canvas's edge less the gap (1260).
            EXPECT_NEAR(centreX - c.width * 0.5f, 757.0f - 640.0f, 0.01f);
        } else {
            // When the width decides, the board's right edge reaches the gap before the boost
            // buttons.
            EXPECT_NEAR(centreX + boardWidth * 0.5f, boostsLeft - Match3SceneHost::BOARD_AREA_GAP, 0.01f);
        }
    }
}

TEST(Match3SceneSizeHelperTest, TheBackgroundIsStretchedAndNarrowedOnlyOnWideScreens)
{
    Engine::SceneCamera camera;
    Engine::Transform background;
    const float spriteHeight = 10.24f;
    // Half the height of the stretched sprite: 10.24 * 0.703125 / 2 = 3.6.
    const float halfHeight = spriteHeight * 0.703125f / 2.0f;
    struct Case {
        int width, height;
        float size;
    };
    // A 2:1 screen is 1.125 times as wide as 16:9, so the size shrinks to 3.2 and the picture
    // still fills the width. 4:3 and 16:9 keep 3.6.
    for (const Case c : {Case{1024, 768, halfHeight}, Case{1920, 1080, halfHeight}, Case{2000, 1000, halfHeight / 1.125f}}) {
        Match3SceneSizeHelper::ResizeBgCamera(camera, background, spriteHeight, {c.width, c.height, 1.0f, 1.0f});
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.size) << c.width << "x" << c.height;
    }
    // 1.25 to 0.703125 is 16 to 9, so a square sprite is stretched to that shape.
    EXPECT_EQ(background.LocalScale().x, 1.25f);
    EXPECT_EQ(background.LocalScale().y, 0.703125f);
    EXPECT_EQ(background.LocalScale().z, 0.0f);
    // The viewport counts: half the width of a 2:1 screen is narrower than 16:9.
    Match3SceneSizeHelper::ResizeBgCamera(camera, background, spriteHeight, {2000, 1000, 0.5f, 1.0f});
    // Half of 2000 by 1000 is a square view, so the full 3.6 applies again.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), halfHeight);
}

TEST(Match3SceneSizeHelperTest, OnlyBackgroundsShapedAsExpectedGiveASpriteName)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(Match3SceneSizeHelper::BackgroundSpriteName("Backgrounds/garden.png"), "garden");
    EXPECT_EQ(log.entries.size(), 0u);
    // Among these are a title without the folder, one with no name before the extension, one with
    // another extension and one from another folder.
    for (const char* title : {"garden.png", "Backgrounds/.png", "Backgrounds/garden.jpg", "Other/garden.png", ""}) {
        EXPECT_EQ(Match3SceneSizeHelper::BackgroundSpriteName(title), std::nullopt) << title;
    }
    // One error for each refused title; the accepted title above logged none.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the default background is shown"), 5);
}

} // namespace

} // namespace Match3SceneSizeHelperTests
