/*
 * Flies a book's picture to its bookcase slot as one tween sequence: move, then shrink and fade,
 * with callbacks that spawn the inner book and give the picture back. The view holds the picture
 * and trail until ReleaseBookImage, which runs at the end of the sequence or earlier from
 * ClearForPool. The slot and bookcase are only pointed to and must outlive the flight.
 */
#include "Game/Scenes/Match3/Views/Mechs/Book/BookFlyView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookcaseView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {
// Tweens one component of the position or scale. The setter rereads the whole vector on each step
// and changes just its own axis, so an x and a y tween can run on the same transform without
// undoing each other. The target must outlive the tween.
Engine::TweenerPtr<float> BookFlyAxis(Engine::Transform& target, int axis, bool scale, float to, float duration)
{
    return Engine::Tweens::To<float>(
        [&target, axis, scale] { return (scale ? target.LocalScale() : target.LocalPosition())[axis]; },
        [&target, axis, scale](float v) {
            Engine::Vector3 value = scale ? target.LocalScale() : target.LocalPosition();
            value[axis] = v;
            if (scale)
                target.SetLocalScale(value);
            else
                target.SetLocalPosition(value);
        },
        to, duration);
}
} // namespace

void BookFlyView::LoadAndStart(M3GfxImage* image, const Match3::Bookcase::Slot& slot, float duration,
                               BookcaseView* bookcaseView)
{
    _bookImage = image;
    _targetSlot = &slot;
    _targetBookcaseView = bookcaseView;
    // With no picture there is no sequence, so no inner book is spawned either.
    if (!image)
        return;
    Engine::Transform& display = *image->Display();
    _bookImageSr = display.GetGameObject().GetComponent<Engine::SpriteRenderer>();
    const auto* layers = ElementViewKit::Layers();
    // The move to the layer comes before any position is read or tweened, since the tweens work in
    // coordinates local to the parent.
    BoardView::TransferToExplosionLayer(display, layers ? layers->explosion.fig1 : nullptr);
    // Parented to the picture, the trail follows it and needs no tween of its own.
    if (BookMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::book>())
        _bookTrail = gfx->GetTrail(slot.BookColorId, &display);
    // Without a bookcase the target is the present position, so the book shrinks where it is.
    const Engine::Vector3 target
        = bookcaseView ? bookcaseView->GetOnBoardSlotCenterPosition(slot.Index) : display.LocalPosition();
    // A duration of 1 s gives a flight of 0.6 s, the inner book at 0.617 s and the release at
    // 0.833 s. At 0.4 s or less the flight is zero and the landing starts at once.
    const float flight = std::max(duration - LANDING_LEAD, 0.0f);
    M3TweenManager* manager = M3TweenManager::Instance();
    _sequence = manager ? manager->GetNewSequence() : Engine::Tweens::NewSequence();
    // Different easing on the two axes bends the path into a curve instead of a straight line.
    auto moveX = BookFlyAxis(display, 0, false, target.x, flight);
    moveX->SetEase(Engine::EEase::OutQuad);
    auto moveY = BookFlyAxis(display, 1, false, target.y, flight);
    moveY->SetEase(Engine::EEase::InOutQuad);
    _sequence->Insert(0.0f, moveX);
    _sequence->Insert(0.0f, moveY);
    _sequence->Insert(flight, BookFlyAxis(display, 0, true, 0.2f, SHRINK_DURATION));
    _sequence->Insert(flight, BookFlyAxis(display, 1, true, 0.5f, SHRINK_DURATION));
    if (Engine::SpriteRenderer* renderer = _bookImageSr)
        _sequence->Insert(flight, Engine::Tweens::ToAlpha([renderer] { return renderer->GetColor(); },
                                                          [renderer](Engine::Color c) { renderer->SetColor(c); },
                                                          0.0f, SHRINK_DURATION));
    _sequence->InsertCallback(flight + SPAWN_DELAY, [this] {
        if (_targetBookcaseView && _targetSlot)
            _targetBookcaseView->SpawnInnerBook(*_targetSlot);
    });
    _sequence->InsertCallback(flight + SHRINK_DURATION, [this] { ReleaseBookImage(); });
}

// Each pointer is emptied as it is read, so a second call, such as ClearForPool after a finished
// flight, does nothing.
void BookFlyView::ReleaseBookImage()
{
    if (M3GfxImage* trail = std::exchange(_bookTrail, nullptr))
        trail->Release();
    // The landing leaves the picture transparent and scaled to 0.2 by 0.5. Colour and scale are
    // put back before the release, or its next user would get it faded and squashed.
    if (Engine::SpriteRenderer* renderer = std::exchange(_bookImageSr, nullptr))
        renderer->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (M3GfxImage* image = std::exchange(_bookImage, nullptr)) {
        image->Display()->SetLocalScale({1.0f, 1.0f, 1.0f});
        image->Release();
    }
}

void BookFlyView::ClearForPool()
{
    // The sequence is stopped before the picture goes back, because its tweens hold the display
    // and renderer and its callbacks hold this view.
    if (Engine::SequencePtr sequence = std::exchange(_sequence, nullptr); sequence && sequence->IsActive())
        sequence->Kill(false);
    ReleaseBookImage();
    _targetSlot = nullptr;
    _targetBookcaseView = nullptr;
}

void BookFlyView::Release()
{
    // A view without a pool only clears itself; it is not deleted.
    if (_parentPool)
        _parentPool->PutInstance(this);
    else
        ClearForPool();
}

} // namespace Norvellan::Game
