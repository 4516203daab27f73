/*
 * Shows a donut box from pooled animations: a root with its donuts, plus a lid and a tape while
 * the level calls for them. The constructor builds the look from the model's level, and ShowDamage
 * then compares the already updated model with the parts still attached to decide which one comes
 * off. A part that leaves is first taken out of its field, so Dispose releases only what the view
 * still holds. Dispose ends each life of the view and may run again from the destructor.
 */
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxView.h"

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBox.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <utility>

namespace Norvellan::Game {

namespace {
DonutBoxMechGfx* DonutBoxViewGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::donutBox>();
}

// Returns null when the animation, its display or the child at that index is missing, so callers
// need only one check.
Engine::Transform* DonutBoxViewChild(const M3GfxAnimation* anim, int index)
{
    Engine::Transform* display = anim ? anim->Display() : nullptr;
    return display && display->ChildCount() > index ? display->GetChild(index) : nullptr;
}

Engine::Transform* DonutBoxExplosionFig2()
{
    const auto* layers = ElementViewKit::Layers();
    return layers ? layers->explosion.fig2 : nullptr;
}
} // namespace

// Without the scene's art the constructor stops here with no animations and no donut renderers;
// the other methods check for that.
DonutBoxView::DonutBoxView(const Match3::DonutBox& box, Engine::Transform* layer, const Match3::DonutBoxMech& mech,
                           GoalMechView* goalMechView)
    : _box(&box), _mech(&mech), _goalMechView(goalMechView)
{
    DonutBoxMechGfx* gfx = DonutBoxViewGfx();
    if (!gfx)
        return;
    _rootAnim = gfx->GetBoxRoot(layer);
    _rootAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(box.Rect.CenterPoint()));
    _rootAnim->GotoAndStop(STAY_STATE, 0.0f);
    if (Engine::Transform* donuts = DonutGroup())
        for (int i = 0; i < DONUT_COUNT && i < donuts->ChildCount(); ++i)
            if (auto* renderer = donuts->GetChild(i)->GetGameObject().GetComponent<Engine::SpriteRenderer>()) {
                // The root comes from a pool, and an earlier box may have left its donuts
                // transparent, so each one is made opaque again.
                renderer->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
                _donutSpriteRenderers.push_back(renderer);
            }
    Engine::Transform* closures = DonutBoxViewChild(_rootAnim, 0);
    if (box.Level > 1) {
        // The lid and tape wait at the start of the same state that later plays when they come
        // off.
        _capAnim = gfx->GetBoxCap(closures);
        _capAnim->GotoAndStop(OFF_STATE, 0.0f);
    }
    // The donuts stay hidden under a closed lid. Their renderers were collected above all the
    // same, ready for when the lid goes.
    if (Engine::Transform* donuts = DonutGroup())
        donuts->GetGameObject().SetActive(box.Level <= 1);
    if (box.Level >= 3) {
        _tapeAnim = gfx->GetBoxTape(closures);
        _tapeAnim->GotoAndStop(OFF_STATE, 0.0f);
    }
}

DonutBoxView::~DonutBoxView()
{
    Dispose();
}

Engine::Transform* DonutBoxView::DonutGroup() const
{
    return DonutBoxViewChild(_rootAnim, 1);
}

// The model must already have taken the hit. A box that started at level 3 reads level 2 with 9
// donuts after the first hit, so the tape goes; then level 1 with 9 donuts, so the lid goes; then
// 8 donuts, so a donut goes.
void DonutBoxView::ShowDamage()
{
    if (!_box)
        return;
    if (_rootAnim)
        _rootAnim->PlayOnce(HIT_STATE);
    ElementViewKit::PlaySound(TAP_CLIP);
    if (_box->DonutCount != DONUT_COUNT) {
        // With 8 donuts left the argument is 9 - 1 - 8 = 0, which means renderer 8; with none left
        // it is 8, which means renderer 0.
        ShowDonutRemoval(DONUT_COUNT - 1 - _box->DonutCount);
        return;
    }
    if (_box->Level == 2 && _tapeAnim) {
        std::exchange(_tapeAnim, nullptr)->PlayOnceAndRelease(OFF_STATE);
    } else if (_box->Level == 1 && _capAnim) {
        M3GfxAnimation* cap = std::exchange(_capAnim, nullptr);
        cap->PlayOnceAndRelease(OFF_STATE);
        // The lid's pointer travels with the step because its field is already empty. The life
        // token keeps the step from touching a view that was disposed in the meantime.
        TileElementViews::ScheduleStep(DONUTS_SHOW_DELAY, _lifeToken, [this, cap] { TransferCapToExplosionLayer(cap); });
    }
}

