/*
 * Keeps one boost button in step with the player's stock, the level gate and the window's chosen
 * list. LoadBoost stores the boost, subscribes to the boost controller's events and calls
 * ChangeState, which picks a state by a fixed order of tests and lets a Set...State method repaint
 * the parts. Clicks, the timer and the animations then read _state. The event handlers hold this,
 * so Unbind must drop them before the object goes.
 */
#include "Game/UI/Buttons/ChooseBoostButton.h"

#include "Engines/Match3/Models/Replays/Replay.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/QuillmereScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/TutorialElement.h"
#include "Game/UI/Buttons/BoostButtonAnimation.h"
#include "Game/UI/Buttons/BoostProgressGate.h"
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/IStartLevelWindow.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr const char* START_BOOST_BUTTON_SHOW = "ChooseBoostButton::AnimateShow";
constexpr const char* START_BOOST_BUTTON_HIDE = "ChooseBoostButton::AnimateHide";

BoostsController* StartBoostButtonBoosts()
{
    Player* player = Player::Instance();
    return player ? player->Boosts.get() : nullptr;
}

bool StartBoostButtonOnLocation()
{
    const BaseScene* scene = SceneController::QuillmereScene();
    return scene && scene->IsActive();
}

} // namespace

std::function<bool()>& ChooseBoostButton::DoubleJetSource()
{
    // One source is shared by all buttons and stays empty until it is assigned, so ChangeState
    // tests it first: calling an empty std::function throws.
    static std::function<bool()> source;
    return source;
}

ChooseBoostButton::~ChooseBoostButton() { Unbind(); }

void ChooseBoostButton::LoadBoost(IStartLevelWindow* startLevelWindow, int buttonIndex, const BoostLibItem& boost,
                                  bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay, LevelType levelType)
{
    // Checked before any member changes, so a throw leaves the button as it was.
    if (buttonIndex < 0 || buttonIndex > 2)
        throw std::out_of_range("invalid button index!");
    _levelType = levelType;
    _debugMode = debugMode;
    _replayMode = replay != nullptr;
    _isSelectedForReplay = false;
    // A replay of another type still switches replay mode on, but the boost then shows as unused.
    if (const auto* played = dynamic_cast<const Match3::Replay*>(replay.get()))
        _isSelectedForReplay = std::ranges::any_of(played->startBoostsInfos, [&boost](const auto& info) {
            return static_cast<int>(info.Type()) == boost.id;
        });
    if (auto* element = GetGameObject().GetComponentInChildren<TutorialElement>(true))
        element->SetId(buttonIndex + FIRST_TUTORIAL_ID);
    _boost = boost;
    _startLevelWindow = startLevelWindow;
    // Old subscriptions go first, as a button may be loaded again; debug mode makes no new ones.
    _countChanged.Reset();
    _tick.Reset();
    _unlimitedDisable.Reset();
    BoostsController* boosts = StartBoostButtonBoosts();
    if (!debugMode && boosts) {
        _countChanged = boosts->OnCountChanged.Subscribe([this](int id) { TryChangeState(id); });
        _tick = boosts->OnTick.Subscribe([this] { UpdateTimer(); });
        _unlimitedDisable = boosts->OnUnlimitedDisable.Subscribe([this] { UnlimitedDisable(); });
    }
    // Cleared before the lookup because the record is only overwritten when one is found:
    // otherwise the previous boost's end time could count for the new one.
    _unlBoost.reset();
    if (const BoostData::BoostItem* record = boosts ? boosts->GetUnlimitedBoost(boost.id) : nullptr)
        _unlBoost = *record;
    if (_parts.hint)
        _parts.hint->GetGameObject().SetActive(false);
    if (_parts.boostIcon && _parts.iconOf)
        _parts.boostIcon->SetSprite(_parts.iconOf(boost));
    // Wipes what an earlier load left, such as the lock and the countdown, before the real state
    // is chosen. It also takes this boost off the window's chosen list, so a load starts unpicked.
    SetNormalState();
    ChangeState();
}

// Sets the start pose for AnimateShow, so it belongs before Show: parts already at scale 1 have
// nothing to grow from. AnimateHide uses the same delay.
void ChooseBoostButton::PrepareForAnimation(float delay)
{
    for (Engine::Image* image : {_parts.background, _parts.boostIcon})
        if (image)
            image->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(0.0f);
    _animDelay = delay;
}

