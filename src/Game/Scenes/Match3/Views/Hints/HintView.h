#pragma once

#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/LevelRoundViewParts.h"
#include "Game/Scenes/Match3/Views/RestingBoardCountdown.h"

#include <vector>

namespace Engine {
class LineRenderer;
}
namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

class LevelRoundView;
class M3GfxAnimation;
class M3GfxImage;
class TileView;

// Shows the player a possible move once the board has rested a while: the
// tiles of the best match play their hint, the tile to swap its swap
// direction, and an outline with white highlights marks the cells; with no
// match, a booster that can fire and its partner cell, with a spark.
class HintView final : public IRestingBoardView, public IM3Updatable {
public:
    enum class FrameType { None = 0, Simple = 1, WithSpark = 2 };

    struct HintData {
        std::vector<Match3Core::GridCell> cells;
        Match3::Tile* tile = nullptr;
        Match3Core::GridDir direction;
        FrameType frameType = FrameType::None;
        Match3::TurnAction move;
    };

    static constexpr float INITIAL_TIMEOUT = 2.0f;
    static constexpr float BEFORE_SHOW_DELAY = 2.0f;
    static constexpr float NODES_FRAME_CORNER_OFFSET = 0.07f;
    // Room kept from the level's start for a hint this large: a match and
    // the cell swapped in, well within it. An outline has at most four
    // corners a cell, and two points a corner.
    static constexpr std::size_t ROOM_FOR_HINT_CELLS = 16;

    HintView() = default;
    ~HintView() override;
    HintView(const HintView&) = delete;
    HintView& operator=(const HintView&) = delete;

    // Set by Load, cleared by Clear.
    static HintView* CurrentInstance() { return _currentInstance; }

    void Load(QuillmereLevelRound& round) override;
    void Activate() override;
    void Deactivate() override;
    void Clear() override;
    // The frame step, with the juggler's frame time.
    void UpdateM3() override;

    void ShowHint();
    void HideHint();
    // What a hint would show now.
    HintData GetHintData() const;

    const Match3::TurnAction& LastHintedTurnAction() const { return _lastHintedTurnAction; }
    bool IsActive() const { return _countdown.IsActive(); }
    bool HintIsActive() const { return _hintIsActive; }
    bool FrameIsShown() const;
    const std::vector<TileView*>& HintedTileViews() const { return _hintedTileViews; }
    const std::vector<M3GfxAnimation*>& WhiteCellFrames() const { return _whiteCellsFrameAnims; }
    Engine::LineRenderer* FrameLine() const { return _frameLineRenderer; }

    // The outline of a connected set of cells: its corner nodes (row, column)
    // clockwise on screen from the top-left node of its first cell.
    static std::vector<Match3Core::GridNode> GetBoundPathNodesFromCells(const std::vector<Match3Core::GridCell>& cells);
    // Two points per node, each 0.07 towards a neighbouring node: the corners
    // cut off. x is the column, y the row.
    static std::vector<Match3Core::GridPoint> GetRoundedPathPoints(const std::vector<Match3Core::GridNode>& nodes);

private:
    // GetHintData into data, its vector's memory reused.
    void FillHintData(HintData& data) const;
    // The two above, written into the vectors given (emptied first).
    static void FillBoundPathNodes(const std::vector<Match3Core::GridCell>& cells,
                                   std::vector<Match3Core::GridNode>& nodes);
    static void FillRoundedPathPoints(const std::vector<Match3Core::GridNode>& nodes,
                                      std::vector<Match3Core::GridPoint>& points);
    void ShowFrame(const std::vector<Match3Core::GridCell>& cells, FrameType frameType);
    void HideFrame();
    void OnWhiteCellAnimDone(M3GfxAnimation& animation);

    LevelRoundView* _levelRoundView = nullptr;
    QuillmereLevelRound* _levelRound = nullptr;
    std::vector<M3GfxAnimation*> _whiteCellsFrameAnims;
    M3GfxImage* _selectionFrame = nullptr;
    Engine::LineRenderer* _frameLineRenderer = nullptr;
    std::vector<TileView*> _hintedTileViews;
    bool _hintIsActive = false;
    Match3::TurnAction _lastHintedTurnAction;
    RestingBoardCountdown _countdown{INITIAL_TIMEOUT, BEFORE_SHOW_DELAY};
    // Kept from one hint to the next: a hint shown allocates nothing once
    // these have grown.
    HintData _shownHint;
    std::vector<Match3Core::GridNode> _frameNodes;
    std::vector<Match3Core::GridPoint> _framePoints;
    std::vector<Engine::Vector3> _framePositions;
    bool _registered = false;
    static inline HintView* _currentInstance = nullptr;
};

} // namespace Norvellan::Game
