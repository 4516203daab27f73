/*
 * Draws the round's wallpapers and plays their removal. WallpaperMechView subscribes to the mech,
 * builds one WallpaperView per wallpaper, and after loading asks the other mechs' views for the
 * goal pictures. Progress events are passed to the matching view, while a removal event moves the
 * view to the lifting list and starts its lift. A WallpaperView takes its corner pieces and badge
 * from WallpaperMechGfx and disposes itself when the last piece has finished lifting.
 */
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Wallpaper.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// Gives null when there is no M3Gfx instance, so callers check the result before asking for art.
WallpaperMechGfx* WallpaperGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().wallpaper.get() : nullptr;
}

// Over the tiles (2 and 3) it hides, under the bursts.
constexpr int WALLPAPER_LAYER_SORTING_ORDER = 4;

// Looks through the direct children of the badge's display and gives null if the display or the
// named child is missing.
Engine::Transform* WallpaperBadgePart(const M3GfxAnimation& badge, const std::string& name)
{
    Engine::Transform* display = badge.Display();
    for (int i = 0; display && i < display->ChildCount(); ++i)
        if (display->GetChild(i)->GetGameObject().Name() == name)
            return display->GetChild(i);
    return nullptr;
}

std::vector<Match3Core::GridCell> WallpaperCells(const Match3::Wallpaper& wallpaper)
{
    std::vector<Match3Core::GridCell> cells;
    for (const Match3::BoardCell* cell : wallpaper.Cells)
        cells.push_back(cell->Pos());
    return cells;
}
} // namespace

// The carpet asks the lambda for a piece per node code. The layer pointer is captured by value,
// since the constructor's parameter is gone if the carpet calls the lambda later.
WallpaperView::WallpaperView(Match3::Wallpaper& wallpaper, Engine::Transform* layer)
    : _wallpaper(&wallpaper), _carpet(CornerCarpet::Options{}, [layer](int code) -> M3GfxAnimation* {
          WallpaperMechGfx* gfx = WallpaperGfx();
          return gfx ? gfx->GetElement(code, layer) : nullptr;
      })
{
    _carpet.Load(WallpaperCells(wallpaper), wallpaper.Rect);
    WallpaperMechGfx* gfx = WallpaperGfx();
    if (!gfx)
        return;
    const Match3Core::GridRect& rect = wallpaper.Rect;
    _badge = gfx->GetBadge(layer);
    // Half the row and column counts lead from the top left cell to the middle: a rectangle of 2
    // rows by 4 columns gives offsets of 1 and 2.
    _badge->Display()->SetLocalPosition(BoardView::GetLocalPosition(
        Match3Core::GridCell(rect.row, rect.col), 0.5f * static_cast<float>(rect.rowCount),
        0.5f * static_cast<float>(rect.colCount)));
    _badge->GotoAndStop("idle", 0.0f);
    ShowGoalProgress(false);
}

WallpaperView::~WallpaperView()
{
    Dispose();
}

void WallpaperView::ShowGoalSprite(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (!_badge)
        return;
    if (Engine::Transform* icon = WallpaperBadgePart(*_badge, "icon"))
        if (auto* renderer = icon->GetGameObject().GetComponent<Engine::SpriteRenderer>())
            renderer->SetSprite(std::move(sprite));
}

void WallpaperView::ShowGoalProgress(bool animate)
{
    const Match3::Goal* goal = _wallpaper ? _wallpaper->InnerGoal : nullptr;
    const int total = goal ? goal->Progress.TotalCount : 0;
    // A missing goal or a total of 0 counts as no progress, which also avoids dividing by zero.
    // With a total of 4, a count of 3 gives 0.75 and a count of 5 is clamped to 1.
    _shownProgress = total > 0 ? std::clamp(static_cast<float>(goal->Progress.CurrentCount) / static_cast<float>(total),
                                            0.0f, 1.0f)
                               : 0.0f;
    // The fraction is stored before this check, so ShownProgress() is current even without a
    // badge.
    if (!_badge)
        return;
    if (Engine::Transform* bar = WallpaperBadgePart(*_badge, "bar")) {
        // The fill grows from the bar's left end.
        Engine::Vector3 position = bar->LocalPosition();
        // Scaling shrinks the fill around its centre, so it is moved left by half of the missing
        // width. At 0.75 that is -0.5 * 0.875 * 0.25, about -0.109; at 1 the shift is 0.
        position.x = -0.5f * WallpaperMechGfx::BAR_FILL_WIDTH * (1.0f - _shownProgress);
        bar->SetLocalPosition(position);
        // The lower bound keeps the x scale from becoming exactly 0 when there is no progress.
        bar->SetLocalScale({std::max(_shownProgress, 0.001f), 1.0f, 1.0f});
    }
    if (animate)
        _badge->PlayOnce("hit", [](M3GfxAnimation& badge) { badge.GotoAndStop("idle", 0.0f); });
}

