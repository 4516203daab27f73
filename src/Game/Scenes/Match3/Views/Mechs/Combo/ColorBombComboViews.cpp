/*
 * Draws the two combos that start from a colour bomb, each as a chain of delayed steps begun by a
 * process event. The first merges two bombs, then plays a blast and a blackout, and uses _blowPos
 * and _tilesForDestroying to answer for destroyed tiles. The second goes from the merge to
 * PlaySwap() and PlayColorBombActivate(), while flights, new boosters, activations and completion
 * arrive as separate events. Its pictures sit in maps keyed by process or tile; each step looks
 * its entry up again and skips what has none.
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/ColorBombComboViews.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMerge.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/DoubleColorBombBlackout.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"
#include "Game/Scenes/Match3/Views/Tiles/ISpawnableTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <vector>

namespace Norvellan::Game {

namespace {

// Null when the graphics or their combo block are absent, so callers test it and play the rest of
// the effect without the picture.
ComboMechsGfx* ColorBombComboGfx()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    return gfx ? gfx->mechs().combo.get() : nullptr;
}

// Gives null for a missing tile or one whose view is not a BoostTileView. A picture that is
// returned has left its tile view, so the code here has to release it.
M3GfxAnimation* TakeColorBombComboPicture(const Match3::Tile* tile)
{
    auto* view = dynamic_cast<BoostTileView*>(BoosterFx::ViewOf(tile));
    return view ? view->DisconnectAndGetView() : nullptr;
}

// With no picture to move, onDone runs at once, so whatever the caller releases there is still
// released. An empty onDone is allowed in that case.
void ColorBombComboMove(M3GfxAnimation* picture, Engine::Vector3 to, std::function<void()> onDone)
{
    if (!picture) {
        if (onDone)
            onDone();
        return;
    }
    if (Engine::SequencePtr move = TweenM3Animations::DoMoveTo(*picture->Display(), to, 0.3f, std::move(onDone)))
        move->SetEase(Engine::EEase::InCubic);
}

} // namespace

// ---- Double colour bomb ----

void DoubleColorBombComboView::Clear()
{
    ComboViewOf::Clear();
    // The pointer is reset after the destroy, so a second Clear() or the next PlayBlackout() does
    // not destroy the same object again.
    if (_blackout) {
        Engine::Object::Destroy(_blackout);
        _blackout = nullptr;
    }
}

// Returns {handled, keepsView}. A stable combo claims nothing. The two merged bombs are claimed
// without an effect, since their pictures were already taken, and erase() makes that claim good
// for one call per tile. Other tiles are claimed only if their view is an IDoubleColorBombBlowed,
// and are blown away from _blowPos.
std::pair<bool, bool> DoubleColorBombComboView::TryShowDestroyTile(Match3::Tile& tile)
{
    if (Combo()->IsStable())
        return {false, false};
    if (_tilesForDestroying.erase(&tile) > 0)
        return {true, false};
    TileView* view = BoosterFx::ViewOf(&tile);
    if (!view || !dynamic_cast<IDoubleColorBombBlowed*>(view))
        return {false, false};
    view->ShowBlowFromDoubleColorBombHitAndRelease(_blowPos);
    return {true, true};
}

void DoubleColorBombComboView::OnBlowProcessStarted(Match3::DoubleColorBombComboProcess& proc)
{
    Match3::Tile* toTile = proc.ToCell() ? proc.ToCell()->fixedTile : nullptr;
    Match3::Tile* fromTile = proc.FromCell() ? proc.FromCell()->fixedTile : nullptr;
    // Kept past this call, because TryShowDestroyTile() uses it as the centre for tiles destroyed
    // later.
    if (proc.ToCell())
        _blowPos = proc.ToCell()->Pos();
    // Read before ComboMerge::Start() takes the pictures out of the tile views. Without a view,
    // the middle of the cell at _blowPos stands in.
    const TileView* toView = BoosterFx::ViewOf(toTile);
    const Engine::Vector3 blowAt = toView ? toView->ContentDisplayPosition()
                                          : BoardView::GetWorldPosition(_blowPos, 0.5f, 0.5f);
    // Also enters both tiles in _tilesForDestroying. Start() raises only the second picture to the
    // high layer and puts the first on the tile layer, so the first is raised below.
    ComboMerge merge = ComboMerge::Start(fromTile, toTile, _tilesForDestroying);
    // Both pictures above the tiles.
    if (Engine::Transform* highFig = BoosterFx::HighFigLayer())
        if (merge.fromPicture)
            merge.fromPicture->Display()->SetParent(highFig, true);
    M3GfxAnimation* from = merge.fromPicture;
    M3GfxAnimation* to = merge.toPicture;
    // Both pictures are released together when the move ends. If only one exists there is nothing
    // to meet, and it is released immediately.
    if (from && to)
        ColorBombComboMove(from, to->Display()->Position(), [from, to] {
            from->Release();
            to->Release();
        });
    else
        for (M3GfxAnimation* picture : {from, to})
            if (picture)
                picture->Release();
    // The move takes 0.3 and this delay is 0.25, so the blast starts 0.05 before the bombs meet
    // and covers their release.
    BoosterFx::Schedule(BLOW_DELAY, [this, blowAt] { PlayBlow({blowAt.x, blowAt.y}); });
    BoosterFx::PlayClip("spinner_1");
}

void DoubleColorBombComboView::PlayBlow(Engine::Vector2 startPosition)
{
    // On the board's effects layer, not the interface's upper layer: the
    // blast is a picture of the board's world, which a canvas does not draw,
    // and the darkening must stay behind it.
    ComboMechsGfx* gfx = ColorBombComboGfx();
    // Only the blast picture depends on the art and the layer; the blackout, sound and shake below
    // go ahead without them.
    if (gfx && BoosterFx::FxLayer()) {
        M3GfxAnimation* blast = gfx->GetDoubleColorBombExplosion(BoosterFx::FxLayer());
        blast->Display()->SetPosition({startPosition.x, startPosition.y, 0.0f});
        blast->PlayOnceAndRelease();
    }
    // These delays count from the blast, not from the merge: the blackout comes at 0.25 + 0.1 =
    // 0.35 after the process starts, the shake at 0.25 + 0.9 = 1.15.
    BoosterFx::Schedule(BLACKOUT_DELAY, [this] { PlayBlackout(); });
    BoosterFx::PlayClip("bomb");
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, SHAKE_DELAY);
}

void DoubleColorBombComboView::PlayBlackout()
{
    // A dark sheet over the board, with the blast on the same layer.
    Engine::Transform* layer = BoosterFx::FxLayer();
    if (!layer)
        return;
    Engine::GameObject* object = Engine::GameObject::Create(BLACKOUT_NAME);
    object->GetTransform().SetParent(layer, false);
    // The rect's y is its top edge, so half the height is subtracted to reach the centre. A rect
    // with x -4, y 6, width 8 and height 10 gives (0, 1).
    if (const BoardView* board = BoardView::Instance()) {
        const Engine::Rect rect = BoardView::GetLocalRect(board->BoardArea());
        object->GetTransform().SetLocalPosition({rect.x + rect.width * 0.5f, rect.y - rect.height * 0.5f, 0.0f});
    }
    // First on its layer: behind the blast.
    object->GetTransform().SetAsFirstSibling();
    // The view tracks one blackout at a time, so an earlier one is destroyed before its pointer is
    // overwritten.
    if (_blackout)
        Engine::Object::Destroy(_blackout);
    _blackout = object;
    auto* blackout = object->AddComponent<DoubleColorBombBlackout>();
    blackout->Prepare();
    blackout->AnimateShow([this, object] {
        // A later PlayBlackout() may have put another object in the field, which must then stay
        // tracked.
        if (_blackout == object)
            _blackout = nullptr;
        Engine::Object::Destroy(object);
    });
}

void DoubleColorBombComboView::OnCellHint(Match3::BoardCell& cell)
{
    if (cell.IsEnabled())
        BoosterFx::Highlight(cell, HINT_DELAY, 1.0f);
}

// ---- Colour bomb and booster ----

void ColorBombAndBoostTileComboView::Load()
{
    ComboViewOf::Load();
    // The layers are looked up once per load and may be null; PlaySwap() and Fly() test
    // _explosionLayer before they draw on it.
    _explosionLayer = BoosterFx::FxLayer();
    _tileEffectsLayer = BoosterFx::TileLayer();
}

void ColorBombAndBoostTileComboView::Clear()
{
    ComboViewOf::Clear();
    ClearAnims();
    _colorBombPosition.clear();
}

void ColorBombAndBoostTileComboView::ClearAnims()
{
    // ReleaseLook() erases the entry it releases, which would invalidate a range-for iterator, so
    // the loop takes the first entry until none is left.
    while (!_tilesFlyEffects.empty())
        ReleaseLook(_tilesFlyEffects.begin()->first);
    for (auto& [proc, blast] : _explotions) {
        blast.explosion->Release();
        blast.effect->Release();
    }
    _explotions.clear();
    for (auto& [proc, picture] : _colorBombTileAnim)
        picture->Release();
    _colorBombTileAnim.clear();
}

// Takes both pictures off their tiles, slides the dragged one onto the other and fixes the cell
// from which the rest of the combo is drawn. The booster's picture ends with the slide, while the
// bomb's is kept for PlaySwap().
void ColorBombAndBoostTileComboView::OnBombAndBoostTileProcessStarted(Process& proc)
{
    TurnLevelLogHelper::OnComboDetected();
    Match3::Tile* bombTile = proc.SourceTile();
    Match3::Tile* boosterTile = proc.TargetTile();
    for (const Match3::Tile* tile : {bombTile, boosterTile})
        if (tile)
            _tilesForDestroying.insert(tile);
    M3GfxAnimation* booster = TakeColorBombComboPicture(boosterTile);
    M3GfxAnimation* bomb = TakeColorBombComboPicture(bombTile);
    Engine::Transform* highFig = BoosterFx::HighFigLayer();
    if (highFig) {
        if (bomb)
            bomb->Display()->SetParent(highFig, true);
        if (TileView* bombView = BoosterFx::ViewOf(bombTile))
            bombView->Display()->SetParent(highFig, true);
    }
    // The map holds the bomb's picture from here on: PlaySwap() plays it out and releases it, or
    // ClearAnims() does so if the round is cleared first.
    if (bomb)
        _colorBombTileAnim[&proc] = bomb;
    // The combo is centred on the tile that was not dragged. If the booster's cell is FromCell
    // (3,4) and the bomb's is (3,5), the position is (3,5) and the booster slides there. If the
    // bomb was dragged, the booster's cell is used and the bomb slides. ToCell() serves when that
    // cell is unknown.
    const bool boosterWasDragged = boosterTile && boosterTile->fixedCell == proc.FromCell();
    const Match3::BoardCell* bombCell = bombTile ? bombTile->fixedCell : nullptr;
    const Match3::BoardCell* boosterCell = boosterTile ? boosterTile->fixedCell : nullptr;
    if (const Match3::BoardCell* cell = boosterWasDragged ? bombCell : boosterCell)
        _colorBombPosition[&proc] = cell->Pos();
    else if (proc.ToCell())
        _colorBombPosition[&proc] = proc.ToCell()->Pos();
    const auto releaseBooster = [booster] {
        if (booster)
            booster->Release();
    };
    // In both slides the booster's picture is released on arrival, whichever of the two moves.
    // With either picture missing there is no slide, and a booster is released at once.
    if (boosterWasDragged && booster && bomb)
        ColorBombComboMove(booster, bomb->Display()->Position(), releaseBooster);
    else if (!boosterWasDragged && booster && bomb)
        ColorBombComboMove(bomb, booster->Display()->Position(), releaseBooster);
    else
        releaseBooster();
    if (booster) {
        Engine::Transform& display = *booster->Display();
        auto scale = Engine::Tweens::To<Engine::Vector3>(
            [&display] { return display.LocalScale(); }, [&display](Engine::Vector3 v) { display.SetLocalScale(v); },
            {BOOSTER_SCALE, BOOSTER_SCALE, 1.0f}, BOOSTER_SCALE_TIME);
        scale->SetId("ColorBombAndBoostTileComboMechView::OnBombAndBoostTileProcesStarted");
        if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
            manager->AddTween(scale);
    }
    // PlaySwap() and the steps after it use the process only by its address, as a key into the
    // maps.
    BoosterFx::Schedule(SWAP_DELAY, [this, &proc] { PlaySwap(proc); });
}

void ColorBombAndBoostTileComboView::PlaySwap(const Process& proc)
{
    const auto position = _colorBombPosition.find(&proc);
    // Without a stored position there is no cell to place the blast at, so it is skipped while the
    // later steps are still scheduled.
    if (ComboMechsGfx* gfx = ColorBombComboGfx(); gfx && _explosionLayer && position != _colorBombPosition.end()) {
        M3GfxAnimation* blast = gfx->GetColorBombAndBoostMatch(_explosionLayer);
        BoosterFx::PlaceAtCell(*blast, position->second);
        blast->PlayOnceAndRelease();
    }
    if (const auto bomb = _colorBombTileAnim.find(&proc); bomb != _colorBombTileAnim.end()) {
        bomb->second->PlayOnce(MATCH_STATE, [this, key = &proc](M3GfxAnimation& picture) {
            // The entry is erased only if it still holds this picture, so one stored meanwhile
            // under the same process is not dropped unreleased.
            if (const auto held = _colorBombTileAnim.find(key); held != _colorBombTileAnim.end()
                                                                 && held->second == &picture)
                _colorBombTileAnim.erase(held);
            picture.Release();
        });
    }
    BoosterFx::Schedule(ACTIVATE_DELAY, [this, &proc] { PlayColorBombActivate(proc); });
    BoosterFx::PlayClip("spinner_1");
}

void ColorBombAndBoostTileComboView::PlayColorBombActivate(const Process& proc)
{
    // A blast already held for this process is left alone: storing a second over it would lose the
    // pointers needed to end or release the first.
    const auto position = _colorBombPosition.find(&proc);
    if (position == _colorBombPosition.end() || _explotions.count(&proc) > 0)
        return;
    if (const auto blast = ColorBombMechView::StartSpinningBlast(position->second, _explosionLayer); blast.explosion)
        _explotions[&proc] = blast;
}

void ColorBombAndBoostTileComboView::OnFlyStarted(Process& proc)
{
    const auto& targets = proc.TargetsList();
    const Match3::MechApi* api = proc.Api();
    // A target with no nearest cell is skipped but still counts in i, so the later flights keep
    // their times and a gap is left.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!api || !api->GetNearestToTileCell(*targets[i]))
            continue;
        // A delayed flight may start after its tile has gone back to the pool, so the tile is held
        // through M3PooledRef and Get() is tested at launch.
        const Match3Core::M3PooledRef<const Match3::Tile> target(targets[i]);
        // The generation time is scaled by 0.001 and multiplied by the index: a value of 50 starts
        // targets 0, 1 and 2 at 0, 0.05 and 0.1. The first flies within this call, without the
        // scheduler.
        const double delay = static_cast<double>(proc.FlyGenerationTime()) * 0.001 * static_cast<double>(i);
        const auto fly = [this, target, &proc] {
            if (const Match3::Tile* tile = target.Get())
                Fly(*tile, proc);
        };
        if (i == 0)
            fly();
        else
            BoosterFx::Schedule(delay, fly);
    }
}

void ColorBombAndBoostTileComboView::Fly(const Match3::Tile& tile, const Process& proc)
{
    // OnCompleteAnim() and Clear() remove the position, so a flight scheduled before them draws
    // nothing if it fires afterwards.
    const auto position = _colorBombPosition.find(&proc);
    ColorBombMechGfx* gfx = BoosterFx::Gfx() ? BoosterFx::Gfx()->mechs().colorBomb.get() : nullptr;
    if (position == _colorBombPosition.end() || !gfx || !_explosionLayer)
        return;
    ColorBombMechView::Fly(BoardView::GetLocalPosition(position->second, 0.5f, 0.5f),
                           BoardView::GetLocalPosition(tile.Pos(), 0.5f, 0.5f), *gfx->GetAttackFly(_explosionLayer),
                           FLY_TIME, "ColorBombAndBoostTileComboMechView::Fly");
}

void ColorBombAndBoostTileComboView::OnGeneratedBoostTile(Match3::Tile& boostTile)
{
    if (auto* spawnable = dynamic_cast<ISpawnableTileView*>(BoosterFx::ViewOf(&boostTile)))
        spawnable->ShowColorBombSpawn();
    AnimateTiles(boostTile);
}

// Puts the charged look on a new booster at its own cell, or at the cell nearest to it when it has
// none. The nearest cell is asked of the first running process, and finding neither throws.
void ColorBombAndBoostTileComboView::AnimateTiles(const Match3::Tile& tile)
{
    const Process* proc = Combo()->Processes().empty() ? nullptr : Combo()->Processes().front();
    const Match3::BoardCell* cell = tile.fixedCell;
    if (!cell && proc && proc->Api())
        cell = proc->Api()->GetNearestToTileCell(tile);
    if (!cell)
        throw Match3Core::M3Exception("ColorBombAndBoostTileComboView", "nearest cell is null!");
    // A tile can hold one look, so an old one is released before its entry is overwritten.
    ReleaseLook(&tile);
    const auto look = ColorBombMechView::StartChargedLook(
        {static_cast<float>(cell->Pos().row), static_cast<float>(cell->Pos().col)}, _tileEffectsLayer,
        _explosionLayer);
    // ReleaseLook() calls the pictures without a null test, so a look that has no back picture is
    // not stored.
    if (look.back)
        _tilesFlyEffects[&tile] = {look, cell->Pos()};
    BoosterFx::PlayClip("spinner_2");
}

void ColorBombAndBoostTileComboView::ColorBombBlow(Process& proc)
{
    // EndSpinningBlast() takes over the blast's ending. The entry is erased so that ClearAnims()
    // does not release the same pictures again.
    if (const auto blast = _explotions.find(&proc); blast != _explotions.end()) {
        ColorBombMechView::EndSpinningBlast(blast->second);
        _explotions.erase(blast);
    }
}

void ColorBombAndBoostTileComboView::OnBoostTileActivated(Match3::Tile& tile)
{
    ReleaseLook(&tile);
}

void ColorBombAndBoostTileComboView::OnCompleteAnim(Process& proc)
{
    _colorBombPosition.erase(&proc);
    // A booster the combo never fired (its cell guarded) keeps no charged
    // look past the combo's end.
    std::vector<const Match3::Tile*> left;
    // Matching tiles are collected first because ReleaseLook() erases from the map being walked. A
    // cell listed twice among the targets adds its tile twice, and the second release finds no
    // entry.
    for (const auto& [tile, look] : _tilesFlyEffects)
        for (const Match3::BoardCell* cell : proc.TransformTargets())
            if (cell && look.cell == cell->Pos())
                left.push_back(tile);
    for (const Match3::Tile* tile : left)
        ReleaseLook(tile);
}

// Does nothing for a tile without a look, so it can be called on activation, on completion and
// before a new look alike.
void ColorBombAndBoostTileComboView::ReleaseLook(const Match3::Tile* tile)
{
    if (const auto look = _tilesFlyEffects.find(tile); look != _tilesFlyEffects.end()) {
        look->second.anims.back->Release();
        look->second.anims.front->Release();
        _tilesFlyEffects.erase(look);
    }
}

} // namespace Norvellan::Game
