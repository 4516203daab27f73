/*
 * Decides whether an offer's window should open by itself and opens it after a short delay through
 * the window manager. A TryShow call checks its conditions first and calls onDone at once if one
 * fails; otherwise OpenAfterDelay starts a sequence whose callback opens the window and passes
 * onDone on as the close callback. Running delays are kept in one list, from which a sequence
 * removes itself on completion and which the kill, clear and dispose calls empty.
 */
#include "Game/UI/Presenters/SpecialOffersPresenter.h"

#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/App.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SubscriptionOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/SpecialOfferExtensions.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Norvellan::Game {

namespace {

// Null without a player or its offers controller; callers treat that like an offer that does not
// exist.
BaseSpecialOfferController* SpecialOffersPresenterOffer(BankType type)
{
    const Player* player = Player::Instance();
    return player && player->SpecialOffers ? player->SpecialOffers->GetOffer(type) : nullptr;
}

// Without a UI controller nothing is forbidden.
bool SpecialOffersPresenterForbidden()
{
    const GameUIController* ui = GameUIController::Instance();
    return ui && ui->SpecialOfferShowIsForbidden;
}

// Without an app or purchasing service the store counts as not ready, so the automatic window
// stays closed.
bool SpecialOffersPresenterStoreReady()
{
    const App* app = App::Instance();
    const Core::PurchasingService* purchasing = app ? app->PurchasingService() : nullptr;
    return purchasing && purchasing->IsInitialized();
}

using SpecialOffersPresenterOpener = void (GameWindowManager::*)(bool, std::function<void()>);

// The offer windows that open from a use-queue flag and a close callback.
const std::map<BankType, SpecialOffersPresenterOpener>& SpecialOffersPresenterOpeners()
{
    // Built on first use and shared by HasSpecialOfferWindow and OpenSpecialOfferWindow, so a type
    // entered here is known to both. RegularBpCompanion is handled apart because its opener also
    // takes the type.
    static const std::map<BankType, SpecialOffersPresenterOpener> openers = {
        {BankType::Conversion, &GameWindowManager::OpenFirstPaySpecialOfferWindow},
        {BankType::DoggyBank, &GameWindowManager::OpenDoggyBankIntervalWindow},
        {BankType::WithImage, &GameWindowManager::OpenWithImageSpecialOfferWindow},
        {BankType::SimpleOffer, &GameWindowManager::OpenSimpleSpecialOfferWindow},
        {BankType::ConversionEvent, &GameWindowManager::OpenConversionEventSpecialOfferWindow},
        {BankType::WithImageEvent, &GameWindowManager::OpenWithImageEventSpecialOfferWindow},
        {BankType::Animated, &GameWindowManager::OpenAnimatedSpecialOfferWindow},
        {BankType::NpcSkinConversion, &GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow},
        {BankType::DecorPlusNpcSkin, &GameWindowManager::OpenDecorPlusNpcSkinSpecialOfferWindow},
        {BankType::DoubleSpecialOfferWithSkin, &GameWindowManager::OpenDoubleSpecialOfferWithSkinWindow},
        {BankType::Cascade, &GameWindowManager::OpenCascadeOfferWindow},
        {BankType::KeysBeginners, &GameWindowManager::OpenKeysBeginnersOfferWindow},
        {BankType::TicketMultiplier, &GameWindowManager::OpenTicketMultiplierSpecialOfferWindow},
    };
    return openers;
}

} // namespace

// The completion callbacks hold a bare this, so pending delays must be killed before the presenter
// goes.
SpecialOffersPresenter::~SpecialOffersPresenter()
{
    KillSequenceShowAutoSpecialOffer();
}

void SpecialOffersPresenter::ClearTweenSequences()
{
    if (!_showAutoSpecialOfferTweenSequences)
        _showAutoSpecialOfferTweenSequences.emplace();
    if (!_showAutoSpecialOfferTweenSequences->empty())
        KillSequenceShowAutoSpecialOffer();
}

void SpecialOffersPresenter::KillSequenceShowAutoSpecialOffer()
{
    // Without a list no delay was ever started.
    if (!_showAutoSpecialOfferTweenSequences)
        return;
    // Killing runs no callback of the sequence, so the list is not touched while it is walked.
    for (const auto& sequence : std::exchange(*_showAutoSpecialOfferTweenSequences, {}))
        sequence->Kill(false);
}

void SpecialOffersPresenter::Dispose()
{
    KillSequenceShowAutoSpecialOffer();
}

std::size_t SpecialOffersPresenter::PendingShowCount() const
{
    return _showAutoSpecialOfferTweenSequences ? _showAutoSpecialOfferTweenSequences->size() : 0;
}