int ChooseBoostButton::Count() const
{
    const BoostsController* boosts = StartBoostButtonBoosts();
    return boosts && _boost ? boosts->GetBoostCount(_boost->id) : 0;
}

// Picks the state by the first test that fits: no boost, replay, level gate, tutorial, running
// unlimited time, then stock. The order matters: a replay must not be locked by the player's
// present level, and unlimited time must win over a stock of 0.
void ChooseBoostButton::ChangeState()
{
    _isTutorForThisBoostLevel = false;
    if (!_boost) {
        SetLockedState();
        return;
    }
    if (_replayMode) {
        SetReplayState(_isSelectedForReplay);
        return;
    }
    if (!_debugMode) {
        // Debug mode skips the gate, so boosts open whatever the level. Otherwise ids above 3 are
        // locked here even when their own gate is open.
        const BoostProgressGate gate = BoostProgressGate::Of(_boost->id);
        _isTutorForThisBoostLevel = gate.tutorForThisLevel && _boost->id <= 3;
        if (!gate.enabled || _boost->id > 3) {
            SetLockedState();
            return;
        }
    }
    _winStreakHasDoubleJet = _boost->id == DOUBLE_JET_BOOST_ID && _levelType != LevelType::Hardcore
                             && DoubleJetSource() && DoubleJetSource()();
    if (_isTutorForThisBoostLevel && StartBoostButtonOnLocation()) {
        SetTutorialState();
        return;
    }
    RefreshUnlimitedRecord();
    if (_unlBoost && _unlBoost->unlimited && _unlBoost->endTimestamp > TimeUtil::GetTimestamp()) {
        SetUnlimitedState();
        return;
    }
    const int count = Count();
    const auto& chosen = _startLevelWindow ? _startLevelWindow->ChosenBoosts() : std::vector<StartLevelBoostInfo>{};
    const bool listed = std::ranges::any_of(chosen, [this](const StartLevelBoostInfo& info) { return info.Id() == _boost->id; });
    // With 3 in stock a listed boost is chosen and an unlisted one normal. With 0 it needs buying
    // even if listed, unless the window names it as the last one got after an advert. Debug mode
    // ignores the stock.
    if ((_debugMode || count > 0) && listed)
        SetChosenState();
    else if (_debugMode)
        SetNormalState();
    else if (_startLevelWindow && _startLevelWindow->LastGotBoostAfterAdv() == _boost->id)
        SetChosenState();
    else if (count > 0)
        SetNormalState();
    else
        SetNeedBuyState();
    // Overrides the stock result, even needBuy. AddToChosen refuses while this flag is set, so the
    // button looks chosen without a new entry in the list.
    if (_winStreakHasDoubleJet && _levelType != LevelType::Hardcore)
        SetChosenState();
}

void ChooseBoostButton::TryChangeState(int boostId)
{
    if (_boost && _boost->id == boostId)
        ChangeState();
}

// The mark is a pointer to a shared pointer so that null means no mark, while a mark without a
// sprite still switches its object on.
void ChooseBoostButton::SetCount(float alpha, bool label, const std::shared_ptr<const Engine::Sprite>* mark)
{
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(alpha);
    if (_parts.countLabel)
        _parts.countLabel->GetGameObject().SetActive(label);
    if (_parts.countMark) {
        _parts.countMark->GetGameObject().SetActive(mark != nullptr);
        if (mark)
            _parts.countMark->SetSprite(*mark);
    }
}

void ChooseBoostButton::SetUnlimitedShown(bool shown)
{
    if (_parts.unlimitedGroup) {
        _parts.unlimitedGroup->SetAlpha(shown ? 1.0f : 0.0f);
        _parts.unlimitedGroup->GetGameObject().SetActive(shown);
    }
}

void ChooseBoostButton::RemoveFromChosen()
{
    if (!_startLevelWindow || !_boost)
        return;
    auto& chosen = _startLevelWindow->ChosenBoosts();
    const auto found = std::ranges::find_if(chosen, [this](const StartLevelBoostInfo& info) { return info.Id() == _boost->id; });
    if (found != chosen.end())
        chosen.erase(found);
}

void ChooseBoostButton::AddToChosen()
{
    if (!_startLevelWindow || !_boost || _winStreakHasDoubleJet)
        return;
    auto& chosen = _startLevelWindow->ChosenBoosts();
    // A count change can run SetChosenState again for a boost already listed; without this test it
    // would be added twice.
    if (std::ranges::none_of(chosen, [this](const StartLevelBoostInfo& info) { return info.Id() == _boost->id; }))
        chosen.emplace_back(*_boost, false);
}

