#pragma once

#include "Core/Vector.h"

#include <optional>
#include <string>

namespace Engine {
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The least board a level is framed as.
struct BoardAutoScaleSettings {
    int minRowCountOnScreen = 0;
    int minColCountOnScreen = 0;
};

// The level screen's layout in canvas units: the UI canvas and the match-3
// area inside it (size and its offsets from its anchors).
struct Match3ScreenLayout {
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    float areaWidth = 0.0f;
    float areaHeight = 0.0f;
    Engine::Vector2 areaOffsetMin;
    Engine::Vector2 areaOffsetMax;
};

// The screen the cameras draw to: pixels, and a camera's normalised viewport.
struct Match3ScreenViewport {
    int screenWidth = 0;
    int screenHeight = 0;
    float viewportWidth = 1.0f;
    float viewportHeight = 1.0f;
};

// Fits the background camera to the screen background and frames the board
// in the match-3 area.
class Match3SceneSizeHelper {
public:
    static constexpr float CELL_SIZE = 1.12f;
    static constexpr float SCREEN_BG_SIZE_X = 1024.0f;
    static constexpr float SCREEN_BG_SIZE_Y = 1024.0f;
    static constexpr float SCREEN_BG_ACTUAL_SIZE_X = 1280.0f;
    static constexpr float SCREEN_BG_ACTUAL_SIZE_Y = 720.0f;
    // At least 7 by 7 cells with auto-scaling; exactly 9 by 11 without.
    static constexpr BoardAutoScaleSettings ENABLED_AUTO_SCALE_SETTINGS{7, 7};
    static constexpr BoardAutoScaleSettings DISABLED_AUTO_SCALE_SETTINGS{9, 11};
    static constexpr int MAX_ROW_COUNT_ON_SCREEN = 9;
    static constexpr int MAX_COL_COUNT_ON_SCREEN = 11;
    static constexpr float REFERENCE_ASPECT = 16.0f / 9.0f;

    Match3SceneSizeHelper() = delete;

    struct FramedSize {
        int rows = 0;
        int cols = 0;
        bool operator==(const FramedSize&) const = default;
    };
    // The board size the camera frames for a board of rows by cols.
    static FramedSize FramedBoardSize(int rows, int cols, bool autoScaleEnabled);
    // S: the world height the camera must show so that the framed board fits the area.
    static float BoardViewHeight(FramedSize framed, const Match3ScreenLayout& layout);

    // Sets the board camera's orthographic size to half of S and the offset
    // that centres the board on the match-3 area (boardCameraDx, boardCameraDy).
    static void SetBoardCameraSize(Engine::SceneCamera& boardCamera, int boardRows, int boardCols,
                                   bool autoScaleEnabled, const Match3ScreenLayout& layout);

    // Stretches the background to 1280 by 720 and sizes the camera to half its
    // height, narrowed for screens wider than 16:9. spriteHeight is the
    // background sprite's unscaled height in world units.
    static void ResizeBgCamera(Engine::SceneCamera& bgCamera, Engine::Transform& screenBg, float spriteHeight,
                               const Match3ScreenViewport& viewport);

    // The sprite name of a background bundle title "Backgrounds/<name>.png";
    // none for a title of another shape (the caller shows the default).
    static std::optional<std::string> BackgroundSpriteName(const std::string& bundleTitle);

    // World offset that centres the board on the match-3 area; the
    // progression view adds it to the camera position.
    static inline float boardCameraDx = 0.0f;
    static inline float boardCameraDy = 0.0f;
    // The two as a world offset.
    static Engine::Vector3 BoardCameraOffset() { return {boardCameraDx, boardCameraDy, 0.0f}; }
};

} // namespace Norvellan::Game
