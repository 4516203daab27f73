/*
 * Builds the tween sequences that play a battle pass part on a win screen. For the ticket and the
 * big prize, Prepare hides the part and empties its bar, then GetOpenSequence lays the flight, the
 * bar and its filling on a time line and appends the close sequence. The gold ticket only fades
 * out, or leads to the buy overlay through its button. The parts report through
 * InvokeOnTicketsStartOut that they are leaving. Their sequences are held weakly and killed in
 * OnDestroy, because the callbacks use the part.
 */
#include "Game/UI/Transitions/BattlePassTicketTransitions.h"

#include "Animation/Animator.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/PlayerMatch3Link.h"
#include "Game/UI/Overlays/Overlay.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Path.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

using Dbg = Core::DebugTweenShortcutExtensions;

// The counting's step: half of the bar's 0.5 s step.
constexpr float BattlePassTicketCountStep = 0.25f;

// One opener shared by all gold tickets, created empty on first use, so it can be set at any time,
// even before a part exists.
BattlePassGoldTicketTransition::BuyOverlayOpener& BattlePassGoldTicketOpener()
{
    static BattlePassGoldTicketTransition::BuyOverlayOpener opener;
    return opener;
}

// The level being played, not the one at the current order: a won usual
// level has already moved the order on.
bool BattlePassTicketAutoEventLevel() { return PlayerMatch3Link::LevelType() == LevelType::AutoEvent; }

std::string BattlePassTicketOf(int count, int price) { return std::to_string(count) + "/" + std::to_string(price); }

void BattlePassTicketSetActive(Engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The life record can still be held by others after its object is destroyed, so a successful lock
// is not enough and the flag is tested too.
bool BattlePassTicketAlive(const std::weak_ptr<const Engine::ObjectLife>& life)
{
    const auto alive = life.lock();
    return alive && !alive->destroyed;
}

} // namespace

void BattlePassTicketTransition::OnDestroy()
{
    // The list is emptied before the kills, so nothing a kill sets off can change what the loop
    // walks. Sequences already gone fail to lock and are skipped.
    for (const std::weak_ptr<Engine::Sequence>& each : std::exchange(_sequences, {}))
        if (Engine::SequencePtr sequence = each.lock())
            sequence->Kill();
    BattlePassWinTransition::OnDestroy();
}

bool BattlePassTicketTransition::IsValid() const
{
    return _controller && _controller->HasNotCollectedItems(true, false);
}

std::string BattlePassTicketTransition::Tag(const char* suffix) const
{
    return GetGameObject().Name() + "::" + suffix;
}

void BattlePassTicketTransition::Prepare(Overlay*)
{
    if (_parts.pbCanvasGroup)
        _parts.pbCanvasGroup->SetAlpha(0.0f);
    if (_parts.canvasGroup)
        _parts.canvasGroup->SetAlpha(0.0f);
    // The full widths are the layout's, read before the first prepare empties the bars.
    const auto empty = [](Engine::RectTransform* rect, float& fullWidth) {
        if (!rect)
            return;
        // Zero marks a width not read yet. For a bar 180 wide the first call stores 180; a later
        // call keeps it, although the rect may by then stand at 0 or partly filled.
        if (fullWidth == 0.0f)
            fullWidth = rect->SizeDelta().x;
        rect->SetSizeDelta({0.0f, rect->SizeDelta().y});
    };
    empty(_parts.pbBgRect, _pbBgSizeDeltaX);
    empty(_parts.pbFillRect, _pbFillSizeDeltaX);
    if (Engine::Animator* animator = Animator())
        animator->SetEnabled(true);
    // Off until the flight starts it, so the ticket rests at the scale set below, whatever an
    // earlier play left.
    if (_parts.ticketScaleAnimator)
        _parts.ticketScaleAnimator->SetEnabled(false);
    if (_parts.ticketsCount)
        _parts.ticketsCount->GetGameObject().SetActive(true);
    if (_parts.ticketsCountBadge)
        _parts.ticketsCountBadge->SetActive(true);
    if (_parts.ticketsRect)
        _parts.ticketsRect->SetLocalScale({1.0f, 1.0f, 1.0f});
    BattlePassTicketSetActive(_parts.startParticles, false);
    if (_parts.ticketsCount)
        _parts.ticketsCount->SetText(std::to_string(_controller ? _controller->EarnedTicketsCount : 0));
    if (HasMedal() && _parts.medal)
        _parts.medal->SetActive(_controller && _controller->IsTicketMultiplierEnable);
}