void ChooseBoostButton::SetNormalState()
{
    _state = State::normal;
    if (_parts.background)
        _parts.background->SetSprite(_parts.normalBackground);
    SetCount(1.0f, true, nullptr);
    if (_parts.countLabel)
        _parts.countLabel->SetText(_debugMode ? std::string("\u221e") : std::to_string(Count()));
    if (_parts.bottomImage)
        _parts.bottomImage->SetSprite(_parts.normalBottomBg);
    SetUnlimitedShown(false);
    RemoveFromChosen();
    Unlock();
}

void ChooseBoostButton::SetChosenState()
{
    _state = State::chosen;
    if (_parts.background)
        _parts.background->SetSprite(_parts.chosenBackground);
    SetCount(1.0f, false, &_parts.chosenMark);
    if (_parts.countLabel)
        _parts.countLabel->SetText(std::to_string(Count()));
    if (_parts.bottomImage)
        _parts.bottomImage->SetSprite(_parts.chosenBottomBg);
    SetUnlimitedShown(false);
    AddToChosen();
    // A boost got after an advert stays locked in, so a click cannot drop it. Otherwise Unlock is
    // needed, since the state before may have locked the button.
    if (_startLevelWindow && _boost && _startLevelWindow->LastGotBoostAfterAdv() == _boost->id)
        Lock();
    else
        Unlock();
}

void ChooseBoostButton::SetUnlimitedState()
{
    _state = State::unlimited;
    if (_parts.background)
        _parts.background->SetSprite(_parts.chosenBackground);
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(0.0f);
    SetUnlimitedShown(true);
    // The entry matters once the time ends: with stock left ChangeState finds it and shows the
    // boost as chosen, with none SetNeedBuyState removes it.
    AddToChosen();
    // Comes last because it can change the state: if the time runs out just after the test in
    // ChangeState, this calls ChangeState again, and nothing here may paint over the result.
    UpdateTimer();
}

void ChooseBoostButton::SetNeedBuyState()
{
    _state = State::needBuy;
    if (_parts.background)
        _parts.background->SetSprite(_parts.normalBackground);
    SetCount(1.0f, false, &_parts.buyMark);
    if (_parts.bottomImage)
        _parts.bottomImage->SetSprite(_parts.normalBottomBg);
    SetUnlimitedShown(false);
    // None left (an unlimited time just ended, say): the level must not start with it.
    RemoveFromChosen();
    Unlock();
}

void ChooseBoostButton::SetLockedState()
{
    _state = State::disabled;
    // Done before the early return, so a template without these parts is still locked.
    Lock();
    if (!_parts.background && !_parts.boostIcon && !_parts.countCanvasGroup)
        return;
    if (_parts.background)
        _parts.background->SetSprite(_parts.disabledBackground);
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(0.0f);
    if (_parts.boostIcon && _parts.disabledIcon)
        _parts.boostIcon->SetSprite(_parts.disabledIcon);
}

void ChooseBoostButton::SetReplayState(bool used)
{
    _state = State::disabled;
    if (_parts.background)
        _parts.background->SetSprite(used ? _parts.chosenBackground : _parts.normalBackground);
    if (used)
        SetCount(1.0f, false, &_parts.chosenMark);
    else
        SetCount(0.0f, false, nullptr);
    if (_parts.bottomImage)
        _parts.bottomImage->SetSprite(used ? _parts.chosenBottomBg : _parts.normalBottomBg);
    SetUnlimitedShown(false);
    Lock();
}

// Reports the normal state so that a click picks the boost as usual, though the stock may be 0.
// Unlike SetNormalState it leaves the chosen list alone.
void ChooseBoostButton::SetTutorialState()
{
    _state = State::normal;
    if (_parts.background)
        _parts.background->SetSprite(_parts.normalBackground);
    SetCount(1.0f, true, nullptr);
    if (_parts.countLabel)
        _parts.countLabel->SetText("\u221e");
    if (_parts.boostIcon) {
        auto* shader = _parts.boostIcon->GetGameObject().GetComponent<UIGrayscaleShader>();
        if (!shader)
            shader = _parts.boostIcon->GetGameObject().AddComponent<UIGrayscaleShader>();
        shader->SetAmount(0.0f);
    }
    SetUnlimitedShown(false);
    Unlock();
}

