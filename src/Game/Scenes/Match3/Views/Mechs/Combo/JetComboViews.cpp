/*
 * Stages the start of the two combos that contain a jet tile. Each handler lets ComboMerge::Start
 * take the pictures from the tile views, then lays blasts, registers flights with the jet mech
 * view and tweens the pictures themselves. Load looks up that mech view, so it has to run before a
 * combo starts or no flight is registered. Blasts, flights and tweens are each skipped when the
 * layer, view or manager they need is absent.
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/JetComboViews.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetTile.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMerge.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetTileView.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

namespace Norvellan::Game {

namespace {

// Null outside a round; the handlers check the kept pointer before they register a flight.
JetMechView* RoundJetMechView()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    return round ? round->GetMechView<JetMechView>() : nullptr;
}

// Works in world space, so pictures under different parents can meet. The tween holds a reference
// to the transform, which must outlive it.
Engine::TweenPtr JetComboMove(Engine::Transform& target, Engine::Vector3 to, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([&target] { return target.Position(); },
                                               [&target](Engine::Vector3 v) { target.SetPosition(v); }, to, duration);
}

Engine::TweenPtr JetComboScale(Engine::Transform& target, Engine::Vector3 to, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([&target] { return target.LocalScale(); },
                                               [&target](Engine::Vector3 v) { target.SetLocalScale(v); }, to,
                                               duration);
}

// Null when no tween manager is active; the callers then leave out the motion.
Engine::SequencePtr JetComboSequence()
{
    M3TweenManager* manager = M3TweenManager::Instance();
    return manager && manager->IsActive() ? manager->GetNewSequence() : nullptr;
}

} // namespace

void DoubleJetComboView::Load()
{
    ComboViewOf::Load();
    _jetMechView = RoundJetMechView();
}

void DoubleJetComboView::OnDoubleJetComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile)
{
    ComboMerge merge = ComboMerge::Start(fromTile, toTile, _tilesForDestroying);
    if (M3Gfx* gfx = BoosterFx::Gfx(); gfx && BoosterFx::FxLayer()) {
        // This blast follows the swap axis, turned 90 degrees for a vertical swap, and waits 0.5
        // seconds; the next one is unturned and starts at once.
        merge.PlayBlast(gfx->mechs().combo->GetDoubleJetExplosion(BoosterFx::FxLayer()), merge.SwapAxisDegrees(),
                        BLAST_DELAY);
        merge.PlayBlast(gfx->mechs().combo->GetJetMatchAdd(BoosterFx::FxLayer()), 0.0f, 0.0f);
    }
    BoosterFx::Shake(0.12f, 0.3f, 0.6);
    if (_jetMechView) {
        _jetMechView->RegisterFlight(merge.fromPicture, false);
        _jetMechView->RegisterFlight(merge.toPicture, false);
    }
    if (merge.toPicture)
        merge.toPicture->PlayOnce(MATCH_STATE);
    if (merge.fromPicture && merge.toPicture) {
        Engine::Transform& from = *merge.fromPicture->Display();
        if (Engine::SequencePtr sequence = JetComboSequence()) {
            // The from-picture travels and shrinks from 0 to 0.5 seconds, stays at zero size until
            // 0.58 and is back at full size by 0.68.
            sequence->Insert(0.0f, JetComboMove(from, merge.toPicture->Display()->Position(), MOVE_TIME));
            sequence->Insert(0.0f, JetComboScale(from, {0.0f, 0.0f, 0.0f}, MOVE_TIME));
            sequence->Insert(SCALE_BACK_AT, JetComboScale(from, {1.0f, 1.0f, 1.0f}, SCALE_BACK_TIME));
            sequence->SetEase(Engine::EEase::InSine);
        }
    }
    if (LevelStatistics* statistics = BoosterFx::Statistics())
        statistics->AddBee(2);
}

void JetAndBoostTileComboView::Load()
{
    ComboViewOf::Load();
    _jetMechView = RoundJetMechView();
}

void JetAndBoostTileComboView::OnJetAndBoostTileComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile)
{
    // Either tile may have been dragged. When fromTile is not a jet, toTile is taken to be one
    // without a check.
    const bool jetIsFrom = dynamic_cast<Match3::JetTile*>(fromTile) != nullptr;
    Match3::Tile* jetTile = jetIsFrom ? fromTile : toTile;
    Match3::Tile* boosterTile = jetIsFrom ? toTile : fromTile;
    // The jet changes its look while its view still has the picture, so this comes before
    // ComboMerge::Start takes it away. A booster that is not a LineTile gets the bomb look.
    if (auto* jetView = dynamic_cast<JetTileView*>(BoosterFx::ViewOf(jetTile))) {
        if (dynamic_cast<Match3::LineTile*>(boosterTile))
            jetView->ShowToRocket();
        else
            jetView->ShowToBomb();
    }
    ComboMerge merge = ComboMerge::Start(fromTile, toTile, _tilesForDestroying);
    M3GfxAnimation* bee = jetIsFrom ? merge.fromPicture : merge.toPicture;
    M3GfxAnimation* booster = jetIsFrom ? merge.toPicture : merge.fromPicture;
    // The booster goes under the bee, whichever was dragged.
    if (booster && BoosterFx::TileLayer())
        booster->Display()->SetParent(BoosterFx::TileLayer(), true);
    if (bee && BoosterFx::HighFigLayer())
        bee->Display()->SetParent(BoosterFx::HighFigLayer(), true);
    if (_jetMechView && bee)
        _jetMechView->RegisterFlight(bee, true);
    if (M3Gfx* gfx = BoosterFx::Gfx(); gfx && BoosterFx::FxLayer()) {
        merge.PlayBlast(gfx->mechs().combo->GetJetMatchAdd(BoosterFx::FxLayer()), 0.0f, 0.0f);
        merge.PlayBlast(gfx->mechs().jet->GetCrossExplosion(BoosterFx::FxLayer()), 0.0f, CROSS_BLAST_DELAY);
    }
    // The dragged picture is the one that travels, while the booster is the one that shrinks. A
    // jet dragged onto a bomb flies over as the bomb shrinks to 0.6 in place; a bomb dragged onto
    // a jet does both in the same 0.5 seconds.
    M3GfxAnimation* moving = merge.fromPicture;
    Engine::SequencePtr sequence = JetComboSequence();
    if (moving && sequence) {
        // The blast position serves as the goal because it is set even when the to-tile gave no
        // picture.
        Engine::TweenPtr move = JetComboMove(*moving->Display(), merge.blastWorldPosition, MOVE_TIME);
        move->SetEase(Engine::EEase::InCubic);
        sequence->Insert(0.0f, move);
        if (booster)
            sequence->Insert(0.0f, JetComboScale(*booster->Display(), {BOOSTER_SCALE, BOOSTER_SCALE, 1.0f}, MOVE_TIME));
        // The bee's picture was handed to the flight, but the booster's is still this view's to
        // give back, and not before the shrinking ends.
        sequence->OnComplete([booster] {
            if (booster)
                booster->Release();
        });
    } else if (booster) {
        // With nothing to animate, the booster's picture goes back at once, since no completion
        // callback will do it.
        booster->Release();
    }
}

} // namespace Norvellan::Game
