#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"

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
    layout.areaOffsetMin = {20.0f, -300.0f};
    layout.areaOffsetMax = {-20.0f, 100.0f};
    Engine::SceneCamera camera;

    // 9 by 11 framed: the columns need 1920 * 11 * 1.12 / 1000, more than the rows.
    Match3SceneSizeHelper::SetBoardCameraSize(camera, 12, 6, false, layout);
    const float columnsHeight = 1920.0f * 11.0f * 1.12f / 1000.0f;
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), columnsHeight / 2.0f);
    EXPECT_FLOAT_EQ(Match3SceneSizeHelper::boardCameraDx, 0.0f);
    EXPECT_FLOAT_EQ(Match3SceneSizeHelper::boardCameraDy, columnsHeight / 1920.0f * 100.0f);

    // A tall area: the rows decide.
    layout.areaWidth = 1000.0f;
    layout.areaHeight = 600.0f;
    Match3SceneSizeHelper::SetBoardCameraSize(camera, 9, 7, true, layout);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1920.0f * 9.0f * 1.12f / 600.0f / 2.0f);
}

TEST(Match3SceneSizeHelperTest, TheBackgroundIsStretchedAndNarrowedOnlyOnWideScreens)
{
    Engine::SceneCamera camera;
    Engine::Transform background;
    const float spriteHeight = 10.24f;
    const float halfHeight = spriteHeight * 0.703125f / 2.0f;
    struct Case {
        int width, height;
        float size;
    };
    for (const Case c : {Case{1024, 768, halfHeight}, Case{1920, 1080, halfHeight}, Case{2000, 1000, halfHeight / 1.125f}}) {
        Match3SceneSizeHelper::ResizeBgCamera(camera, background, spriteHeight, {c.width, c.height, 1.0f, 1.0f});
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.size) << c.width << "x" << c.height;
    }
    EXPECT_EQ(background.LocalScale().x, 1.25f);
    EXPECT_EQ(background.LocalScale().y, 0.703125f);
    EXPECT_EQ(background.LocalScale().z, 0.0f);
    // The viewport counts: half the width of a 2:1 screen is narrower than 16:9.
    Match3SceneSizeHelper::ResizeBgCamera(camera, background, spriteHeight, {2000, 1000, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), halfHeight);
}

TEST(Match3SceneSizeHelperTest, OnlyBackgroundsShapedAsExpectedGiveASpriteName)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(Match3SceneSizeHelper::BackgroundSpriteName("Backgrounds/garden.png"), "garden");
    EXPECT_EQ(log.entries.size(), 0u);
    for (const char* title : {"garden.png", "Backgrounds/.png", "Backgrounds/garden.jpg", "Other/garden.png", ""}) {
        EXPECT_EQ(Match3SceneSizeHelper::BackgroundSpriteName(title), std::nullopt) << title;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the default background is shown"), 5);
}

} // namespace

} // namespace Match3SceneSizeHelperTests
