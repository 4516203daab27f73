#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetMechListener.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class BoardCell;
class BoardMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

// The parquet floor under the tiles, drawn corner by corner from the cells'
// own parquet flags. A newly covered cell plays its effect first; its four
// corners take their new pictures a moment later, as the boards are laid.
class ParquetMechView final : public MechViewOf<Match3::ParquetMech>,
                              public Match3::IParquetMechListener,
                              public IGoalAffectMechView {
public:
    // From the effect's start to the new corner pictures.
    static constexpr double NODE_UPDATE_DELAY = 0.217;

    // One grid corner of the board and its piece, when it has one.
    class NodeView {
    public:
        NodeView(Match3Core::GridNode node, const Match3::BoardMech& board, Engine::Transform* layer,
                 const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites);
        ~NodeView();
        NodeView(const NodeView&) = delete;
        NodeView& operator=(const NodeView&) = delete;

        // Only the first call draws.
        void Load();
        // The picture of the present code; a corner that lost all parquet
        // keeps its piece (parquet is never taken away).
        void Update();
        int GetCode() const;
        // Null while the corner has no piece.
        Engine::SpriteRenderer* Renderer() const { return _spriteRenderer; }
        bool IsLoaded() const { return _isLoaded; }

    private:
        void ShowCode(int code);

        Match3Core::GridNode _node;
        Engine::Transform* _layer;
        const std::vector<std::shared_ptr<const Engine::Sprite>>& _sprites;
        bool _isLoaded = false;
        Engine::SpriteRenderer* _spriteRenderer = nullptr;
        const Match3::BoardCell* _upLeftCell = nullptr;
        const Match3::BoardCell* _upRightCell = nullptr;
        const Match3::BoardCell* _downLeftCell = nullptr;
        const Match3::BoardCell* _downRightCell = nullptr;
    };

    ParquetMechView();
    ~ParquetMechView() override;

    void OnParquetCellAdded(Match3::BoardCell& cell) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    const std::map<Match3Core::GridNode, std::unique_ptr<NodeView>, CornerCarpetGridLess>& NodeViewsByNode() const
    {
        return _nodeViewsByNode;
    }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::Transform* _layer = nullptr;
    std::map<Match3Core::GridNode, std::unique_ptr<NodeView>, CornerCarpetGridLess> _nodeViewsByNode;
    // Dropped at clear, so node updates still waiting on the timeline do
    // nothing once their node views are gone.
    std::shared_ptr<int> _liveToken;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