// Unlike SetLockedState it keeps the boost's icon and hides the countdown. The next ChangeState,
// after a count event for example, replaces it.
void ChooseBoostButton::SetDisabledState()
{
    _state = State::disabled;
    if (_parts.background)
        _parts.background->SetSprite(_parts.disabledBackground);
    if (_parts.countCanvasGroup)
        _parts.countCanvasGroup->SetAlpha(0.0f);
    SetUnlimitedShown(false);
    Lock();
}

void ChooseBoostButton::PerformOnClick()
{
    // Runs before the click handlers. needBuy does nothing here, but SetNeedBuyState leaves the
    // button unlocked, so the handlers still get the click and can ask IsBoostTryBuy.
    switch (_state) {
    case State::unlimited:
        if (_startLevelWindow && _boost && _parts.hint)
            _startLevelWindow->SetUnlimitedBoostHint(_parts.hint->GetTransform().Position(), _boost->id);
        break;
    case State::chosen:
        if (_boost && _boost->id == DOUBLE_JET_BOOST_ID && _winStreakHasDoubleJet && _levelType != LevelType::Hardcore) {
            if (_startLevelWindow)
                _startLevelWindow->ShowDoubleJetTextBubble();
        } else {
            SetNormalState();
        }
        break;
    case State::normal:
        SetChosenState();
        break;
    case State::disabled:
    case State::needBuy:
        break;
    }
}

// The player's record as it stands now: time added while the window is open
// moves the end. A record the controller has dropped keeps its last copy,
// which has run out.
void ChooseBoostButton::RefreshUnlimitedRecord()
{
    const BoostsController* boosts = StartBoostButtonBoosts();
    if (const BoostData::BoostItem* record = boosts && _boost ? boosts->GetUnlimitedBoost(_boost->id) : nullptr)
        _unlBoost = *record;
}

void ChooseBoostButton::UpdateTimer()
{
    RefreshUnlimitedRecord();
    if (!_unlBoost)
        return;
    // A damaged end at the int limits would wrap the difference.
    const std::int32_t left = std::max(
        0, Helpers::NVExtension::ClampToInt32(std::int64_t{_unlBoost->endTimestamp} - TimeUtil::GetTimestamp()));
    // With an end at 1000, a time of 940 puts 60 seconds on the timer, while 1000 or 1010 gives 0
    // and leaves the unlimited state. In other states a record that has run out is ignored.
    if (left > 0) {
        if (_parts.timer)
            _parts.timer->SetText(TimeUtil::SecondsToTimeString(left));
    } else if (_state == State::unlimited) {
        ChangeState();
    }
}

void ChooseBoostButton::UnlimitedDisable()
{
    // The event names no boost, so ChangeState looks at this one's record: if only another boost
    // ran out, the state comes back as unlimited.
    if (_state == State::unlimited)
        ChangeState();
}

void ChooseBoostButton::AnimateShow()
{
    // Show and hide share one handle, so starting one stops the other from driving the same
    // scales.
    if (_sequence)
        _sequence->Kill();
    // A delay of 0.5 gives scaling from 0.5 to 0.6 s and the count's fade from 0.58 to 0.6 s. A
    // disabled button leaves the count's alpha as it is.
    _sequence = BoostButtonAnimation{_parts.background, _parts.boostIcon, _parts.countCanvasGroup}.Build(
        true, _state != State::disabled, _animDelay,
        {START_BOOST_BUTTON_SHOW, "ChooseBoostButton::AnimateShow(2)", "ChooseBoostButton::AnimateShow(3)"});
}

void ChooseBoostButton::AnimateHide()
{
    if (_sequence)
        _sequence->Kill();
    _sequence = BoostButtonAnimation{_parts.background, _parts.boostIcon, _parts.countCanvasGroup}.Build(
        false, true, _animDelay,
        {START_BOOST_BUTTON_HIDE, "ChooseBoostButton::AnimateHide(1)", "ChooseBoostButton::AnimateHide(2)"});
}

// Afterwards the button has no boost: Count gives 0 and ChangeState locks it until the next
// LoadBoost.
void ChooseBoostButton::Unbind()
{
    if (_sequence)
        _sequence->Kill();
    _sequence.reset();
    _countChanged.Reset();
    _tick.Reset();
    _unlimitedDisable.Reset();
    _boost.reset();
    _startLevelWindow = nullptr;
}

void ChooseBoostButton::OnDestroy()
{
    Unbind();
    BaseButton::OnDestroy();
}

} // namespace Norvellan::Game
