/*
 * Draws one liana as flower views and vine animations and plays delayed waves along it. A level
 * change or the liana's end goes through After to ScheduleWaveActions, which delays flowers and
 * vines by their distance from the start flower. Vines are addressed by slot, so a withered vine
 * leaves a null there and the indices stay valid until Dispose empties the list.
 */
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Liana/Liana.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaFlower.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace Norvellan::Game {

LianaView::LianaView(LianaMechGfx& gfx, const Match3::Liana& liana, Engine::Transform* layer) : _liana(&liana)
{
    const auto& flowers = liana.Flowers();
    for (const auto& flower : flowers)
        _flowerViewsByFlower.emplace(flower.get(), std::make_unique<LianaFlowerView>(gfx, *flower, layer));
    // A closed liana draws no vine from its last flower back to its first.
    for (std::size_t i = 0; i + 1 < flowers.size(); ++i) {
        const Match3Core::GridCell a = flowers[i]->Cell.Pos();
        const Match3Core::GridCell b = flowers[i + 1]->Cell.Pos();
        M3GfxAnimation* vine = gfx.GetVine(layer);
        vine->GotoAndStop("main", 0.0f);
        // A vine sits midway between its two cells: (2, 3) and (2, 4) give (2, 3.5), unrotated as
        // the row is shared, while (2, 3) and (3, 3) give (2.5, 3), turned by 90 degrees.
        const Match3Core::GridPoint edge{(static_cast<float>(a.row) + static_cast<float>(b.row)) * 0.5f,
                                         (static_cast<float>(a.col) + static_cast<float>(b.col)) * 0.5f};
        vine->Display()->SetLocalPosition(BoardView::GetLocalPosition(edge, 0.5f, 0.5f, 0.0f));
        vine->Display()->SetLocalEulerAngles({0.0f, 0.0f, a.row == b.row ? 0.0f : 90.0f});
        _vineAnims.push_back(vine);
    }
}

LianaView::~LianaView()
{
    Dispose();
}

LianaFlowerView* LianaView::FlowerView(const Match3::LianaFlower& flower) const
{
    const auto found = _flowerViewsByFlower.find(&flower);
    return found == _flowerViewsByFlower.end() ? nullptr : found->second.get();
}

void LianaView::After(float delay, std::function<void()> step)
{
    // A step without delay runs before After returns; a delayed one is scheduled together with the
    // life token.
    if (delay <= 0.0f)
        step();
    else
        TileElementViews::ScheduleStep(delay, _lifeToken, std::move(step));
}

void LianaView::OnFlowerLevelChanged(const Match3::LianaFlower& flower)
{
    if (LianaFlowerView* view = FlowerView(flower))
        view->ShowLevelChange();
    // A complete liana gets no wave, though the hit flower's own change is already shown.
    if (!_liana || _liana->IsComplete())
        return;
    const Match3::LianaFlower* start = &flower;
    After(LEVEL_CHANGE_WAVE_DELAY, [this, start] {
        ScheduleWaveActions(
            *start, [](LianaFlowerView& view) { view.PlayWave(); },
            [this](int vine) {
                // The liana's end may be announced while this wave is still waiting; its vines
                // then stay still until they wither.
                if (!_isDestroyed && _vineAnims[static_cast<std::size_t>(vine)])
                    _vineAnims[static_cast<std::size_t>(vine)]->PlayOnce("main");
            },
            WAVE_STEP_TIME, true);
    });
}

void LianaView::ShowTapFx(const Match3::LianaFlower& flower)
{
    if (_isDestroyed)
        return;
    if (LianaFlowerView* view = FlowerView(flower))
        view->PlayWave();
}

void LianaView::ScheduleWaveActions(const Match3::LianaFlower& startFlower, const FlowerWaveAction& onFlowerWaveAction,
                                    const VineWaveAction& onLianaWaveAction, float waveStepTime, bool skipStartFlower)
{
    if (!_liana)
        return;
    const int s = startFlower.Index;
    for (const auto& flower : _liana->Flowers()) {
        if (skipStartFlower && flower->Index == s)
            continue;
        LianaFlowerView* view = FlowerView(*flower);
        if (!view)
            continue;
        // With the start flower at 2, flowers 1 and 3 act after 0.07 s, flowers 0 and 4 after 0.14
        // s.
        After(static_cast<float>(std::abs(flower->Index - s)) * waveStepTime,
              [view, onFlowerWaveAction] { onFlowerWaveAction(*view); });
    }
    for (int i = 0; i < static_cast<int>(_vineAnims.size()); ++i) {
        // Counts from the nearer end of the vine, so it is never negative: with s = 2, vines 1 and
        // 2 get 0 steps, vines 0 and 3 get 1. A vine thus acts one step before the flower at its
        // far end.
        const int steps = i < s ? s - 1 - i : i - s;
        After(static_cast<float>(steps) * waveStepTime, [i, onLianaWaveAction] { onLianaWaveAction(i); });
    }
}

void LianaView::ShowDestroyAndDispose(const Match3::LianaFlower& startFlower)
{
    // Set before the delay, so taps during the 0.9 s wait already do nothing.
    _isDestroyed = true;
    const Match3::LianaFlower* start = &startFlower;
    After(DESTROY_DELAY, [this, start] { ShowDestroy(*start); });
}

void LianaView::ShowDestroy(const Match3::LianaFlower& startFlower)
{
    ScheduleWaveActions(
        startFlower, [](LianaFlowerView& view) { view.ShowDestroyAndDispose(); },
        [this](int vine) {
            // Emptying the slot first leaves Dispose nothing to release for a vine that now gives
            // itself back.
            if (M3GfxAnimation* present = std::exchange(_vineAnims[static_cast<std::size_t>(vine)], nullptr))
                present->PlayOnceAndRelease("off");
        },
        WAVE_STEP_TIME, false);
}

void LianaView::Dispose()
{
    _lifeToken = std::make_shared<const bool>(true);
    for (auto& [flower, view] : _flowerViewsByFlower)
        view->Dispose();
    _flowerViewsByFlower.clear();
    for (M3GfxAnimation*& vine : _vineAnims)
        if (M3GfxAnimation* present = std::exchange(vine, nullptr))
            present->Release();
    _vineAnims.clear();
    _liana = nullptr;
}

} // namespace Norvellan::Game
