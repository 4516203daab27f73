/*
 * Builds a reward icon, gives it the picture of its drop item and assembles the tween sequence
 * that carries it to a counter. CreateHudDrop comes first and sets up the parts that SetDrop and
 * AnimateFlightTo rely on. The sequence ends by raising the show-done event, which tells listeners
 * that the flight is over. OnDestroy raises the destroy event, whether or not the flight has
 * completed, and then drops what the icon holds.
 */
#include "Game/UI/Hud/HudDrop.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/DropItem.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// Null while no assets controller is live; CreateHudDrop then builds the bare icon.
Core::IAssetFactory* HudDropMainUi()
{
    const GameAssetsController* assets = GameAssetsController::Instance();
    return assets ? assets->MainUi().get() : nullptr;
}

} // namespace

float HudDrop::PreviewSide(PreviewType previewType)
{
    switch (previewType) {
    case PreviewType::size67x67:
        return 67.0f;
    case PreviewType::size100x100:
        return 100.0f;
    case PreviewType::size150x150:
        return 150.0f;
    case PreviewType::size256x256:
        return 256.0f;
    case PreviewType::size350x350:
        return 350.0f;
    }
    // Reached only by a value outside the listed sizes, which gets the same side as size100x100.
    return 100.0f;
}

HudDrop* HudDrop::CreateHudDrop(std::shared_ptr<DropItem> dropItem, Engine::Transform& parent, PreviewType previewType,
                                Engine::Transform* hudReciever, Core::IAssetFactory* ui)
{
    if (!ui)
        ui = HudDropMainUi();
    Engine::GameObject* object = ui ? ui->InstantiateObject(TEMPLATE, &parent, true) : nullptr;
    if (!object) {
        // Without a package or a template the icon is put together by hand. It stays at half
        // opacity until the flight brings the alpha to 1, and it gets an image place so that the
        // lookup below works as it does for the template.
        object = &LevelConditionItem::MakeRect(TEMPLATE, parent, {}, {67.0f, 67.0f})->GetGameObject();
        object->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
        LevelConditionItem::MakeRect(IMAGE_PLACE, object->GetTransform(), {}, {});
    }
    auto* icon = object->AddComponent<HudDrop>();
    icon->_ui = ui;
    icon->_canvasGroup = object->GetComponent<Engine::CanvasGroup>();
    // The flight fades this group, so a template that lacks one gets it here.
    if (!icon->_canvasGroup)
        icon->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    icon->_canvasGroup->SetInteractable(false);
    icon->_imagePlace = object->GetTransform().Find(IMAGE_PLACE);
    if (!icon->_imagePlace)
        icon->_imagePlace = &object->GetTransform();
    // Must follow the setting of _ui and _imagePlace, because SetDrop loads the preview, which
    // reads both.
    icon->SetDrop(std::move(dropItem), previewType);
    icon->_hudReciever = hudReciever;
    return icon;
}

Engine::RectTransform& HudDrop::Rect() const { return static_cast<Engine::RectTransform&>(GetTransform()); }

void HudDrop::SetDrop(std::shared_ptr<DropItem> drop, PreviewType previewType)
{
    _dropItem = std::move(drop);
    _previewType = previewType;
    LoadPreview();
}

void HudDrop::LoadPreview()
{
    // The image is made once and reused, so a later SetDrop changes its size and sprite instead of
    // adding a second child.
    if (!_image) {
        Engine::RectTransform* place = LevelConditionItem::MakeRect("image", *_imagePlace, {}, {});
        _image = place->GetGameObject().AddComponent<Engine::Image>();
        _image->SetRaycastTarget(false);
    }
    const float side = PreviewSide(_previewType);
    static_cast<Engine::RectTransform&>(_image->GetTransform()).SetSizeDelta({side, side});
    // Cleared first, so an item with no preview, or with one from another source, does not keep
    // the previous picture.
    _image->SetSprite(nullptr);
    if (_dropItem) {
        const auto preview = _dropItem->GetPreview();
        if (preview && preview->source == EPreviewSource::MainUi && _ui)
            _image->SetSprite(_ui->GetSprite(preview->name, true));
    }
    // A boost shrinks into its button; everything else grows on its way.
    _animTargetSize = _dropItem && _dropItem->type == DropItem::BOOST_DROP ? Engine::Vector2{0.0f, 0.0f}
                                                                            : Engine::Vector2{104.0f, 106.0f};
}

