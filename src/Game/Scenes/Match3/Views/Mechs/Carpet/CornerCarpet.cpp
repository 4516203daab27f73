/*
 * Keeps one animated piece on each grid node that touches a covered cell. The set of covered cells
 * decides everything: Load, AddCell and RemoveCell change it first and only then visit the nodes,
 * so a node's code already counts the change. Load fills nodes that have no piece yet, while the
 * other two swap pieces through FadeNodeElement. The node map holds just the current pieces; one
 * that is fading out has left it and goes back on its own.
 */
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3Core/Utils/ViewsDotCoder.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Two changes of a node closer than this in engine time are one frame's.
constexpr double CORNER_CARPET_SAME_FRAME_MS = 0.00001;

// Lets the covered set be passed to the dot coder as an area. It holds only a reference, so it
// must not outlive the set.
struct CornerCarpetPosesArea {
    const std::set<Match3Core::GridCell, CornerCarpetGridLess>& poses;
    bool Contains(const Match3Core::GridCell& cell) const { return poses.count(cell) != 0; }
};
} // namespace

CornerCarpet::CornerCarpet(Options options, PieceFactory pieceFactory)
    : _options(options), _pieceFactory(std::move(pieceFactory))
{
}

CornerCarpet::~CornerCarpet() = default;

double CornerCarpet::Now()
{
    const M3EngineUpdater* updater = M3EngineUpdater::Instance();
    return updater ? updater->passedTime : 0.0;
}

// With the weights given in the header, a node covered up-left and down-right gets 1 + 8 = 9. Once
// the down-right cell is removed it gets 1, and 0 when the last cell goes.
int CornerCarpet::NodeCode(const Match3Core::GridNode& node) const
{
    return Match3Core::ViewsDotCoder::GetDotCodeInArea(CornerCarpetPosesArea{_elementPoses}, node);
}

Engine::SpriteRenderer* CornerCarpet::PieceRenderer(const M3GfxAnimation& piece)
{
    Engine::Transform* display = piece.Display();
    if (!display)
        return nullptr;
    Engine::GameObject& object = display->GetGameObject();
    if (object.ChildCount() > 0)
        if (auto* renderer = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
            return renderer;
    return object.GetComponent<Engine::SpriteRenderer>();
}

Engine::Transform* CornerCarpet::SortedRoot(Engine::Transform* layer, const std::string& name, int sortingOrder)
{
    if (!layer)
        return nullptr;
    // A root found by name is returned as it is, so sortingOrder counts only in the call that
    // creates it.
    for (int i = 0; i < layer->ChildCount(); ++i)
        if (layer->GetChild(i)->GetGameObject().Name() == name)
            return layer->GetChild(i);
    Engine::GameObject* root = Engine::GameObject::Create(name, layer);
    root->AddComponent<Engine::SortingGroup>()->SetSortingOrder(sortingOrder);
    return &root->GetTransform();
}

std::shared_ptr<const Engine::Sprite> CornerCarpet::MainUiSprite(const std::string& spriteName)
{
    const GameAssetsController* assets = GameAssetsController::Instance();
    if (!assets || !assets->MainUi())
        return nullptr;
    return assets->MainUi()->GetSprite(spriteName, false);
}

Match3Core::GridRect CornerCarpet::BoardArea()
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
    const Match3::BoardMech* board = round ? round->View().Board() : nullptr;
    return board ? board->Area() : Match3Core::GridRect{};
}

M3GfxAnimation* CornerCarpet::PlaceNewPiece(const Match3Core::GridNode& node)
{
    const int code = NodeCode(node);
    // A node with code 0 gets neither a piece nor a map entry, which is how a node leaves the
    // carpet when its last covered cell goes.
    if (code == 0)
        return nullptr;
    M3GfxAnimation* piece = _pieceFactory(code);
    if (!piece)
        return nullptr;
    piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(node));
    // Column outweighs row while rows stay below 1000: column 3, row 5 sorts at 3005, under column
    // 4, row 0 at 4000.
    if (_options.sortByNode)
        if (Engine::SpriteRenderer* renderer = PieceRenderer(*piece))
            renderer->SetSortingOrder(node.col * 1000 + node.row);
    _elementsByNode[node] = piece;
    return piece;
}

