/*
 * Moves one boost button between its looks, chosen from the player's progress, the tutorial level
 * and the boost count. Load binds the boost, the panel and two event subscriptions and then calls
 * ChangeState, which picks the look. Later count events return through TryChangeState and the
 * panel's choice through OnBoostChosen. Each look sets _state, which the getters report, and ends
 * with the button locked or unlocked. PrepareForAnimation belongs between Load and the show, and
 * Unbind undoes Load and stops the tweens.
 */
#include "Game/UI/Buttons/ChooseLevelBoostButton.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialElement.h"
#include "Game/UI/Buttons/BoostButtonAnimation.h"
#include "Game/UI/Buttons/BoostProgressGate.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace Norvellan::Game {

namespace {

using LevelBoostTweens = Core::DebugTweenShortcutExtensions;

constexpr const char* LEVEL_BOOST_BUTTON_SHOW = "ChooseLevelBoostButton::AnimateShow";
constexpr const char* LEVEL_BOOST_BUTTON_HIDE = "ChooseLevelBoostButton::AnimateHide";

// The first tween carries the bare method name and later ones a number, so index 2 gives
// "ChooseLevelBoostButton::AnimateShow(2)".
std::string LevelBoostButtonTag(const char* method, int index)
{
    return index == 1 ? std::string(method) : std::string(method) + "(" + std::to_string(index) + ")";
}

// Returns a copy. Without a library or a matching item the copy has only its id set, so Load still
// leaves a boost that events can be matched against.
BoostLibItem LevelBoostButtonItem(std::int32_t boostId)
{
    if (BoostLibrary* library = BoostLibrary::Instance())
        if (const BoostLibItem* item = library->GetFirstItemById(boostId))
            return *item;
    BoostLibItem item;
    item.id = boostId;
    return item;
}

// Null without a player or its boosts; callers then count zero boosts.
BoostsController* LevelBoostButtonBoosts()
{
    Player* player = Player::Instance();
    return player ? player->Boosts.get() : nullptr;
}

bool LevelBoostButtonDebugMode()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene && scene->DebugMode();
}

} // namespace

// The parts may be gone already (the object tree freed): only the owned tweens.
ChooseLevelBoostButton::~ChooseLevelBoostButton()
{
    if (_sequence)
        _sequence->Kill();
    // The delayed call captures this, so it must not fire once the button is gone.
    if (_unlockTween)
        _unlockTween->Kill();
}

void ChooseLevelBoostButton::Load(std::int32_t boostId, int buttonIndex, LevelBoostPanel* panel)
{
    // Checked before anything is changed, so a failed Load leaves the earlier binding whole.
    if (buttonIndex < 0 || buttonIndex > 2)
        throw std::out_of_range("invalid button index!");
    _panel = panel;
    // The search starts at the parent, so the tutorial element may sit beside the button. Indexes
    // 0 to 2 give the ids 15 to 17.
    if (Engine::Transform* parent = GetTransform().Parent())
        if (auto* element = parent->GetGameObject().GetComponentInChildren<TutorialElement>(true))
            element->SetId(buttonIndex + FIRST_TUTORIAL_ID);
    _boost = LevelBoostButtonItem(boostId);
    // Both subscriptions are dropped first, so a second Load with no controller or panel does not
    // go on following the old one.
    _countChanged.Reset();
    if (BoostsController* boosts = LevelBoostButtonBoosts())
        _countChanged = boosts->OnCountChanged.Subscribe([this](int id) { TryChangeState(id); });
    _boostChosen.Reset();
    if (panel)
        _boostChosen = panel->OnBoostChosen().Subscribe([this](int id) { OnBoostChosen(id); });
    if (_parts.boostIcon && panel && panel->Assets())
        _parts.boostIcon->SetSprite(panel->Assets()->GetSprite(BoostLibItem::SpriteName(_boost->id), true));
    // Must come before ChangeState, because the looks write the button's animation triggers.
    if (!Button())
        SetButton(GetComponent<Engine::Button>());
    ChangeState();
}