// Starts one delay and keeps it in the list until it ends. When wanted answers false at the end,
// open is not run, and so neither is the onDone it carries: the caller has gone and waits for
// nothing.
void SpecialOffersPresenter::OpenAfterDelay(std::function<void()> open, StillWanted wanted)
{
    if (!_showAutoSpecialOfferTweenSequences)
        _showAutoSpecialOfferTweenSequences.emplace();
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    // The sequence's own callback takes a plain pointer: a shared one would make the sequence hold
    // itself alive. It serves only for comparison with the list's entries.
    Engine::Sequence* raw = sequence.get();
    sequence->AppendInterval(SHOW_DELAY);
    sequence->AppendCallback([open = std::move(open), wanted = std::move(wanted)] {
        if (!wanted || wanted())
            open();
    });
    sequence->OnComplete([this, raw] {
        if (_showAutoSpecialOfferTweenSequences)
            std::erase_if(*_showAutoSpecialOfferTweenSequences,
                          [raw](const Engine::SequencePtr& pending) { return pending.get() == raw; });
    });
    // Listed before it plays, so that completion finds the entry and a kill can reach it.
    _showAutoSpecialOfferTweenSequences->push_back(sequence);
    sequence->Play();
}

bool SpecialOffersPresenter::HasSpecialOfferWindow(BankType type)
{
    return type == BankType::RegularBpCompanion || SpecialOffersPresenterOpeners().contains(type);
}

bool SpecialOffersPresenter::OpenSpecialOfferWindow(GameWindowManager& windows, BankType type, bool useQueue,
                                                    Done onClose)
{
    if (type == BankType::RegularBpCompanion) {
        windows.OpenBattlePassCompanionSpecialOfferWindow(type, useQueue, std::move(onClose));
        return true;
    }
    const auto& openers = SpecialOffersPresenterOpeners();
    const auto it = openers.find(type);
    // For an unknown type onClose is not called; the caller has to go on by itself.
    if (it == openers.end())
        return false;
    (windows.*(it->second))(useQueue, std::move(onClose));
    return true;
}

void SpecialOffersPresenter::TryShowAutoSpecialOfferWindow(BankType offerType, Done onDone, StillWanted wanted)
{
    // These checks come before the offer is touched, so a refused attempt does not mark it as
    // shown.
    if (!SpecialOffersPresenterStoreReady() || SpecialOffersPresenterForbidden()
        || !Core::InternetChecker::IsConnectionAvailable()) {
        onDone();
        return;
    }
    BaseSpecialOfferController* offer = SpecialOffersPresenterOffer(offerType);
    if (!offer) {
        onDone();
        return;
    }
    SpecialOfferExtensions::AddPlaceTag(*offer);
    const auto* doggyBank
        = offerType == BankType::DoggyBank ? dynamic_cast<DoggyBankSpecialOfferController*>(offer) : nullptr;
    // The doggy bank has a way of its own: enough coins collected and its turn in the remind
    // sequence are sufficient, and the general question is then not asked. Other types, and a
    // doggy bank that fails this, must want to show.
    const bool show = (doggyBank && doggyBank->MinCoinCountCollected() && doggyBank->IsGoingToShowInRemindSequence)
                      || offer->IsWantsToShowSpecialWindow(false);
    if (!show) {
        onDone();
        return;
    }
    // The offer is told it was shown here, before the delay begins, and also when its type turns
    // out to have no window.
    offer->TrySetShowedInRemindSequence();
    offer->OnShowSpecialWindow();
    // A type without a window, or no window manager: nothing to wait for.
    if (!HasSpecialOfferWindow(offerType) || !GameWindowManager::Instance()) {
        onDone();
        return;
    }
    // The window manager is looked up again when the delay ends, as it may have gone in those 0.25
    // s. onDone is passed as a copy, because it is still needed when the opening returns false.
    OpenAfterDelay(
        [offerType, onDone]() mutable {
            GameWindowManager* current = GameWindowManager::Instance();
            if (!current || !OpenSpecialOfferWindow(*current, offerType, true, onDone))
                onDone();
        },
        std::move(wanted));
    // Set as soon as the delay starts, not when the window opens.
    if (GameUIController* ui = GameUIController::Instance())
        ui->ShowedSomeWindowInQuillmereScene = true;
}

void SpecialOffersPresenter::TryShowSubscriptionWindow(Done onDone, StillWanted wanted)
{
    // The cast gives null both for a missing offer and for one of another class, so one check
    // covers the two.
    auto* offer
        = dynamic_cast<SubscriptionOfferController*>(SpecialOffersPresenterOffer(BankType::SubscriptionDisposable));
    if (!offer || !offer->IsWantsToShowSpecialWindow(false) || !offer->CanGetDailyReward()
        || SpecialOffersPresenterForbidden() || !GameWindowManager::Instance()) {
        onDone();
        return;
    }
    // Exactly one branch uses onDone here, so it can be moved into the window call, unlike in the
    // automatic window.
    OpenAfterDelay(
        [onDone]() mutable {
            if (GameWindowManager* windows = GameWindowManager::Instance())
                windows->OpenSubscriptionOfferWindow(true, std::move(onDone));
            else
                onDone();
        },
        std::move(wanted));
}

} // namespace Norvellan::Game