// The path lists the end point first, then the two control points: the part sets off to the right
// and comes down on the target from above. The start position is read now, as the sequence is
// built, not when the flight begins.
void BattlePassTicketTransition::InsertFlight(Engine::Sequence& sequence, float delay, Engine::Vector3 targetPoint)
{
    const Engine::Vector3 position = GetTransform().Position();
    Engine::Path path(Engine::EPathType::CubicBezier,
        {targetPoint, position + Engine::Vector3{7.5f, 0.0f, 0.0f}, targetPoint + Engine::Vector3{0.0f, 5.0f, 0.0f}},
        10);
    auto flight = Dbg::DOPathDbg(&GetTransform(), Tag("GetOpenSequence 0"), std::move(path), 1.0f,
        Engine::EPathMode::Sidescroller2D);
    flight->SetEase(Engine::EEase::InSine);
    sequence.Insert(delay, flight);
    // Fires together with the flight. The animator must be enabled before Play, since Prepare
    // switched it off.
    sequence.InsertCallback(delay, [this] {
        BattlePassTicketSetActive(_parts.startParticles, true);
        if (Engine::Animator* animator = _parts.ticketScaleAnimator) {
            animator->SetEnabled(true);
            animator->Play("In");
        }
    });
}

void BattlePassTicketTransition::SetFillWidth(float width)
{
    if (_parts.pbFillRect)
        _parts.pbFillRect->SetSizeDelta({width, _parts.pbFillRect->SizeDelta().y});
}