void ChooseLevelBoostButton::PrepareForAnimation(float delay)
{
    // Everything starts from nothing for the show to bring in. The delay is kept and also serves
    // the next hide.
    if (_parts.background)
        _parts.background->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (_parts.boostIcon)
        _parts.boostIcon->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(0.0f);
    _animDelay = delay;
}

// The first case that fits wins: no boost or progress too low is disabled, then the tutorial, then
// a boost in stock, then buying. With the gate open and no tutorial, a count of 3 gives the normal
// look with "3" and a count of 0 the buy look.
void ChooseLevelBoostButton::ChangeState()
{
    _isTutorForThisBoostLevel = false;
    // The flag belongs to the panel, so a restyle here clears it whichever button set it.
    if (_panel)
        _panel->clicksLockedByButton = false;
    if (!_boost) {
        SetDisabledLook();
        return;
    }
    const bool debugMode = LevelBoostButtonDebugMode();
    // Debug mode skips the progress gate, and with it the tutorial look, since the tutorial flag
    // stays false.
    if (!debugMode) {
        const BoostProgressGate gate = BoostProgressGate::Of(_boost->id);
        _isTutorForThisBoostLevel = gate.tutorForThisLevel;
        if (!gate.enabled) {
            SetDisabledLook();
            return;
        }
    }
    const BoostsController* boosts = LevelBoostButtonBoosts();
    // Tested before the count, so the boost can be used at its tutorial level even when the player
    // has none.
    if (_isTutorForThisBoostLevel)
        SetTutorialLook();
    else if (debugMode || (boosts && boosts->GetBoostCount(_boost->id) > 0))
        SetNormalLook(debugMode);
    else
        SetNeedBuyLook();
}

// Count events arrive for other boosts too and are ignored. One for this boost picks the look
// afresh, which also ends a chosen look.
void ChooseLevelBoostButton::TryChangeState(int boostId)
{
    if (_boost && _boost->id == boostId)
        ChangeState();
}

void ChooseLevelBoostButton::OnBoostChosen(int boostId)
{
    if (_boost && _boost->id == boostId)
        SetChosenLook();
    const TutorialController* tutorial = TutorialController::instance();
    // The chosen id is not compared here: while this button's tutorial is playing, any choice
    // locks the panel's clicks. ChangeState releases them.
    if (_isTutorForThisBoostLevel && tutorial && tutorial->IsTutorialPlaying() && _panel)
        _panel->clicksLockedByButton = true;
}

void ChooseLevelBoostButton::SetCommonLook(bool particles)
{
    if (_parts.particles)
        _parts.particles->SetActive(particles);
    SetRaisedSorting(particles);
}

// The icon goes to order 12 and the button to 5, so a raised icon stays above its own button. The
// orders are written only when raising.
void ChooseLevelBoostButton::SetRaisedSorting(bool raised)
{
    if (_parts.canvas) {
        _parts.canvas->SetOverrideSorting(raised);
        if (raised)
            _parts.canvas->SetSortingOrder(CHOSEN_SORTING);
    }
    if (_parts.iconCanvas) {
        _parts.iconCanvas->SetOverrideSorting(raised);
        if (raised)
            _parts.iconCanvas->SetSortingOrder(CHOSEN_ICON_SORTING);
    }
}

void ChooseLevelBoostButton::SetIconGrayscale(float amount)
{
    if (!_parts.boostIcon)
        return;
    auto* shader = _parts.boostIcon->GetGameObject().GetComponent<UIGrayscaleShader>();
    // The shader is added the first time a look is set and reused from then on.
    if (!shader)
        shader = _parts.boostIcon->GetGameObject().AddComponent<UIGrayscaleShader>();
    shader->SetAmount(amount);
}

float ChooseLevelBoostButton::IconGrayscale() const
{
    const auto* shader = _parts.boostIcon ? _parts.boostIcon->GetGameObject().GetComponent<UIGrayscaleShader>() : nullptr;
    return shader ? shader->Amount() : 0.0f;
}

// Hides only the buy mark; the background, the count and the icon's colour stay as the previous
// look left them.
void ChooseLevelBoostButton::SetChosenLook()
{
    _state = State::chosen;
    if (_parts.countMark)
        _parts.countMark->GetGameObject().SetActive(false);
    SetCommonLook(true);
    StopRecommend();
    Lock();
}

