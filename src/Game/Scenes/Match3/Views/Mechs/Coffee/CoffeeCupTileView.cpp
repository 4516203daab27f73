/*
 * Builds one cup's picture from pooled parts under a pooled root, adds to it as the tile's level
 * falls from 3 to 1, and takes it apart at the end. The view's overrides hand their work to
 * ContentHelper, whose part pointers are the shared state: null means the part is not held. Load
 * comes first, since level changes, taps and closing do nothing without a root. Closing hands the
 * animated parts to a callback, while Clear releases what is still held.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeCupTileView.h"

#include "Core/Random.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {
constexpr const char* COFFEE_STAY = "stay";
constexpr const char* COFFEE_ON = "on";
constexpr const char* COFFEE_OFF = "off";

CoffeeMechGfx* CoffeeGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::coffee>();
}

// Collects the renderers that sit directly on the listed children. An index past the last child,
// or a child without a renderer, is skipped, so {0, 1} on a part with one child gives at most one
// entry.
void AddCoffeeChildRenderers(std::vector<Engine::SpriteRenderer*>& renderers, const M3GfxAnimation* part,
                             std::initializer_list<std::size_t> children)
{
    if (!part)
        return;
    Engine::GameObject& object = part->Display()->GetGameObject();
    for (const std::size_t child : children)
        if (child < object.ChildCount())
            if (auto* renderer = object.GetChildAt(child)->GetComponent<Engine::SpriteRenderer>())
                renderers.push_back(renderer);
}

// Takes the pointer by reference and nulls it before Release, so a second call on the same field
// does nothing.
void ReleaseCoffeePart(M3GfxAnimation*& part)
{
    if (M3GfxAnimation* held = std::exchange(part, nullptr))
        held->Release();
}
} // namespace

Engine::Transform* CoffeeCupTileView::ContentHelper::Anchor() const
{
    Engine::GameObject& root = _rootAnim->Display()->GetGameObject();
    return root.ChildCount() > 0 ? &root.GetChildAt(0)->GetTransform() : _rootAnim->Display();
}

// The getter comes as a member pointer, so one body serves the cup, the coffee and the sleeve. The
// zero position puts the part at the anchor's origin, wherever the instance stood before.
M3GfxAnimation* CoffeeCupTileView::ContentHelper::AddPart(M3GfxAnimation* (CoffeeMechGfx::*get)(Engine::Transform*),
                                                          CoffeeMechGfx& gfx)
{
    M3GfxAnimation* part = (gfx.*get)(Anchor());
    part->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    return part;
}

void CoffeeCupTileView::ContentHelper::AddSteam(CoffeeMechGfx& gfx)
{
    _steamPs = gfx.GetSteamPs(_rootAnim->Display());
    _steamPs->Display()->SetLocalPosition({0.0f, STEAM_Y, 0.0f});
    _steamPs->Play();
}

// Parts add up as the level falls: level 3 gives the root and cup, level 2 also the coffee and
// steam, level 1 also the sleeve. The animations are set still at their rest state, whereas
// ShowLevelChange plays the new part in.
void CoffeeCupTileView::ContentHelper::Load(int level)
{
    CoffeeMechGfx* gfx = CoffeeGfx();
    if (!gfx)
        return;
    _rootAnim = gfx->GetElementRoot(_owner.ContentDisplay());
    _rootAnim->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _rootAnim->GotoAndStop(COFFEE_STAY, 0.0f);
    _cupAnim = AddPart(&CoffeeMechGfx::GetCup, *gfx);
    _cupAnim->GotoAndStop(COFFEE_STAY, 0.0f);
    if (level <= 2) {
        _coffeeAnim = AddPart(&CoffeeMechGfx::GetCoffee, *gfx);
        _coffeeAnim->GotoAndStop(COFFEE_STAY, 0.0f);
        AddSteam(*gfx);
    }
    if (level <= 1) {
        _sleeveAnim = AddPart(&CoffeeMechGfx::GetSleeve, *gfx);
        _sleeveAnim->GotoAndStop(COFFEE_STAY, 0.0f);
    }
}

// Reads the level from the tile, so the tile must change before this call. Only the part of the
// level reached is added: 3 to 2 adds coffee and steam, 2 to 1 adds the sleeve, and other levels
// change nothing. It therefore needs one call for each lost level.
void CoffeeCupTileView::ContentHelper::ShowLevelChange()
{
    CoffeeMechGfx* gfx = CoffeeGfx();
    const Match3::CoffeeCupTile* cup = _owner.Tile();
    if (!gfx || !_rootAnim || !cup)
        return;
    if (cup->level == 2) {
        _rootAnim->PlayOnce("switch1", nullptr, 1.0f, CROSS_FADE);
        if (_coffeeAnim)
            throw std::logic_error("invalid state!");
        _coffeeAnim = AddPart(&CoffeeMechGfx::GetCoffee, *gfx);
        _coffeeAnim->PlayOnce(COFFEE_ON);
        AddSteam(*gfx);
    } else if (cup->level == 1) {
        _rootAnim->PlayOnce("switch2", nullptr, 1.0f, CROSS_FADE);
        if (_sleeveAnim)
            throw std::logic_error("invalid state!");
        _sleeveAnim = AddPart(&CoffeeMechGfx::GetSleeve, *gfx);
        _sleeveAnim->PlayOnce(COFFEE_ON);
    }
}

// Moves the part pointers out of the helper, so a later Clear cannot release parts that are still
// animating, and a second Close stops at the null root. The callback then owns the parts and has
// to release them.
void CoffeeCupTileView::ContentHelper::Close(std::function<void(const ClosingParts&)> onClosed)
{
    CoffeeMechGfx* gfx = CoffeeGfx();
    if (!gfx || !_rootAnim)
        return;
    ClosingParts parts{std::exchange(_rootAnim, nullptr), std::exchange(_cupAnim, nullptr),
                       std::exchange(_coffeeAnim, nullptr), std::exchange(_sleeveAnim, nullptr), nullptr};
    // With board layers at hand the root moves to the explosion layer, so the closing can play on
    // outside the view's content once the view is released.
    if (const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToExplosionLayer(*parts.root->Display(), layers->explosion.fig1);
    Engine::GameObject& root = parts.root->Display()->GetGameObject();
    parts.lid = gfx->GetCover(root.ChildCount() > 0 ? &root.GetChildAt(0)->GetTransform() : parts.root->Display());
    parts.lid->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    parts.lid->PlayOnce(COFFEE_ON);
    // The callback runs when the animation ends, after this frame is gone, so parts is captured by
    // value and must already hold the lid.
    parts.root->PlayOnce("switch3", [parts, onClosed = std::move(onClosed)](M3GfxAnimation&) { onClosed(parts); });
}

// Picks one of two taps at even odds. The coffee follows the root in both, while the sleeve joins
// in only for "tap1".
void CoffeeCupTileView::ContentHelper::ShowTap()
{
    if (!_rootAnim)
        return;
    const bool first = Engine::Random::Range(0.0f, 1.0f) < 0.5f;
    const char* state = first ? "tap1" : "tap2";
    _rootAnim->PlayOnce(state, nullptr, 1.0f, CROSS_FADE);
    if (_coffeeAnim)
        _coffeeAnim->PlayOnce(state, nullptr, 1.0f, CROSS_FADE);
    if (first && _sleeveAnim)
        _sleeveAnim->PlayOnce(state, nullptr, 1.0f, CROSS_FADE);
}

void CoffeeCupTileView::ContentHelper::Freeze()
{
    if (_steamPs)
        _steamPs->Reset();
}

void CoffeeCupTileView::ContentHelper::Unfreeze()
{
    if (_steamPs)
        _steamPs->Play();
}

// The root goes last because the steam and the other parts hang under it. After Close only the
// steam is left to release.
void CoffeeCupTileView::ContentHelper::Clear()
{
    if (M3GfxParticleSystem* steam = std::exchange(_steamPs, nullptr))
        steam->Release();
    ReleaseCoffeePart(_sleeveAnim);
    ReleaseCoffeePart(_coffeeAnim);
    ReleaseCoffeePart(_cupAnim);
    ReleaseCoffeePart(_rootAnim);
}

std::vector<Engine::SpriteRenderer*> CoffeeCupTileView::ContentHelper::EnumerateSpriteRenderers() const
{
    std::vector<Engine::SpriteRenderer*> renderers;
    AddCoffeeChildRenderers(renderers, _cupAnim, {0, 1});
    AddCoffeeChildRenderers(renderers, _coffeeAnim, {0});
    AddCoffeeChildRenderers(renderers, _sleeveAnim, {0, 1});
    return renderers;
}

void CoffeeCupTileView::PerformLoad()
{
    _contentHelper.Load(Tile()->level);
}

std::vector<Engine::SpriteRenderer*> CoffeeCupTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return _contentHelper.EnumerateSpriteRenderers();
}

void CoffeeCupTileView::ShowTapEffect()
{
    _contentHelper.ShowTap();
}

IM3PoolableGo* CoffeeCupTileView::DisconnectAndGetView()
{
    throw std::logic_error("CoffeeCupTileView::DisconnectAndGetView is not implemented");
}

void CoffeeCupTileView::ShowBlow()
{
    _contentHelper.Close([](const ContentHelper::ClosingParts& parts) {
        for (M3GfxAnimation* part : {parts.lid, parts.sleeve, parts.coffee, parts.cup})
            if (part)
                part->PlayOnceAndRelease(COFFEE_OFF);
        // The root is kept for the delay because the parts still play "off" under it. Its pointer
        // is copied so that the delayed action does not refer to parts.
        M3GfxAnimation* root = parts.root;
        if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
            scheduler->AddAction(BLOWN_ROOT_RELEASE_DELAY, [root] { root->Release(); });
        else
            root->Release();
    });
}

void CoffeeCupTileView::ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& targetGoal, GoalMechView& goalMechView)
{
    goalMechView.PrepareToStartMoveSingleElement(targetGoal);
    _contentHelper.Close([&targetGoal](const ContentHelper::ClosingParts& parts) {
        Engine::GameObject& root = parts.root->Display()->GetGameObject();
        Engine::Transform& anchor = root.ChildCount() > 0 ? root.GetChildAt(0)->GetTransform() : *parts.root->Display();
        // Turns a point above the anchor into world space: an unscaled, unrotated anchor at (2, 1)
        // starts the flight at (2, 1.3).
        const Engine::Vector3 at = anchor.TransformPoint({0.0f, FLY_START_Y, 0.0f});
        // The round's views may have gone while the lid went on.
        if (GoalMechView* goals = GoalMechView::CurrentInstance())
            goals->StartPreparedMoveSingleElement({at.x, at.y}, targetGoal, GoalElement::Of(targetGoal));
        for (M3GfxAnimation* part : {parts.lid, parts.sleeve, parts.coffee, parts.cup, parts.root})
            if (part)
                part->Release();
    });
    Release();
}

} // namespace Norvellan::Game