void DonutBoxView::TransferCapToExplosionLayer(M3GfxAnimation* cap)
{
    // The lid may already be back in its pool when its "off" is shorter.
    if (!cap->IsInPool())
        BoardView::TransferToExplosionLayer(*cap->Display(), DonutBoxExplosionFig2());
    if (Engine::Transform* donuts = DonutGroup())
        donuts->GetGameObject().SetActive(true);
}

// The range check matters because the prefab may yield fewer than nine renderers. With a main goal
// the donut is hidden at once, as the flight shows its sprite from the same place; without one it
// fades out in the box.
void DonutBoxView::ShowDonutRemoval(int donutIndex)
{
    const int index = DONUT_COUNT - 1 - donutIndex;
    if (index < 0 || index >= static_cast<int>(_donutSpriteRenderers.size()))
        return;
    Engine::SpriteRenderer* renderer = _donutSpriteRenderers[static_cast<std::size_t>(index)];
    const Match3::Goal* goal = _mech ? _mech->MainGoal() : nullptr;
    if (goal) {
        renderer->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        if (_goalMechView) {
            const Engine::Vector3 at = renderer->GetTransform().Position();
            const std::shared_ptr<const Engine::Sprite> sprite = renderer->GetSprite();
            _goalMechView->StartMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(sprite));
        }
        return;
    }
    auto fade = Engine::Tweens::ToAlpha([renderer] { return renderer->GetColor(); },
                                        [renderer](Engine::Color c) { renderer->SetColor(c); }, 0.0f,
                                        DONUT_FADE_DURATION);
    if (M3TweenManager* manager = M3TweenManager::Instance())
        manager->AddTween(fade);
}

// Sends off whatever donuts are left, then lets the box go. With 3 left, donutIndex runs from 6 to
// 8, which are renderers 2, 1 and 0. This has to come before Dispose, which clears the renderers
// and the goal view.
void DonutBoxView::ShowDestroyAndSelfDispose()
{
    if (!_box)
        return;
    const int remaining = _box->DonutCount;
    for (int donutIndex = DONUT_COUNT - remaining; donutIndex < DONUT_COUNT; ++donutIndex)
        ShowDonutRemoval(donutIndex);
    ElementViewKit::PlaySound(DESTROY_CLIP);
    // Taking the root out of its field keeps Dispose below from releasing it, so it can outlive
    // the view for its last animation.
    if (M3GfxAnimation* root = std::exchange(_rootAnim, nullptr)) {
        if (DonutBoxMechGfx* gfx = DonutBoxViewGfx(); gfx && ElementViewKit::FxLayer()) {
            M3GfxAnimation* fx = gfx->GetBoxOffFx(ElementViewKit::FxLayer());
            // World positions are used because the burst and the box hang under different layers.
            fx->Display()->SetPosition(root->Display()->Position());
            fx->PlayOnceAndRelease(BOX_OFF_FX_DELAY);
        }
        root->PlayOnce(HIT_STATE);
        // The box lingers under the burst for its last twitch.
        if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
            scheduler->AddAction(ROOT_RELEASE_DELAY, [root] { root->Release(); });
        else
            root->Release();
    }
    Dispose();
}

void DonutBoxView::ShowTapFx()
{
    if (_rootAnim)
        _rootAnim->PlayOnce(TAP_STATE, nullptr, 1.0f, TAP_CROSSFADE);
    ElementViewKit::PlaySound(TAP_CLIP);
}

// A fresh token replaces the one that scheduled steps were given, which cuts them off. Each
// pointer is swapped for null before its release, so a second call releases nothing twice.
void DonutBoxView::Dispose()
{
    _lifeToken = std::make_shared<const bool>(true);
    if (M3GfxAnimation* tape = std::exchange(_tapeAnim, nullptr))
        tape->Release();
    if (M3GfxAnimation* cap = std::exchange(_capAnim, nullptr))
        cap->Release();
    if (M3GfxAnimation* root = std::exchange(_rootAnim, nullptr))
        root->Release();
    _donutSpriteRenderers.clear();
    _box = nullptr;
    _mech = nullptr;
    _goalMechView = nullptr;
}

} // namespace Norvellan::Game