void ChooseLevelBoostButton::SetCountLook(const std::shared_ptr<const Engine::Sprite>& background, float grayscale,
                                          const std::optional<std::string>& count, bool buyMark)
{
    if (_parts.background)
        _parts.background->SetSprite(background);
    SetIconGrayscale(grayscale);
    // A grey of 0.93 gives alpha 0 and a grey of 0 gives alpha 1. PrepareForAnimation zeroes the
    // same alpha, so a look set after it would show the count before the animation does.
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(grayscale > 0.0f ? 0.0f : 1.0f);
    if (_parts.countLabel) {
        // Without a count the old text stays in the label, which is only switched off.
        if (count)
            _parts.countLabel->SetText(*count);
        _parts.countLabel->GetGameObject().SetActive(count.has_value());
    }
    if (_parts.countMark)
        _parts.countMark->GetGameObject().SetActive(buyMark);
    // Takes off the particles and the raised sorting that a chosen look may have left.
    SetCommonLook(false);
}

// The state is normal, so IsBoostCanUse holds whatever the player owns; the infinity sign stands
// in place of a count.
void ChooseLevelBoostButton::SetTutorialLook()
{
    _state = State::normal;
    SetCountLook(_parts.normalBackground, 0.0f, std::string("\u221e"), false);
    StopRecommend();
    LockThenUnlock();
}

void ChooseLevelBoostButton::SetNormalLook(bool debugMode)
{
    _state = State::normal;
    const BoostsController* boosts = LevelBoostButtonBoosts();
    const int count = boosts && _boost ? boosts->GetBoostCount(_boost->id) : 0;
    SetCountLook(_parts.normalBackground, 0.0f, debugMode ? std::string("\u221e") : std::to_string(count), false);
    // Resumes a recommendation that another look stopped, since StopRecommend leaves the flag set.
    if (_isRecommendPlaying)
        PlayRecommend();
    LockThenUnlock();
}

void ChooseLevelBoostButton::SetNeedBuyLook()
{
    _state = State::needBuy;
    SetCountLook(_parts.normalBackground, 0.0f, std::nullopt, true);
    StopRecommend();
    Unlock();
}

void ChooseLevelBoostButton::SetDisabledLook()
{
    _state = State::disabled;
    SetCountLook(_parts.disabledBackground, DISABLED_GRAYSCALE, std::nullopt, false);
    StopRecommend();
    // The panel answers the tap with the lock overlay.
    Unlock();
}

void ChooseLevelBoostButton::LockThenUnlock()
{
    Lock();
    // A repeated call restarts the wait, and the old timer must not unlock early: calls at 0 and
    // 0.3 seconds unlock at 0.8.
    if (_unlockTween)
        _unlockTween->Kill();
    _unlockTween = Engine::Tweens::DelayedCall(UNLOCK_DELAY, [this] {
        // The finished tween is forgotten first, so a later call does not kill it again.
        _unlockTween.reset();
        Unlock();
    }, true);
}

void ChooseLevelBoostButton::PlayRecommend()
{
    if (_parts.recommendAnimation)
        _parts.recommendAnimation->Play("Recommend");
    if (Engine::Button* button = Button()) {
        // The trigger is renamed too, so that the button's return to its normal state plays the
        // recommendation and does not end it.
        button->Triggers().normal = "Recommend";
        button->Triggers().highlighted = "";
    }
    _isRecommendPlaying = true;
}

// Stops only the animation. _isRecommendPlaying keeps its value, so the next normal look can start
// it again; HideRecommend is what clears it.
void ChooseLevelBoostButton::StopRecommend()
{
    if (_parts.recommendAnimation)
        _parts.recommendAnimation->Play("Normal");
    if (Engine::Button* button = Button()) {
        button->Triggers().normal = "Normal";
        button->Triggers().highlighted = "Highlighted";
    }
}

void ChooseLevelBoostButton::HideRecommend()
{
    StopRecommend();
    _isRecommendPlaying = false;
}

