/*
 * Queues one automatic-window step for each offer type, then a closing step that may draw one more
 * offer as a reminder. The windows are opened by the presenter, which receives the step's onDone
 * and a StillRunning() value. The closing step passes a row of gates, from the last scene
 * transition to two counters, and ends at once when one of them refuses. Counters and per-offer
 * marks live in the player's offers controller, so they carry over from one process object to the
 * next.
 */
#include "Game/UI/Processes/SpecialOffersProcess.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/Random.h"
#include "Game/App.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/BaseAppState.h"
#include "Game/States/HardcoreEventSceneTransitionAppState.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/States/ShowroomEventSceneTransitionAppState.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Presenters/SpecialOffersPresenter.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// Returns a copy, or a default-built reminder when the library, the client or its reminder section
// is absent, so callers need no null checks.
ControlClient::RandomSpecialOfferReminder SpecialOffersProcessReminder()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->randomSpecialOfferReminder ? *client->randomSpecialOfferReminder
                                                        : ControlClient::RandomSpecialOfferReminder{};
}

// The doggy bank may remind whenever its coins reach the minimum.
bool SpecialOffersProcessDoggyBankCollected(BankType type, const BaseSpecialOfferController& offer)
{
    // The pointer form of dynamic_cast gives null for another offer class instead of throwing, so
    // a mismatched offer just yields false.
    const auto* doggyBank = dynamic_cast<const DoggyBankSpecialOfferController*>(&offer);
    return type == BankType::DoggyBank && doggyBank && doggyBank->MinCoinCountCollected();
}

// Keeps the order of activeOfferTypes and drops types without an offer object, so a type returned
// here can be passed to GetOffer again without a null check. With skipShown false, offers already
// marked as shown are let in too.
std::vector<BankType> SpecialOffersProcessCandidates(const SpecialOffersController& offers, bool skipShown)
{
    std::vector<BankType> candidates;
    for (const BankType type : offers.activeOfferTypes()) {
        const BaseSpecialOfferController* offer = offers.GetOffer(type);
        if (!offer || (skipShown && offer->ShowedInRemindSequence))
            continue;
        if (offer->IsWantsToShowSpecialWindow(true) || SpecialOffersProcessDoggyBankCollected(type, *offer))
            candidates.push_back(type);
    }
    return candidates;
}

} // namespace

// The order of this list is the order in which the windows get their turn.
SpecialOffersProcess::SpecialOffersProcess(SpecialOffersPresenter& presenter)
    : SerialProcess(false, {}), _offerTypes{BankType::ConversionEvent,
                                            BankType::WithImageEvent,
                                            BankType::Conversion,
                                            BankType::DoggyBank,
                                            BankType::WithImage,
                                            BankType::SimpleOffer,
                                            BankType::Animated,
                                            BankType::NpcSkinConversion,
                                            BankType::DecorPlusNpcSkin,
                                            BankType::DoubleSpecialOfferWithSkin,
                                            BankType::Cascade,
                                            BankType::KeysBeginners,
                                            BankType::RegularBpCompanion,
                                            BankType::TicketMultiplier}
{
    // The type is captured by value because the loop variable is gone when the step runs.
    // StillRunning() is likewise called inside the step, not while the chain is being built.
    for (const BankType type : _offerTypes)
        AddAsyncAction([this, &presenter, type](DoneCallback onDone) {
            presenter.TryShowAutoSpecialOfferWindow(type, std::move(onDone), StillRunning());
        });
    // Added last, so its check for an already shown window comes after the offer steps have had
    // their turn.
    AddAsyncAction(
        [this, &presenter](DoneCallback onDone) { TryShowSpecialOfferToRemind(presenter, std::move(onDone)); });
}

