/*
 * Works out the camera sizes of the match-3 screen. The board camera's path runs from rows and
 * columns through the framed size to a view height in world units; half of it becomes the
 * orthographic size, and the same height scales the offset left in the static boardCameraDx and
 * boardCameraDy. The background camera is sized separately, from the sprite's height and the
 * screen's aspect.
 */
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"

#include "Core/Log.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
constexpr const char* BACKGROUND_PREFIX = "Backgrounds/";
constexpr const char* BACKGROUND_SUFFIX = ".png";
} // namespace

Match3SceneSizeHelper::FramedSize Match3SceneSizeHelper::FramedBoardSize(int rows, int cols, bool autoScaleEnabled)
{
    const BoardAutoScaleSettings& settings = autoScaleEnabled ? ENABLED_AUTO_SCALE_SETTINGS
                                                              : DISABLED_AUTO_SCALE_SETTINGS;
    // The cap is applied first, then the floor. With auto-scaling a 5 by 12 board is framed as 7
    // by 11; without it floor and cap are equal, so every board gives 9 by 11.
    return {std::max(std::min(rows, MAX_ROW_COUNT_ON_SCREEN), settings.minRowCountOnScreen),
            std::max(std::min(cols, MAX_COL_COUNT_ON_SCREEN), settings.minColCountOnScreen)};
}

float Match3SceneSizeHelper::BoardViewHeight(FramedSize framed, const Match3ScreenLayout& layout)
{
    const float W = layout.canvasWidth;
    const float H = layout.canvasHeight;
    // The view width that fits the columns into the area's share of the canvas, turned into a
    // height by H / W.
    const float heightForCols = H * (W * static_cast<float>(framed.cols) * CELL_SIZE / layout.areaWidth) / W;
    // With H 1080, an area 900 high and 9 rows this is 1080 * 9 * 1.12 / 900 = 12.096 world units.
    const float heightForRows = H * static_cast<float>(framed.rows) * CELL_SIZE / layout.areaHeight;
    return std::max(heightForCols, heightForRows);
}

void Match3SceneSizeHelper::SetBoardCameraSize(Engine::SceneCamera& boardCamera, int boardRows, int boardCols,
                                               bool autoScaleEnabled, const Match3ScreenLayout& layout)
{
    // A scene never given its screen's layout keeps its camera: dividing by
    // the empty layout would put the camera nowhere.
    if (layout.canvasWidth <= 0.0f || layout.canvasHeight <= 0.0f || layout.areaWidth <= 0.0f
        || layout.areaHeight <= 0.0f) {
        // The offset is static, so without this reset it would keep the value of an earlier board.
        boardCameraDx = boardCameraDy = 0.0f;
        return;
    }
    const float S = BoardViewHeight(FramedBoardSize(boardRows, boardCols, autoScaleEnabled), layout);
    boardCamera.SetOrthographicSize(S * 0.5f);
    const float worldPerCanvasUnit = S / layout.canvasHeight;
    // The mean of the two offsets is the shift of the area's centre from its anchors' centre. The
    // camera moves the opposite way: offsets of 200 and 0 move it 100 canvas units left, which
    // shows the board 100 units right.
    boardCameraDx = worldPerCanvasUnit * (-0.5f * (layout.areaOffsetMin.x + layout.areaOffsetMax.x));
    boardCameraDy = worldPerCanvasUnit * (-0.5f * (layout.areaOffsetMin.y + layout.areaOffsetMax.y));
}

void Match3SceneSizeHelper::ResizeBgCamera(Engine::SceneCamera& bgCamera, Engine::Transform& screenBg,
                                           float spriteHeight, const Match3ScreenViewport& viewport)
{
    const float scaleX = SCREEN_BG_ACTUAL_SIZE_X / SCREEN_BG_SIZE_X;
    const float scaleY = SCREEN_BG_ACTUAL_SIZE_Y / SCREEN_BG_SIZE_Y;
    screenBg.SetLocalScale({scaleX, scaleY, 0.0f});
    // Half the stretched height: a sprite 10.24 units high gives 10.24 * 0.703125 / 2 = 3.6.
    float size = spriteHeight * scaleY * 0.5f;
    const float aspect = (viewport.viewportWidth * static_cast<float>(viewport.screenWidth))
                         / (viewport.viewportHeight * static_cast<float>(viewport.screenHeight)) / REFERENCE_ASPECT;
    // A 2:1 screen has a relative aspect of 1.125; dividing by it keeps the visible width that of
    // 16:9 and crops the height. Narrower screens keep the full height.
    if (aspect > 1.0f)
        size /= aspect;
    bgCamera.SetOrthographicSize(size);
}

std::optional<std::string> Match3SceneSizeHelper::BackgroundSpriteName(const std::string& bundleTitle)
{
    const std::string prefix = BACKGROUND_PREFIX;
    const std::string suffix = BACKGROUND_SUFFIX;
    // Cut by shape, not by length: a title of another form would otherwise
    // lose characters of its own name.
    if (bundleTitle.size() <= prefix.size() + suffix.size() || bundleTitle.rfind(prefix, 0) != 0
        || bundleTitle.compare(bundleTitle.size() - suffix.size(), suffix.size(), suffix) != 0) {
        Engine::Log::Error("background title is not \"Backgrounds/<name>.png\": \"" + bundleTitle
                           + "\"; the default background is shown");
        return std::nullopt;
    }
    return bundleTitle.substr(prefix.size(), bundleTitle.size() - prefix.size() - suffix.size());
}

} // namespace Norvellan::Game
