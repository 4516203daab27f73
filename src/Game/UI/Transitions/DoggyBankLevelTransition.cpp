/*
 * Flies the won coins into the bank and then takes the screen down. Show schedules the background
 * and the coins on separate delays, StartCoinSequence spawns the coins, and each landing updates
 * the overlay. The end of the sequence schedules the hiding of card and background, and the
 * background's finished hide calls OnCompleteHide. _flying is true from Show until the sequence
 * completes and tells Hide whether it must end the run itself. SetShowForDrop has to be called
 * before the coin delay runs out, as the count is read then.
 */
#include "Game/UI/Transitions/DoggyBankLevelTransition.h"

#include "Animation/ParticleSystem.h"
#include "App/App.h"
#include "App/Routine.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/App.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"
#include "Game/UI/Overlays/DoggyBankLevelOverlay.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// The coin panel's own coin, when the layout has none.
constexpr Engine::Vector2 DoggyBankCoinIconSize{64.0f, 64.0f};
// Where the coins land, from the bank's centre, in world units.
constexpr float DoggyBankLandingOffset = 0.53f;

} // namespace

void DoggyBankLevelTransition::Awake()
{
    // Without an engine app there is no host for delays; Show then returns before scheduling, and
    // the other users of _delays test it for null.
    if (Engine::App* app = Engine::App::Instance())
        _delays = std::make_unique<Engine::RoutineHost>(app->Routines());
    OverlayTransition::Awake();
}

void DoggyBankLevelTransition::OnDestroy()
{
    OverlayTransition::OnDestroy();
    // A sequence left alive would call back into this object through a bare this.
    if (_sequence)
        std::exchange(_sequence, nullptr)->Kill();
    _delays.reset();
}

void DoggyBankLevelTransition::SetShowForDrop(Drops drop, int dropPerCount)
{
    _mainDrop = std::move(drop);
    _dropPerCount = dropPerCount;
}

void DoggyBankLevelTransition::RegisterListeners()
{
    // The hide hook ends the transition in the normal course, since Hide does not call
    // OnCompleteHide once the coins have landed.
    if (UiTransition* background = _parts.background) {
        background->OnCompleteHiding = [this] { OnCompleteHide(); };
        background->OnCompleteShowing = [this] {
            if (_parts.rays)
                _parts.rays->Play();
        };
    }
}

void DoggyBankLevelTransition::RemoveListeners()
{
    if (UiTransition* background = _parts.background) {
        background->OnCompleteHiding = nullptr;
        background->OnCompleteShowing = nullptr;
    }
}

void DoggyBankLevelTransition::CoinAddDone()
{
    Core::AudioController::StopMusic(false);
    if (_parts.rays)
        _parts.rays->Stop();
    // Switches the object alone; _isEffectTurnOn keeps its value, and the next toggle goes by that
    // flag.
    if (_overlay && _overlay->IsFullCoins() && _parts.coinAddEffect)
        _parts.coinAddEffect->SetActive(false);
}

void DoggyBankLevelTransition::ToggleCoinAddEffect()
{
    // The flag flips even when the effect is missing. Show and OnSequenceComplete toggle once
    // each, so an undisturbed run leaves the flag as it found it.
    if (_parts.coinAddEffect)
        _parts.coinAddEffect->SetActive(!_isEffectTurnOn);
    _isEffectTurnOn = !_isEffectTurnOn;
}

void DoggyBankLevelTransition::Show()
{
    if (LevelRoundView* round = LevelRoundView::Instance())
        if (MagicTimeMechView* magicTime = round->GetMechView<MagicTimeMechView>(); magicTime && magicTime->IsSkiped())
            magicTime->ForceClearEffects();
    ToggleCoinAddEffect();
    _isFull = false;
    if (_parts.coinsDown)
        _parts.coinsDown->GetGameObject().SetActive(false);
    if (_parts.rays)
        _parts.rays->Stop();
    if (_parts.card)
        _parts.card->Prepare("Hide");
    if (App* app = App::Instance())
        Core::AudioController::PlayClip(app, "coin_collection", 1.0f, false, Core::AudioController::EType::Sound);
    // Keeping its world position, the landing mark becomes a sibling of the coins, so its anchored
    // position can serve as their jump target. OnSequenceComplete or Hide moves it back out.
    if (_parts.coinCenter && _parts.coinPanel)
        _parts.coinCenter->SetParent(_parts.coinPanel, true);
    // Set before anything is scheduled, so a Hide during the wait also ends the run. With no host
    // the flag stays set and Hide can still complete.
    _flying = true;
    if (!_delays)
        return;
    Core::Juggler::Invoke(*_delays, BACKGROUND_DELAY, [this] {
        if (_parts.background)
            _parts.background->Show("Show");
    });
    Core::Juggler::Invoke(*_delays, COINS_DELAY, [this] { StartCoinSequence(); });
}