void CornerCarpet::Load(const std::vector<Match3Core::GridCell>& cells, const Match3Core::GridRect& area)
{
    // The cells join those already covered and a node with a piece keeps it, so loading a
    // different carpet needs Clear first.
    _elementPoses.insert(cells.begin(), cells.end());
    for (const Match3Core::GridNode& node : area.Nodes())
        if (!_elementsByNode.count(node))
            if (M3GfxAnimation* piece = PlaceNewPiece(node))
                piece->GotoAndStop("off", 0.0f);
}

void CornerCarpet::AddCell(const Match3Core::GridCell& cell)
{
    _elementPoses.insert(cell);
    for (const Match3Core::GridNode& node : cell.EnumerateNodes())
        FadeInNodeElement(node);
}

void CornerCarpet::RemoveCell(const Match3Core::GridCell& cell)
{
    _elementPoses.erase(cell);
    for (const Match3Core::GridNode& node : cell.EnumerateNodes())
        FadeOutNodeElement(node);
}

void CornerCarpet::FadeInNodeElement(const Match3Core::GridNode& node)
{
    FadeNodeElement(node, true);
}

void CornerCarpet::FadeOutNodeElement(const Match3Core::GridNode& node)
{
    FadeNodeElement(node, false);
}

// A fade-in shows the new piece playing "on" over the old one; a fade-out
// shows it at once under the old one, which plays "off".
void CornerCarpet::FadeNodeElement(const Match3Core::GridNode& node, bool fadeIn)
{
    // Fade-ins and fade-outs keep separate times, so a change is compared only with the last one
    // in the same direction on that node.
    auto& lastTimes = fadeIn ? _lastOnTimeByNode : _lastOffTimeByNode;
    const double now = Now();
    const auto last = lastTimes.find(node);
    // Read before the new time is stored below; with newPieceFirst the old piece is let go after
    // that store, and reading then would make every change look like the same frame.
    const double previous = last == lastTimes.end() ? 0.0 : last->second;
    M3GfxAnimation* old = nullptr;
    if (const auto it = _elementsByNode.find(node); it != _elementsByNode.end()) {
        old = it->second;
        // Taken out before the new piece is placed, since a node whose code is now 0 gets no new
        // entry, and a later erase would remove the new piece instead.
        _elementsByNode.erase(it);
    }
    const auto letOldGo = [&] {
        if (!old)
            return;
        // With the last change at 1250.0 and now also 1250.0 the difference is 0 and the old piece
        // goes at once; with the last at 1233.4 it is 16.6 and the piece fades.
        if (_options.sameFrameShortcut && now - previous < CORNER_CARPET_SAME_FRAME_MS) {
            old->Release();
            return;
        }
        // The old piece moves by one relative to its own order: from 3005 it goes to 3004 under a
        // fading-in piece, or to 3006 above the piece a fade-out reveals.
        if (_options.shiftOldPieceOrder)
            if (Engine::SpriteRenderer* renderer = PieceRenderer(*old))
                renderer->SetSortingOrder(renderer->SortingOrder() + (fadeIn ? -1 : 1));
        if (fadeIn)
            old->PlayOnce("off", &M3GfxAnimation::ReleaseAnimation, _options.fadeInOldSpeed, 0.0f,
                          _options.fadeInOldDelay);
        else
            old->PlayOnceAndRelease("off");
    };
    if (!_options.newPieceFirst)
        letOldGo();
    if (M3GfxAnimation* piece = PlaceNewPiece(node)) {
        if (fadeIn)
            piece->PlayOnce("on");
        else
            piece->GotoAndStop("off", 0.0f);
        lastTimes[node] = now;
    }
    if (_options.newPieceFirst)
        letOldGo();
}

void CornerCarpet::Clear()
{
    // Pieces still playing "off" are no longer in the map, so they are not touched here and end by
    // themselves.
    for (auto& [node, piece] : _elementsByNode)
        piece->Release();
    _elementsByNode.clear();
    _elementPoses.clear();
}

} // namespace Norvellan::Game