bool SpecialOffersProcess::TransitionTypeMatches()
{
    const ControlClient::RandomSpecialOfferReminder reminder = SpecialOffersProcessReminder();
    App* app = App::Instance();
    const BaseAppState* last = app && app->HasStateMachine() ? app->StateMachine().LastActiveSceneState() : nullptr;
    const std::string lastType = last ? last->Type : std::string();
    const Player* player = Player::Instance();
    const bool failed = player && player->FailedLastLevelInSession();
    // For example, type 2 lets a reminder through only after a match-3 transition with the last
    // level failed, while type 1 needs the same transition without that failure. An unknown number
    // is logged and blocks the reminder.
    switch (reminder.stateTransitionType) {
    case 0:
        return true;
    case 1:
        return lastType == Match3SceneTransitionAppState::TYPE && !failed;
    case 2:
        return lastType == Match3SceneTransitionAppState::TYPE && failed;
    case 3:
        return lastType == ShowroomEventSceneTransitionAppState::TYPE
               || lastType == HardcoreEventSceneTransitionAppState::TYPE;
    default:
        Core::Debug::LogError("Unexpected State Transition");
        return false;
    }
}

// Each early exit calls onDone itself, since the chain waits for it; the last path hands it to the
// presenter instead.
void SpecialOffersProcess::TryShowSpecialOfferToRemind(SpecialOffersPresenter& presenter, DoneCallback onDone)
{
    const GameUIController* ui = GameUIController::Instance();
    const Player* player = Player::Instance();
    SpecialOffersController* offers = player ? player->SpecialOffers.get() : nullptr;
    // These exits come before the counter is touched, so a chain refused here does not count
    // towards howOftenToShow. An absent UI controller does not refuse.
    if (!offers || (ui && ui->ShowedSomeWindowInQuillmereScene) || !TransitionTypeMatches()) {
        onDone();
        return;
    }
    const ControlClient::RandomSpecialOfferReminder reminder = SpecialOffersProcessReminder();
    // With howOftenToShow 2 and the counter at 0, two chains raise it to 1 and 2 and end; the
    // third finds it equal and goes on.
    if (offers->StateTransitionCounter != reminder.howOftenToShow) {
        ++offers->StateTransitionCounter;
        onDone();
        return;
    }
    // Reset before the remaining checks, so the count starts over even if no reminder comes of
    // this chain.
    offers->StateTransitionCounter = 0;
    if (offers->RemindSequenceShowCounter >= reminder.showCountInSession) {
        onDone();
        return;
    }
    const std::vector<BankType> active = offers->activeOfferTypes();
    if (active.empty()) {
        onDone();
        return;
    }
    // A lone doggy bank below its minimum ends here, before an empty candidate list could be
    // counted as a finished cycle.
    if (active.size() == 1 && active.front() == BankType::DoggyBank) {
        const BaseSpecialOfferController* doggyBank = offers->GetOffer(BankType::DoggyBank);
        if (!doggyBank || !SpecialOffersProcessDoggyBankCollected(BankType::DoggyBank, *doggyBank)) {
            onDone();
            return;
        }
    }
    std::vector<BankType> candidates = SpecialOffersProcessCandidates(*offers, true);
    if (candidates.empty()) {
        // The cycle is over: every candidate has reminded once.
        ++offers->RemindSequenceShowCounter;
        // With showCountInSession 2, the first finished cycle raises the counter to 1 and a new
        // one starts; the second raises it to 2 and reminders stop.
        if (offers->RemindSequenceShowCounter >= reminder.showCountInSession) {
            onDone();
            return;
        }
        // Clearing the marks matters for later chains, which skip marked offers again; the call
        // below ignores them.
        for (const BankType type : active)
            if (BaseSpecialOfferController* offer = offers->GetOffer(type))
                offer->ShowedInRemindSequence = false;
        candidates = SpecialOffersProcessCandidates(*offers, false);
        if (candidates.empty()) {
            onDone();
            return;
        }
    }
    const BankType drawn = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
    // Marked before the presenter is called, so the mark is in place while the window is being
    // tried.
    offers->GetOffer(drawn)->IsGoingToShowInRemindSequence = true;
    presenter.TryShowAutoSpecialOfferWindow(drawn, std::move(onDone), StillRunning());
}

} // namespace Norvellan::Game