Engine::SequencePtr BattlePassTicketTransition::GetOpenSequence(float delay, Engine::Vector3 targetPoint)
{
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    if (!_controller)
        return sequence;
    BattlePass& pass = *_controller;
    const float d = delay;
    // D is the time at which the next piece is inserted and V the share of the bar it fills to.
    // The fill and reset lambdas capture both by reference, so V has to be set before fill is
    // called, and fill moves D on.
    float D = d;
    float V = 0.0f;
    const bool newLevel = pass.HasNewLevel();
    const bool autoEvent = BattlePassTicketAutoEventLevel();
    // P is the stage the animation starts from. In an auto event or after a new stage it comes
    // from _fakeLastWindowStage, which moves up only when such a sequence has played.
    const int P = autoEvent || newLevel ? pass._fakeLastWindowStage : pass._lastWindowStage;
    // T0 is the count the bar starts from, worked out from the total before this win's tickets.
    const int T0 = pass.GetPreviousTickets(pass.TicketsCount - pass.EarnedTicketsCount);
    const int N = static_cast<int>(pass.RewardsByStep.size());
    const int C = pass.CurrentStage;
    // A stage out of range has price 0, and fraction below turns a price of 0 into a full bar
    // instead of dividing by it.
    const auto price = [&pass, N](int stage) {
        return stage >= 0 && stage < N ? pass.RewardsByStep[static_cast<std::size_t>(stage)].price : 0;
    };
    const auto fraction = [](int count, int of) { return of > 0 ? static_cast<float>(count) / of : 1.0f; };
    // Whether the stage after P comes before the last one. With 5 stages the last index is 4, so P
    // = 2 is inside (3 < 4) and P = 3 is not.
    const bool inside = P + 1 < N - 1;

    // The fixed part of the time line, from d: flight 0 to 1.0, bar fading in 1.0 to 1.2,
    // background widening 1.2 to 1.7, starting fill 1.7 to 2.2. The counting starts at 2.2.
    InsertFlight(*sequence, d, targetPoint);
    // The count and its badge are hidden while the sequence is being built, not at a point on its
    // time line.
    if (_parts.ticketsCount)
        _parts.ticketsCount->GetGameObject().SetActive(false);
    if (_parts.ticketsCountBadge)
        _parts.ticketsCountBadge->SetActive(false);

    D = d + 1.0f;
    if (_parts.pbCanvasGroup)
        sequence->Insert(D, Dbg::DOFadeDbg(_parts.pbCanvasGroup, Tag("GetOpenSequence 1"), 1.0f, 0.2f));
    const int firstStageShown = inside ? P + 1 : C;
    // The number is captured by value, as the callback runs long after this method has returned.
    sequence->InsertCallback(D, [this, firstStageShown] {
        if (_parts.stageLabel)
            _parts.stageLabel->SetText(std::to_string(firstStageShown));
    });

    D = d + 1.2f;
    if (_parts.pbBgRect)
        sequence->Insert(D, Dbg::DOSizeDeltaDbg(_parts.pbBgRect, Tag("GetOpenSequence 2"),
                                {_pbBgSizeDeltaX, _parts.pbBgRect->SizeDelta().y}, 0.5f));

    // With 2 tickets and a price of 5 the starting fill is 0.4, which is 72 of a 180 wide bar.
    // Outside the inner stages the bar goes straight to full.
    V = inside ? fraction(T0, price(P + 1)) : 1.0f;
    D = d + 1.7f;
    const auto fillTween = [this](float value, float duration) -> Engine::TweenPtr {
        // An empty sequence stands in for the missing tween, so the callers can insert the result
        // without a test.
        if (!_parts.pbFillRect)
            return Engine::Tweens::NewSequence();
        return Dbg::DOSizeDeltaDbg(_parts.pbFillRect, Tag("GetOpenSequence 3"),
            {value * _pbFillSizeDeltaX, _parts.pbFillRect->SizeDelta().y}, duration);
    };
    sequence->Insert(D, fillTween(V, 0.5f));
    // Set at build time: after Prepare the bar's group has alpha 0 until d + 1.0, so the change is
    // not seen.
    if (_parts.progreeBarLabel)
        _parts.progreeBarLabel->SetText(
            inside ? BattlePassTicketOf(T0, price(P + 1)) : BattlePassTicketOf(pass.CurrentTicketsCount, price(C)));

    D = d + 2.2f;
    // One tween covers all n steps while the label ticks once a step. From 2 of 5 with n = 3 and D
    // = 2.2, the bar fills over 0.75 s and the label shows 3/5, 4/5 and 5/5 at 2.45, 2.70 and
    // 2.95, where D ends. With n at 0 or below, D stays put.
    const auto fill = [&](int n, int start, int stagePrice) {
        sequence->Insert(D, fillTween(V, static_cast<float>(std::max(n, 0)) * BattlePassTicketCountStep));
        for (int k = 1; k <= n; ++k) {
            const std::string text = BattlePassTicketOf(start + k, stagePrice);
            sequence->InsertCallback(D + BattlePassTicketCountStep, [this, text] {
                if (_parts.progreeBarLabel)
                    _parts.progreeBarLabel->SetText(text);
            });
            D += BattlePassTicketCountStep;
        }
    };
    // Empties the bar in a tween of no length and shows the next stage's number and price. D does
    // not move, so the fill called after it starts at the same moment.
    const auto reset = [&](int stage, int stagePrice) {
        sequence->Insert(D, fillTween(0.0f, 0.0f));
        const std::string text = BattlePassTicketOf(0, stagePrice);
        sequence->InsertCallback(D, [this, stage, text] {
            if (_parts.stageLabel)
                _parts.stageLabel->SetText(std::to_string(stage));
            if (_parts.progreeBarLabel)
                _parts.progreeBarLabel->SetText(text);
        });
    };
    if (!newLevel) {
        if (inside) {
            V = fraction(T0 + pass.EarnedTicketsCount, price(P + 1));
            fill(pass.EarnedTicketsCount, T0, price(P + 1));
        }
    } else {
        // Each stage passed is filled to the end in turn. With P = 1, C = 3, T0 = 2 and prices of
        // 5 and 4, stage 2 counts its missing 3 tickets from 2/5, the bar is emptied, then stage 3
        // counts 4 from 0/4. The last one is not emptied here, so it stays full if nothing is left
        // over.
        for (int s = P + 1; s <= C; ++s) {
            V = 1.0f;
            if (s == P + 1)
                fill(price(s) - T0, T0, price(s));
            else
                fill(price(s), 0, price(s));
            if (s < C)
                reset(s + 1, price(s + 1));
        }
        // Tickets left over after the last stage reached start the next one: 1 ticket at a price
        // of 4 fills 0.25. At the last index there is no next stage to show a price for.
        if (C > P && pass.CurrentTicketsCount >= 1 && C != N - 1) {
            reset(C + 1, price(C + 1));
            V = fraction(pass.CurrentTicketsCount, price(C + 1));
            fill(pass.CurrentTicketsCount, 0, price(C + 1));
        }
    }

    // Counted from the end of the counting: fill particles at 0 to 0.5, ticket particles at 0.25
    // to 1.5, stage particles at 0.5 to 1.5.
    sequence->InsertCallback(D, [this] { BattlePassTicketSetActive(_parts.pbFillParticles, true); });
    sequence->InsertCallback(D + 0.25f, [this] { BattlePassTicketSetActive(_parts.ticketsParticles, true); });
    D += 0.5f;
    sequence->InsertCallback(D, [this] { BattlePassTicketSetActive(_parts.pbStageParticles, true); });
    sequence->InsertCallback(D + 1.0f, [this] {
        BattlePassTicketSetActive(_parts.pbStageParticles, false);
        BattlePassTicketSetActive(_parts.ticketsParticles, false);
    });
    sequence->InsertCallback(D, [this] { BattlePassTicketSetActive(_parts.pbFillParticles, false); });

    // Done in a callback, not at build time, so a sequence killed before this point leaves the old
    // stage and the next one starts from there again.
    if (autoEvent || newLevel)
        sequence->AppendCallback([this] {
            if (_controller)
                _controller->_fakeLastWindowStage = _controller->CurrentStage;
        });
    sequence->Append(GetCloseSequence(0.5f));
    // Kept for OnDestroy, which kills the sequences that are still alive.
    _sequences.push_back(sequence);
    return sequence;
}

