/*
 * Stages the combos whose two pictures simply meet on the to-tile: two lines, two bombs, or a line
 * and a bomb. Each start handler has ComboMerge::Start take the pictures, places delayed blasts at
 * the merge, asks for shakes and ends with PlayMeet. The double bomb also schedules a later blow
 * and lights the cells its wave reports.
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/MergeComboViews.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMerge.h"

namespace Norvellan::Game {

namespace {
// Null when the effects layer is absent too, so one check by the caller covers both the art and
// the layer it passes on.
ComboMechsGfx* MergeComboGfx()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    return gfx && BoosterFx::FxLayer() ? gfx->mechs().combo.get() : nullptr;
}
} // namespace

void DoubleLineComboView::OnDoubleLineComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile)
{
    ComboMerge merge = ComboMerge::Start(fromTile, toTile, _tilesForDestroying);
    if (ComboMechsGfx* gfx = MergeComboGfx())
        merge.PlayBlast(gfx->GetDoubleLineExplosion(BoosterFx::FxLayer()), merge.SwapAxisDegrees(), BLAST_DELAY);
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, SHAKE_DELAY);
    merge.PlayMeet();
}

void DoubleBombComboView::OnDoubleBombComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile)
{
    ComboMerge merge = ComboMerge::Start(fromTile, toTile, _tilesForDestroying);
    if (ComboMechsGfx* gfx = MergeComboGfx())
        merge.PlayBlast(gfx->GetDoubleBombExplosion(BoosterFx::FxLayer()), merge.SwapAxisDegrees(), BLAST_DELAY);
    // The cell is read from the tile now, as the tile may have left the board when the blow comes
    // 0.8 seconds later.
    if (const Match3::BoardCell* epicenter = toTile ? toTile->fixedCell : nullptr)
        BoosterFx::Schedule(BLOW_DELAY, [this, epicenter] { OnBlow(*epicenter); });
    BoosterFx::PlayClip("spinner_1");
    merge.PlayMeet();
}

void DoubleBombComboView::OnDoubleBombWaveProcessHitCell(Match3::BoardCell& cell)
{
    BoosterFx::Highlight(cell, HIGHLIGHT_DELAY, 1.0f);
}

void DoubleBombComboView::OnBlow(const Match3::BoardCell& epicenterCell)
{
    BombMechView::AddImpulses(epicenterCell, PUSH_RADIUS, PUSH_DELAY_PER_CELL);
    BoosterFx::PlayClip(BombMechView::BOMB_CLIP);
    // This delay counts from the blow, so the shake starts 0.8 + 0.2 = 1.0 second after the combo
    // does.
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, SHAKE_DELAY);
}

void LineAndBombComboView::OnLineAndBombComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile)
{
    // The line may be either of the swapped tiles; if neither is one, the blasts are laid as for a
    // horizontal line.
    const auto* line = dynamic_cast<const Match3::LineTile*>(fromTile);
    if (!line)
        line = dynamic_cast<const Match3::LineTile*>(toTile);
    const bool vertical = line && line->orient == Match3Core::GridOrient::VER;
    ComboMerge merge = ComboMerge::Start(fromTile, toTile, _tilesForDestroying);
    if (ComboMechsGfx* gfx = MergeComboGfx()) {
        merge.PlayBlast(gfx->GetLineAndBombExplosion1(BoosterFx::FxLayer()), merge.SwapAxisDegrees(),
                        FIRST_BLAST_DELAY);
        // The broad blast lies along the volley: drawn upright, turned for a horizontal line.
        merge.PlayBlast(gfx->GetLineAndBombExplosion2(BoosterFx::FxLayer()), vertical ? 0.0f : 90.0f,
                        ALONG_BLAST_DELAY);
        // The same blast again, at right angles to the one before and 0.37 seconds later: a
        // vertical line gives 0 degrees, then 90; a horizontal one 90, then 0.
        merge.PlayBlast(gfx->GetLineAndBombExplosion2(BoosterFx::FxLayer()), vertical ? 90.0f : 0.0f,
                        ACROSS_BLAST_DELAY);
    }
    BoosterFx::Shake(0.201f, 0.3f, 0.9);
    BoosterFx::Shake(0.202f, 0.3f, 1.35);
    merge.PlayMeet();
}

} // namespace Norvellan::Game