// Spreads rowCount + 1 node rows over a time of rowCount steps. With 3 cell rows a node row adds
// 0.2 * 3 / 4 = 0.15 seconds, so node row 3 lifts at 0.45, before the 0.6 seconds that three full
// steps take.
float WallpaperView::LiftDelay(int nodeLocalRow, int rowCount)
{
    const float perRow = static_cast<float>(LIFT_ROW_MILLISECONDS) / 1000.0f;
    return static_cast<float>(nodeLocalRow) * perRow * static_cast<float>(rowCount) / static_cast<float>(rowCount + 1);
}

void WallpaperView::ShowLiftThenSelfDispose()
{
    if (!_wallpaper)
        return;
    // The badge releases itself after its animation. Dropping the pointer here keeps Dispose from
    // releasing it a second time.
    if (_badge) {
        _badge->PlayOnceAndRelease("off");
        _badge = nullptr;
    }
    const Match3Core::GridRect& rect = _wallpaper->Rect;
    // The count is complete before any piece starts, so the callbacks reach 0 at the last piece.
    // With no pieces no callback would ever come, hence the direct Dispose.
    _liftingCount = static_cast<int>(_carpet.ElementsByNode().size());
    if (_liftingCount == 0) {
        Dispose();
        return;
    }
    // The callbacks hold this view's raw pointer, so its owner has to keep it until they have run
    // or the carpet is cleared.
    for (const auto& [node, piece] : _carpet.ElementsByNode())
        piece->PlayOnce("off",
                        [this](M3GfxAnimation&) {
                            if (--_liftingCount == 0)
                                Dispose();
                        },
                        1.0f, 0.0f, LiftDelay(node.row - rect.row, rect.rowCount));
}

// Runs after a lift and again from the destructor. Nulling the badge makes the second run skip its
// release, and the null wallpaper is what IsDisposed() reports.
void WallpaperView::Dispose()
{
    _carpet.Clear();
    if (_badge)
        _badge->Release();
    _badge = nullptr;
    _liftingCount = 0;
    _wallpaper = nullptr;
}

WallpaperMechView::~WallpaperMechView() = default;

void WallpaperMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    const auto* layers = Match3Scene::CurrentBoardLayers();
    Engine::Transform* layer = CornerCarpet::SortedRoot(layers ? layers->front : nullptr, "wallpaperCover",
                                                        WALLPAPER_LAYER_SORTING_ORDER);
    for (Match3::Wallpaper* wallpaper : _mech->Wallpapers())
        _wallpaperViewsByModel.emplace_back(wallpaper, std::make_unique<WallpaperView>(*wallpaper, layer));
}

void WallpaperMechView::PerformPostLoad()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    if (!round)
        return;
    const std::vector<IGoalAffectMechView*> views = round->GetMechViewsOfType<IGoalAffectMechView>();
    for (const auto& [wallpaper, view] : _wallpaperViewsByModel) {
        const Match3::Goal* goal = wallpaper->InnerGoal;
        // The cast brings the goal's provider to BaseMech, the type the candidate views report, so
        // that the two pointers can be compared. A goal without a provider leaves the badge's
        // picture as it is.
        const auto* provider = goal ? dynamic_cast<const Match3Core::BaseMech*>(goal->ProviderMech) : nullptr;
        for (const IGoalAffectMechView* candidate : views)
            if (provider && candidate->BaseMech() == provider)
                view->ShowGoalSprite(candidate->GetSpriteForGoalPanel(*goal));
    }
}

void WallpaperMechView::PerformClear()
{
    // Unsubscribing first means no mech event can arrive while the views are being destroyed.
    _subscription.Reset();
    _wallpaperViewsByModel.clear();
    _liftingViews.clear();
}

// Compares by address and gives null once a wallpaper's removal has started, because its entry has
// left the list by then.
WallpaperView* WallpaperMechView::FindWallpaperView(const Match3::Wallpaper& wallpaper) const
{
    for (const auto& [model, view] : _wallpaperViewsByModel)
        if (model == &wallpaper)
            return view.get();
    return nullptr;
}

void WallpaperMechView::OnWallpaperGoalProgressChanged(Match3::Wallpaper& targetWallpaper)
{
    if (WallpaperView* view = FindWallpaperView(targetWallpaper))
        view->ShowGoalProgress(true);
}

void WallpaperMechView::OnWallpaperRemovalStarted(Match3::Wallpaper& removedWallpaper)
{
    const auto it = std::find_if(_wallpaperViewsByModel.begin(), _wallpaperViewsByModel.end(),
                                 [&removedWallpaper](const auto& entry) { return entry.first == &removedWallpaper; });
    if (it == _wallpaperViewsByModel.end())
        return;
    // The view has to outlive this call for its pieces' callbacks, so ownership passes to
    // _liftingViews before the lift starts. A second event for the same wallpaper finds no entry
    // and returns above.
    std::unique_ptr<WallpaperView> view = std::move(it->second);
    _wallpaperViewsByModel.erase(it);
    WallpaperView* lifting = view.get();
    _liftingViews.push_back(std::move(view));
    lifting->ShowLiftThenSelfDispose();
}

std::shared_ptr<const Engine::Sprite> WallpaperMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return CornerCarpet::MainUiSprite("wallpaper.png");
}

} // namespace Norvellan::Game