Engine::SequencePtr BattlePassTicketTransition::GetCloseSequence(float delay)
{
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    if (_parts.pbCanvasGroup)
        sequence->Insert(delay, Dbg::DOFadeDbg(_parts.pbCanvasGroup, Tag("GetCloseSequence 0"), 0.0f, 0.3f));
    // Reported when the ticket starts to leave, not when it is gone. With the delay of 0.5 used by
    // the open sequences, the bar fades from 0.5 to 0.8, the report comes at 0.8 and the flight
    // out ends at 1.8.
    sequence->InsertCallback(delay + 0.3f, [this] {
        InvokeOnTicketsStartOut(this, _controller ? _controller->Type() : BattlePassType::Invalid);
        if (_parts.ticketScaleAnimator)
            _parts.ticketScaleAnimator->Play("Out");
    });
    // Read when the sequence is built. Called from GetOpenSequence, that is before the flight in,
    // so the end and control points are relative to where the part stood then.
    const Engine::Vector3 p = GetTransform().Position();
    Engine::Path path(Engine::EPathType::CubicBezier,
        {p + Engine::Vector3{-10.0f, 3.0f, 0.0f}, p + Engine::Vector3{3.0f, -1.0f, 0.0f},
            p + Engine::Vector3{-8.0f, 1.0f, 0.0f}},
        10);
    sequence->Insert(delay + 0.3f, Dbg::DOPathDbg(&GetTransform(), Tag("GetCloseSequence 1"), std::move(path), 1.0f));
    return sequence;
}

// Follows the ticket part's fixed time line, but with a single fill and no counting of steps.
Engine::SequencePtr BattlePassBigPrizeTransition::GetOpenSequence(float delay, Engine::Vector3 targetPoint)
{
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    const float d = delay;
    InsertFlight(*sequence, d, targetPoint);
    if (_parts.pbCanvasGroup)
        sequence->Insert(d + 1.0f, Dbg::DOFadeDbg(_parts.pbCanvasGroup, Tag("GetOpenSequence 1"), 1.0f, 0.2f));
    if (_parts.pbBgRect)
        sequence->Insert(d + 1.2f, Dbg::DOSizeDeltaDbg(_parts.pbBgRect, Tag("GetOpenSequence 2"),
                                       {_pbBgSizeDeltaX, _parts.pbBgRect->SizeDelta().y}, 0.5f));
    // 30 tickets at a price of 120 fill 0.25 of the bar, and more tickets than the price still
    // give 1. Without a controller or a price above 0 the bar fills completely.
    float value = 1.0f;
    if (_controller && _controller->TicketPrices > 0)
        value = std::min(static_cast<float>(_controller->BigPrizeTicketsCount) / _controller->TicketPrices, 1.0f);
    if (_parts.pbFillRect)
        sequence->Insert(d + 1.7f, Dbg::DOSizeDeltaDbg(_parts.pbFillRect, Tag("GetOpenSequence 3"),
                                       {value * _pbFillSizeDeltaX, _parts.pbFillRect->SizeDelta().y}, 0.5f));
    sequence->InsertCallback(d + 1.7f, [this] { BattlePassTicketSetActive(_parts.pbFillParticles, true); });
    sequence->InsertCallback(d + 2.2f, [this] { BattlePassTicketSetActive(_parts.pbFillParticles, false); });
    sequence->InsertCallback(d + 1.95f, [this] { BattlePassTicketSetActive(_parts.ticketsParticles, true); });
    sequence->InsertCallback(d + 3.2f, [this] { BattlePassTicketSetActive(_parts.ticketsParticles, false); });
    sequence->Append(GetCloseSequence(0.5f));
    _sequences.push_back(sequence);
    return sequence;
}