// Tweens are inserted at absolute times, with q a quarter of the duration d and s the lead-in. For
// d = 0.68 and s = 0.1, q is 0.17: the growth and both moves start at 0.27, the growth ends at
// 0.44, the resize runs from 0.44 to 1.12, the moves end at 0.78 and the shrink runs from 1.12 to
// 1.29. The closing interval brings the end to 2.19, not counting the delay.
Engine::SequencePtr HudDrop::AnimateFlightTo(Engine::Vector2 position, bool fadeImmidiate, float duration, float delay,
                                             float startDuration, bool playClipHardCurrency)
{
    using Tweens = Core::DebugTweenShortcutExtensions;
    const std::string tag = "HudDrop::AnimateFlightTo";
    toPosition = position;
    const float d = duration;
    const float s = startDuration;
    const float q = d / 4.0f;
    Engine::Transform* transform = &GetTransform();
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    if (fadeImmidiate) {
        Engine::CanvasGroup* group = _canvasGroup;
        sequence->InsertCallback(0.0f, [group] { group->SetAlpha(1.0f); });
    } else {
        sequence->Insert(q + s, Tweens::DOFadeDbg(_canvasGroup, tag + "1", 1.0f, q + s));
    }
    auto grow = Tweens::DOScaleDbg(transform, tag + "2", ANIM_OVER_SCALE, q);
    grow->SetEase(Engine::EEase::InBack);
    sequence->Insert(q + s, grow);
    sequence->Insert(d / 2.0f + s, Tweens::DOSizeDeltaDbg(&Rect(), tag + "3", _animTargetSize, d));
    auto shrink = Tweens::DOScaleDbg(transform, tag + "4", ANIM_TARGET_SCALE, q);
    shrink->SetEase(Engine::EEase::InBack);
    sequence->Insert(1.5f * d + s, shrink);
    auto x = Tweens::DOLocalMoveXDbg(transform, tag + "5", position.x, 3.0f * q);
    x->SetEase(Engine::EEase::InSine);
    sequence->Insert(q + s, x);
    // X and Y are separate tweens so that each has its own easing: InBack first pulls Y away from
    // the target, which bends the path.
    auto y = Tweens::DOLocalMoveYDbg(transform, tag + "6", position.y, 3.0f * q);
    y->SetEase(Engine::EEase::InBack);
    sequence->Insert(q + s, y);
    // The callbacks hold a Ref and test it, since the sequence can outlive the icon.
    Engine::Ref<HudDrop> self(this);
    if (playClipHardCurrency && _dropItem && _dropItem->type == DropItem::CURRENCY_DROP
        && _dropItem->id == CurrencyLibrary::HARD_ID)
        sequence->InsertCallback(d, [self] {
            // The flag is read when the callback fires, so SkipSideSteps still works after the
            // sequence has been built.
            if (HudDrop* icon = self.Get(); icon && !icon->_skipSideSteps)
                Core::AudioController::PlayClip(icon, HARD_CURRENCY_CLIP, 1.0f, false);
        });
    sequence->AppendInterval(END_INTERVAL);
    sequence->SetDelay(delay);
    sequence->OnComplete([self] {
        if (HudDrop* icon = self.Get())
            icon->_onDropShowDone.Raise(icon);
    });
    _sequence = sequence;
    return sequence;
}

void HudDrop::OnDestroy()
{
    if (_isDisposed)
        return;
    // Set before the event is raised, so a handler that leads back here returns at once.
    _isDisposed = true;
    // The controller completes the drop's time line now, before this
    // object's memory goes; the icon's own part is not credited.
    _destroyEvent.Raise(this);
    _onDropShowDone.Clear();
    _image = nullptr;
    _dropItem.reset();
    // The member is emptied before the kill. A sequence nested in another time line is left to
    // that one.
    if (Engine::SequencePtr sequence = std::exchange(_sequence, nullptr); sequence && !sequence->IsNested())
        sequence->Kill(false);
}

} // namespace Norvellan::Game
