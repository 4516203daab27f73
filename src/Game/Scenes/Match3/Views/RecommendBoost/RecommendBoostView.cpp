/*
 * Recommends the hammer from the per-frame update. Load prepares a hidden target animation, notes
 * whether this is the tutorial level and registers with the juggler; Activate and Deactivate then
 * start and stop the countdown. Once that is due, UpdateM3 searches for a cell frame after frame
 * until one is found, then brings up the target and the panel prompt together. _recommendIsActive
 * stops further searching until the recommendation is withdrawn.
 */
#include "Game/Scenes/Match3/Views/RecommendBoost/RecommendBoostView.h"

#include "Engines/Match3/Models/IRoundView.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IMatch3Ui.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/IBoostStock.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/IHammerRecommendPanel.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

RecommendBoostView::RecommendBoostView(int hammerTutorialLevelOrder)
    : _hammerTutorialLevelOrder(hammerTutorialLevelOrder)
{
}

const IBoostStock* RecommendBoostView::Boosts()
{
    IPlayer* player = IPlayer::Instance();
    return player ? player->Boosts() : nullptr;
}

IHammerRecommendPanel* RecommendBoostView::Panel()
{
    IMatch3Ui* ui = IMatch3Ui::Instance();
    return ui ? ui->LevelBoostPanel() : nullptr;
}

void RecommendBoostView::Load(QuillmereLevelRound& round)
{
    // Only borrowed: the round's view has to stay alive until Clear drops the pointer.
    _round = &round.View();
    const Match3Scene* scene = Match3Scene::Instance();
    if (M3Gfx* gfx = M3Gfx::Instance(); gfx && scene && gfx->recommendBoost().IsInitialized()) {
        const Match3SceneReferences::BoardLayers& layers = scene->References().boardLayers;
        _targetAnim = gfx->recommendBoost().GetTargetAnim(layers.back);
        _targetAnim->GotoAndStop("in");
        BoardView::TransferToExplosionLayer(*_targetAnim->Display(), layers.fig2);
        _targetAnim->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _targetAnim->Display()->GetGameObject().SetActive(false);
    }
    _recommendIsActive = false;
    _countdown.Load();
    IPlayer* player = IPlayer::Instance();
    const ILevelController* levels = player ? player->Levels() : nullptr;
    const IBoostStock* boosts = Boosts();
    // True only while the hammer has never been used, and it lets the recommendation through with
    // no hammers in stock. Without a player it stays false.
    _tutorLevel = levels && boosts && _hammerTutorialLevelOrder == levels->CurrentLevelOrder()
                  && !boosts->IsBoostHasUsedOnce(IBoostStock::ID_HAMMER);
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _registered = true;
    }
}

void RecommendBoostView::Activate()
{
    _countdown.Activate();
}

void RecommendBoostView::Deactivate()
{
    if (_countdown.Deactivate() && _recommendIsActive)
        HideRecommendation();
}

void RecommendBoostView::UpdateM3()
{
    const M3Juggler* juggler = M3Juggler::Instance();
    // When activated right after Load with frames of 0.5 s, four steps use up the initial 2 s,
    // four more the 2 s delay, and the ninth is the first to search. Without a juggler the step is
    // 0 and both waits stand still.
    if (_countdown.Step(juggler ? juggler->DeltaTime() : 0.0f) && !_recommendIsActive)
        TryShowHammerRecommendation();
}

void RecommendBoostView::TryShowHammerRecommendation()
{
    // Tried again every frame while active: hammers may be bought meanwhile.
    const IBoostStock* boosts = Boosts();
    if ((!boosts || boosts->GetBoostCount(IBoostStock::ID_HAMMER) == 0) && !_tutorLevel)
        return;
    const std::optional<Match3Core::GridCell> cell = _round ? _round->FindGoalCompletingHitCell() : std::nullopt;
    // The flag is still false here, so the next due frame searches again.
    if (!cell)
        return;
    // From here UpdateM3 no longer searches, so the target stays on this cell until it is hidden.
    _recommendIsActive = true;
    if (IHammerRecommendPanel* panel = Panel())
        panel->ShowHammerRecommend();
    ShowTarget(*cell);
}

void RecommendBoostView::ShowTarget(Match3Core::GridCell cell)
{
    if (!_targetAnim)
        return;
    _targetAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
    _targetAnim->Display()->GetGameObject().SetActive(true);
    // "in" plays once and its end callback starts the "idle" loop, which runs until "out" replaces
    // it.
    _targetAnim->PlayOnce("in", [](M3GfxAnimation& anim) { anim.PlayLoop("idle", 1.0f, true); });
}

void RecommendBoostView::HideRecommendation()
{
    if (!_recommendIsActive)
        return;
    _recommendIsActive = false;
    // The animation is kept after "out", not released, so a later recommendation can reuse it on
    // another cell.
    if (_targetAnim)
        _targetAnim->PlayOnce("out");
    if (IHammerRecommendPanel* panel = Panel())
        panel->HideHammerRecommend();
}

void RecommendBoostView::Clear()
{
    if (_registered) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _registered = false;
    }
    // Done while _targetAnim is still held and before the flag is reset, since HideRecommendation
    // returns early without the flag and the panel prompt would stay up.
    if (_countdown.Deactivate() && _recommendIsActive)
        HideRecommendation();
    _recommendIsActive = false;
    // An animation that is already back in its pool must not be released again.
    if (_targetAnim && !_targetAnim->IsInPool())
        _targetAnim->Release();
    _targetAnim = nullptr;
    _round = nullptr;
}

} // namespace Norvellan::Game