// An empty opener is allowed: a press then takes the last branch of ShowBuyButton.
void BattlePassGoldTicketTransition::SetBuyOverlayOpener(BuyOverlayOpener opener)
{
    BattlePassGoldTicketOpener() = std::move(opener);
}

// Asks the pass the same question as the ticket part and wants the opposite answer, so the two are
// never valid for the same state of a pass.
bool BattlePassGoldTicketTransition::IsValid() const
{
    return _controller && !_controller->HasNotCollectedItems(true, false) && !_controller->IsPurchased;
}

BattlePassType BattlePassGoldTicketTransition::PassType() const
{
    return _controller ? _controller->Type() : BattlePassType::Invalid;
}

void BattlePassGoldTicketTransition::Prepare(Overlay* overlay)
{
    _overlay = overlay;
    // A part reused for another win reports again.
    _isButtonClicked = false;
    // A pass without paid art of its own leaves the layout's picture.
    if (_showActivationButton && _controller && _controller->GetPaidSprite())
        if (auto* image = _showActivationButton->GetComponent<Engine::Image>())
            image->SetSprite(_controller->GetPaidSprite());
}

Engine::SequencePtr BattlePassGoldTicketTransition::GetOpenSequence(float delay, Engine::Vector3)
{
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    if (_canvasGroup)
        sequence->Insert(delay, Dbg::DOFadeDbg(_canvasGroup, GetGameObject().Name() + "::GetCloseSequence", 0.0f, 0.5f));
    else
        sequence->AppendInterval(delay + 0.5f);
    // The sequence can end after the part is destroyed, so the token is tested before this is
    // used.
    sequence->OnComplete([this, life = LifeToken()] {
        if (BattlePassTicketAlive(life))
            TryInvokeEvent();
    });
    _sequence = sequence;
    return sequence;
}

void BattlePassGoldTicketTransition::OnDestroy()
{
    if (Engine::SequencePtr sequence = _sequence.lock())
        sequence->Kill();
    BattlePassWinTransition::OnDestroy();
}

// After a press this stays silent, and closing the buy overlay reports instead.
void BattlePassGoldTicketTransition::TryInvokeEvent()
{
    if (!_isButtonClicked)
        InvokeOnTicketsStartOut(this, PassType());
}

void BattlePassGoldTicketTransition::RegisterListeners()
{
    // Makes a repeated call harmless: without it a second registration would leave two listeners,
    // with the handle of only one.
    RemoveListeners();
    if (_showActivationButton)
        _clickHandle = _showActivationButton->OnClick().Add([this] { ShowBuyButton(); });
}

void BattlePassGoldTicketTransition::RemoveListeners()
{
    if (_showActivationButton && _clickHandle != 0)
        _showActivationButton->OnClick().Remove(_clickHandle);
    _clickHandle = 0;
}

void BattlePassGoldTicketTransition::ShowBuyButton()
{
    // First of all, so a second press cannot open the buy overlay twice.
    RemoveListeners();
    if (_overlay)
        _overlay->Hide();
    // Set before the opener runs, so a fade that ends while the buy overlay is up does not report
    // too early.
    _isButtonClicked = true;
    const BuyOverlayOpener& opener = BattlePassGoldTicketOpener();
    if (_controller && _controller->IsReadyToShow() && opener) {
        // The buy overlay may close after this part is gone, so the callback tests the life token,
        // captured beside this, before it touches the part.
        opener(*_controller, [this, life = LifeToken()] {
            if (BattlePassTicketAlive(life))
                OnCloseBattlePassBuyOverlay();
        });
        return;
    }
    // No buy overlay can open: the win overlay's hide still waits for this
    // part's tickets. That hide may build the fade only now, after the
    // press, so the fade's end reports as if the button had not been pressed.
    RegisterListeners();
    _isButtonClicked = false;
}

void BattlePassGoldTicketTransition::OnCloseBattlePassBuyOverlay()
{
    // The button works again if the part is reused, and the report held back since the press is
    // made now.
    RegisterListeners();
    InvokeOnTicketsStartOut(this, PassType());
}

} // namespace Norvellan::Game