void DoggyBankLevelTransition::StartCoinSequence()
{
    _sequence = Engine::Tweens::NewSequence();
    const Engine::Image* shiny = _parts.coinShiny ? _parts.coinShiny->GetComponent<Engine::Image>() : nullptr;
    const std::shared_ptr<const Engine::Sprite> sprite = shiny ? shiny->GetSprite() : nullptr;
    // Scaled up as they leave, the coins still look the size of the panel's coin.
    const auto* shinyRect = shiny ? dynamic_cast<const Engine::RectTransform*>(&shiny->GetTransform()) : nullptr;
    // The fixed size steps in when the shiny coin, its image or its RectTransform is missing.
    const Engine::Vector2 iconSize = shinyRect ? shinyRect->SizeDelta() : DoggyBankCoinIconSize;
    // Dividing cancels the scale put on the rect below: if COIN_SCALE were 2, an icon 64 wide
    // would give a coin 32 wide, drawn 64 wide.
    const Engine::Vector2 coinSize{iconSize.x / COIN_SCALE, iconSize.y / COIN_SCALE};
    // The coins are all created at once and only their jumps are staggered. A count of zero or
    // less, or a missing panel or centre, spawns none.
    for (int i = 0; i < _dropPerCount && _parts.coinPanel && _parts.coinCenter; ++i) {
        Engine::GameObject* coin = Engine::GameObject::CreateWith<Engine::RectTransform>("HudDrop");
        auto* rect = static_cast<Engine::RectTransform*>(&coin->GetTransform());
        rect->SetParent(_parts.coinPanel, false);
        rect->SetSizeDelta(coinSize);
        auto* image = coin->AddComponent<Engine::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        rect->SetLocalScale({COIN_SCALE, COIN_SCALE, 0.0f});
        // Listed until it lands, so Hide can destroy the coins still in the air.
        _flyingCoins.push_back(coin);

        // Has to run before the jump reads the anchored position below. A bank centred at (2, 3)
        // puts the mark at (1.47, 3.53), up and to the left.
        if (_parts.coinsDown && _parts.coinsDown->GetTransform().Parent()) {
            const Engine::Vector3 bank = _parts.coinsDown->GetTransform().Parent()->Position();
            _parts.coinCenter->SetPosition({bank.x - DoggyBankLandingOffset, bank.y + DoggyBankLandingOffset, 0.0f});
        }
        Engine::SequencePtr jump = Core::DebugTweenShortcutExtensions::DOJumpAnchorPosDbg(
            rect, "DoggyBankLevelTransition:: Show, " + std::to_string(i), _parts.coinCenter->AnchoredPosition(),
            JUMP_POWER, 1, COIN_FLIGHT);
        jump->OnComplete([this, coin] { OnCoinLanded(coin); });
        // Coin i starts i intervals in, so five coins are done after 4 * COIN_INTERVAL +
        // COIN_FLIGHT.
        _sequence->Insert(static_cast<float>(i) * COIN_INTERVAL, jump);
    }
    _sequence->OnComplete([this] { OnSequenceComplete(); });
    _sequence->Play();
}

void DoggyBankLevelTransition::OnCoinLanded(Engine::GameObject* coin)
{
    if (_overlay)
        _overlay->ChangeCoins();
    // Taken off the list before it is destroyed, or DestroyFlyingCoins could destroy it a second
    // time.
    std::erase(_flyingCoins, coin);
    Engine::Object::Destroy(coin);
    // Checked after ChangeCoins has run for this coin. _isFull lets the coins-down part start once
    // per Show, however many more coins land in a full bank.
    if (!_isFull && _overlay && _overlay->IsFullCoins()) {
        if (UiTransition* coinsDown = _parts.coinsDown) {
            coinsDown->GetGameObject().SetActive(true);
            // The part is made active first and shown through the host with a zero delay, not from
            // inside this tween callback.
            if (_delays)
                Core::Juggler::Invoke(*_delays, 0.0f, [coinsDown] { coinsDown->Show("CoinOff"); });
        }
        _isFull = true;
    }
}

void DoggyBankLevelTransition::OnSequenceComplete()
{
    // Dropped first, so a later Hide finds nothing to kill; with _flying false it then only raises
    // OnStartHide and leaves the end to the background.
    _sequence = nullptr;
    _flying = false;
    // One call more than there are landings: five coins make six.
    if (_overlay)
        _overlay->ChangeCoins();
    ToggleCoinAddEffect();
    if (_parts.coinCenter && _parts.coinPanel)
        _parts.coinCenter->SetParent(_parts.coinPanel->Parent(), true);
    if (_delays)
        Core::Juggler::Invoke(*_delays, HIDE_DELAY, [this] {
            // Left up, the card would stand over the board while the dimmer fades.
            if (_parts.card)
                _parts.card->Hide("Hide");
            if (_parts.background)
                _parts.background->Hide("Hide");
        });
}

void DoggyBankLevelTransition::DestroyFlyingCoins()
{
    // The list is emptied before the loop, which walks its own copy, so a second call finds
    // nothing to destroy.
    for (Engine::GameObject* coin : std::exchange(_flyingCoins, {}))
        Engine::Object::Destroy(coin);
}

void DoggyBankLevelTransition::Hide()
{
    // Raised on each call, also when no coins are flying.
    if (OnStartHide)
        OnStartHide();
    // The false stops the flight without completing it, so OnSequenceComplete does not schedule a
    // second way out.
    if (_sequence)
        std::exchange(_sequence, nullptr)->Kill(false);
    if (!_flying)
        return;
    // Hidden while the coins fly: nothing would start the background's hide
    // that ends the overlay, so the coins go and the hide ends here.
    _flying = false;
    // Drops a background show or coin start that is still waiting; otherwise coins could spawn
    // after the hide has ended.
    if (_delays)
        _delays->StopAllRoutines();
    DestroyFlyingCoins();
    if (_isEffectTurnOn)
        ToggleCoinAddEffect();
    // The parent test undoes the move made in Show and leaves a mark that sits elsewhere alone.
    if (_parts.coinCenter && _parts.coinPanel && _parts.coinCenter->Parent() == _parts.coinPanel)
        _parts.coinCenter->SetParent(_parts.coinPanel->Parent(), true);
    OnCompleteHide();
}

} // namespace Norvellan::Game