// Called when the player already owns the new boosts, it shows the count from before: with 5 owned
// and 3 added the label reads 2, and FakeBoostersAdd(3) then brings it to 5.
void ChooseLevelBoostButton::SetNewBoostAddState(int count)
{
    _state = State::chosen;
    const BoostsController* boosts = LevelBoostButtonBoosts();
    const int have = boosts && _boost ? boosts->GetBoostCount(_boost->id) : 0;
    if (_parts.countLabel)
        _parts.countLabel->SetText(std::to_string(have - count));
    SetRaisedSorting(true);
}

void ChooseLevelBoostButton::FakeBoostersAdd(int count, std::function<void()> onDone)
{
    // With nothing to animate onDone still runs, at once, so the caller is not left waiting.
    if (!_parts.canvas) {
        if (onDone)
            onDone();
        return;
    }
    Engine::Transform* target = &_parts.canvas->GetTransform();
    auto grow = LevelBoostTweens::DOScaleDbg(target, "ChooseLevelBoostButton::FakeBoosterAdd", 1.1f, 0.4f);
    // The number changes at the peak of the pulse, after 0.4 seconds, and onDone runs when the
    // button is back to its size, 0.4 seconds later.
    grow->OnComplete([this, target, count, onDone = std::move(onDone)] {
        auto back = LevelBoostTweens::DOScaleDbg(target, "ChooseLevelBoostButton::FakeBoosterAdd(2)", 1.0f, 0.4f);
        // A label without a number (the infinity sign of a free boost) keeps its text.
        if (_parts.countLabel) {
            const std::string text = _parts.countLabel->GetText();
            int shown = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
            // The whole text has to be a number: "2" with a count of 3 becomes "5", while "2x"
            // would stay as it is.
            if (error == std::errc() && end == text.data() + text.size())
                _parts.countLabel->SetText(std::to_string(shown + count));
        }
        back->OnComplete([onDone] {
            if (onDone)
                onDone();
        });
    });
}

void ChooseLevelBoostButton::AnimateShow()
{
    // A show cuts off a hide still running and the other way round, as both animate the same
    // parts.
    if (_sequence)
        _sequence->Kill();
    _sequence = BoostButtonAnimation{_parts.background, _parts.boostIcon, _parts.countCanvasGroup}.Build(
        true, _state != State::disabled, _animDelay,
        {LEVEL_BOOST_BUTTON_SHOW, LevelBoostButtonTag(LEVEL_BOOST_BUTTON_SHOW, 2),
         LevelBoostButtonTag(LEVEL_BOOST_BUTTON_SHOW, 3)});
}

void ChooseLevelBoostButton::AnimateHide()
{
    if (_sequence)
        _sequence->Kill();
    _sequence = BoostButtonAnimation{_parts.background, _parts.boostIcon, _parts.countCanvasGroup}.Build(
        false, true, _animDelay,
        {LEVEL_BOOST_BUTTON_HIDE, LevelBoostButtonTag(LEVEL_BOOST_BUTTON_HIDE, 2),
         LevelBoostButtonTag(LEVEL_BOOST_BUTTON_HIDE, 3)});
}

void ChooseLevelBoostButton::KillAnimations()
{
    if (_sequence)
        _sequence->Kill();
    _sequence.reset();
    if (_unlockTween)
        _unlockTween->Kill();
    _unlockTween.reset();
    // Also kills by target, which reaches tweens not held in the fields. This needs living parts,
    // so the destructor does not call it.
    for (Engine::Image* image : {_parts.background, _parts.boostIcon})
        if (image)
            Engine::Tweens::Kill(&image->GetTransform());
    if (_parts.countCanvasGroup)
        Engine::Tweens::Kill(_parts.countCanvasGroup);
}

// With the boost gone, TryChangeState ignores events and ChangeState gives the disabled look. Load
// can bind the button again.
void ChooseLevelBoostButton::Unbind()
{
    KillAnimations();
    _boost.reset();
    _panel = nullptr;
    _countChanged.Reset();
    _boostChosen.Reset();
}

void ChooseLevelBoostButton::OnDestroy()
{
    Unbind();
    BaseButton::OnDestroy();
}

} // namespace Norvellan::Game
