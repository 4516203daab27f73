/*
 * Draws the parquet as one sprite per grid corner, chosen by which of the four cells around it are
 * covered. PerformLoad makes a NodeView for every corner of the board's cells, then draws those
 * that touch parquet. When a cell is covered later, OnParquetCellAdded plays the effect and queues
 * an update for its corners, and each works out its code afresh from the cells' flags. The node
 * views own their pieces, so clearing the map removes the floor.
 */
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechView.h"

#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
ParquetMechGfx* ParquetGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().parquet.get() : nullptr;
}

const std::vector<std::shared_ptr<const Engine::Sprite>>& ParquetSprites()
{
    // Each NodeView keeps a reference to the returned vector, so the empty list has to outlive
    // this call; a local one would leave them dangling.
    static const std::vector<std::shared_ptr<const Engine::Sprite>> none;
    const ParquetMechGfx* gfx = ParquetGfx();
    return gfx ? gfx->ElementSprites() : none;
}

bool ParquetAt(const Match3::BoardCell* cell)
{
    return cell && cell->hasParquet;
}
} // namespace

ParquetMechView::NodeView::NodeView(Match3Core::GridNode node, const Match3::BoardMech& board,
                                    Engine::Transform* layer,
                                    const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites)
    : _node(node), _layer(layer), _sprites(sprites)
{
    // The four cells are looked up once and their flags read again at each GetCode, so the cells
    // must outlive this view. A null cell counts as uncovered.
    _upLeftCell = board.GetCell(node.UpLeftCell(), true);
    _upRightCell = board.GetCell(node.UpRightCell(), true);
    _downLeftCell = board.GetCell(node.DownLeftCell(), true);
    _downRightCell = board.GetCell(node.DownRightCell(), true);
}

ParquetMechView::NodeView::~NodeView()
{
    if (_spriteRenderer)
        Engine::Object::Destroy(&_spriteRenderer->GetGameObject());
    _spriteRenderer = nullptr;
}

int ParquetMechView::NodeView::GetCode() const
{
    // Each covered neighbour adds its own power of two, so every combination has a different sum.
    // Parquet up-left and down-right gives 1 + 8 = 9, and all four give 15.
    return (ParquetAt(_upLeftCell) ? 1 : 0) + (ParquetAt(_upRightCell) ? 2 : 0) + (ParquetAt(_downLeftCell) ? 4 : 0)
        + (ParquetAt(_downRightCell) ? 8 : 0);
}

void ParquetMechView::NodeView::Load()
{
    if (_isLoaded)
        return;
    // Set even when the code is 0 and nothing is drawn; from then on the corner changes only
    // through Update.
    _isLoaded = true;
    if (const int code = GetCode(); code != 0)
        ShowCode(code);
}

void ParquetMechView::NodeView::Update()
{
    if (const int code = GetCode(); code != 0)
        ShowCode(code);
}

void ParquetMechView::NodeView::ShowCode(int code)
{
    // The piece is made at the first code other than 0. Later codes just change its sprite, so the
    // position is set once.
    if (!_spriteRenderer) {
        const ParquetMechGfx* gfx = ParquetGfx();
        if (!gfx)
            return;
        Engine::GameObject* piece = gfx->InstantiateParquetElement(_layer);
        piece->GetTransform().SetLocalPosition(BoardView::GetLocalPosition(_node));
        _spriteRenderer = piece->GetComponent<Engine::SpriteRenderer>();
        if (!_spriteRenderer)
            return;
    }
    // Codes count from 1 and entries from 0, so code 9 takes entry 8. A code past the end of the
    // list leaves the sprite as it was.
    if (code >= 1 && static_cast<std::size_t>(code) <= _sprites.size())
        _spriteRenderer->SetSprite(_sprites[static_cast<std::size_t>(code - 1)]);
}

ParquetMechView::ParquetMechView()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    _layer = CornerCarpet::SortedRoot(layers ? layers->back : nullptr, "parquetCarpet", 1);
}

ParquetMechView::~ParquetMechView() = default;

void ParquetMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    // Each load makes a new token, so updates queued before a clear stay dead even if the view is
    // loaded again.
    _liveToken = std::make_shared<int>(0);
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
    const Match3::BoardMech* board = round ? round->View().Board() : nullptr;
    if (!board)
        return;
    // Every corner gets a view, covered or not, because a cell covered later looks its corners up
    // here. Neighbouring cells share corners, hence the count test: a block of 2 by 2 cells lists
    // 16 corners but has only 9.
    for (const Match3::BoardCell* cell : board->cells)
        for (const Match3Core::GridNode& node : cell->Pos().EnumerateNodes())
            if (!_nodeViewsByNode.count(node))
                _nodeViewsByNode.emplace(node, std::make_unique<NodeView>(node, *board, _layer, ParquetSprites()));
    // This needs the finished map, so it's a second pass. A corner shared by several parquet cells
    // comes up repeatedly, and Load ignores all but the first call.
    for (const Match3::BoardCell* cell : _mech->ParquetCells())
        for (const Match3Core::GridNode& node : cell->Pos().EnumerateNodes())
            if (const auto it = _nodeViewsByNode.find(node); it != _nodeViewsByNode.end())
                it->second->Load();
}

void ParquetMechView::PerformClear()
{
    // Events are cut off first and queued updates next, so neither can reach a node view while the
    // map is being emptied.
    _subscription.Reset();
    _liveToken.reset();
    _nodeViewsByNode.clear();
}

void ParquetMechView::OnParquetCellAdded(Match3::BoardCell& cell)
{
    if (ParquetMechGfx* gfx = ParquetGfx()) {
        const auto* layers = Match3Scene::CurrentBoardLayers();
        M3GfxAnimation* fx = gfx->GetParquetAppearFx(layers ? layers->back : nullptr);
        fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
        fx->PlayOnceAndRelease("appear", 1.0f, 0.0f, 0.0f);
    }
    M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance();
    for (const Match3Core::GridNode& node : cell.Pos().EnumerateNodes()) {
        const auto it = _nodeViewsByNode.find(node);
        if (it == _nodeViewsByNode.end())
            continue;
        NodeView* nodeView = it->second.get();
        // With no timeline to wait on, the corners change at once.
        if (!scheduler) {
            nodeView->Update();
            continue;
        }
        // The raw pointer is used only while the token lives, and the token goes before the node
        // views do. The code is read when the delay ends, so a neighbour covered in the meantime
        // already shows in the picture.
        scheduler->AddAction(NODE_UPDATE_DELAY, [nodeView, token = std::weak_ptr<int>(_liveToken)] {
            if (!token.expired())
                nodeView->Update();
        });
    }
}

std::shared_ptr<const Engine::Sprite> ParquetMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return CornerCarpet::MainUiSprite("parquet.png");
}

} // namespace Norvellan::Game
