#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/StandInOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SubscriptionOfferController.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/Presenters/SpecialOffersPresenter.h"
#include "Game/UI/Processes/QuillmereUiProcess.h"
#include "Game/UI/Processes/SpecialOffersProcess.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedRandom.h"
#include "UiProcessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SpecialOffersProcessTests {

namespace {

using namespace Norvellan;
using Game::BankType;

// A real offer held active and ready on its record, with its own item.
template <typename T>
class HeldOffer final : public T {
public:
    // The arguments go to the real controller, and the body then gives it the address of this
    // object's own item. The offer therefore has to stay where it was built, which is why the
    // helpers below create it on the heap and move only the pointer.
    template <typename... Args>
    explicit HeldOffer(Args&&... args) : T(std::forward<Args>(args)...)
    {
        item.id = 70;
        // The base depends on T, so Type() is found only through this->.
        item.type = static_cast<int>(this->Type());
        item.minCurrency = 100;
        item.maxCurrency = 1000;
        item.countDays = 7;
        this->SetCurrentMainBankItem(&item);
    }
    // These overrides ignore their argument and read the public flags on each call, so a test can
    // change an offer's state after it has been registered. What they don't override still comes
    // from the real controller.
    bool IsActive(std::int32_t) const override { return Active; }
    bool IsReadyToShow(std::int32_t) const override { return Ready; }
    bool IsShowedEver() const override { return ShowedEver; }
    // Bought, with a daily reward due: the last one was taken two days ago, or today.
    void DailyRewardDue(bool due)
    {
        this->Data()->dailyRewardCounter = 1;
        // True puts the last reward 172800 seconds back, two whole days, so no day boundary can
        // make it count as today's. False stamps the present moment.
        this->Data()->lastDailyRewardTimestamp
            = Game::BaseSpecialOfferController::TimeStamp() - (due ? 2 * 86400 : 0);
        // The purchase moves together with the reward, so even the older stamp lies two days into
        // the item's seven and the subscription is still running.
        this->Data()->beginBuyTime = this->Data()->lastDailyRewardTimestamp;
    }

    Game::BankLibItem item;
    bool Active = true;
    bool Ready = true;
    bool ShowedEver = true;
};
using HeldDoggyBank = HeldOffer<Game::DoggyBankSpecialOfferController>;
using HeldSubscription = HeldOffer<Game::SubscriptionOfferController>;

// Google Test builds a new fixture for each test, so offers and counters start afresh there. Cases
// looped over inside one test share the same world and see what earlier cases left behind.
class SpecialOffersProcessTest : public TestSupport::UiProcessWorld {
protected:
    Game::SpecialOffersController& Offers() { return *player->SpecialOffers; }
    // A ready offer of that type, active in that order.
    Game::StandInSpecialOfferController& AddOffer(BankType type, bool ready = true)
    {
        auto offer = std::make_unique<Game::StandInSpecialOfferController>(type);
        // The reference is taken before the move, because the local pointer is empty afterwards.
        // It is good for as long as the registered offer lives, so don't use it once another offer
        // or null has been set for the type.
        auto& made = *offer;
        made.Active = true;
        made.Ready = ready;
        made.ShowedEver = true;
        // The flags are set before this call, so the offer is already active and ready when the
        // controller receives it.
        Offers().SetOffer(type, std::move(offer), true);
        return made;
    }
    Game::SpecialOfferData::SpecialOfferItem& Record(BankType type)
    {
        return player->GetData()->specialOfferData.GetOffer(type);
    }
    // The doggy bank holding 100 to 1000 coins, empty.
    HeldDoggyBank& AddDoggyBank(bool ready = true)
    {
        // The controller works on the player's own record rather than a private one. Coins written
        // through Record() reach it, and what the record holds outlives this controller when a
        // second call puts a new one in its place.
        auto offer = std::make_unique<HeldDoggyBank>(BankType::DoggyBank, &Record(BankType::DoggyBank));
        auto& made = *offer;
        made.Ready = ready;
        Offers().SetOffer(BankType::DoggyBank, std::move(offer), true);
        return made;
    }
    // A subscription of seven days bought today.
    HeldSubscription& AddSubscription()
    {
        auto offer = std::make_unique<HeldSubscription>(&Record(BankType::SubscriptionDisposable));
        auto& made = *offer;
        // Stamps purchase and last reward with the present time, so no daily reward is due until a
        // test asks for one.
        made.DailyRewardDue(false);
        Offers().SetOffer(BankType::SubscriptionDisposable, std::move(offer), true);
        return made;
    }
    // Offers that have shown in this session: their automatic steps skip,
    // only a reminder can bring them back.
    void ShownThisSession()
    {
        // Walks the types active at this moment, so offers have to be added before the call; one
        // added later still counts as not shown.
        for (const BankType type : Offers().activeOfferTypes())
            Offers().GetOffer(type)->OnShowSpecialWindow();
    }
    Run Chain()
    {
        // A flag left set by an earlier chain would hold the reminder back, so each chain starts
        // with it cleared. A test that needs it set has to start the process itself.
        ui->ShowedSomeWindowInQuillmereScene = false;
        return Start(std::make_unique<Game::SpecialOffersProcess>(ui->SpecialOffersPresenter()));
    }
    // Time for the pending delay, then the window's OK.
    void OpenAndClose()
    {
        // One frame of 0.3 seconds is enough to pass the 0.25 second delay. The answer has to come
        // after it, since there is no window to close before.
        Frames(1, 0.3f);
        AnswerNext();
    }
    void Reminder(int showCountInSession, int howOftenToShow, int stateTransitionType = 0)
    {
        // Builds the settings as JSON text. Reminder(1, 0) gives
        // {"randomSpecialOfferReminder":{"showCountInSession":1,"howOftenToShow":0,"stateTransitionType":0}}.
        LoadControl(R"({"randomSpecialOfferReminder":{"showCountInSession":)" + std::to_string(showCountInSession)
                    + R"(,"howOftenToShow":)" + std::to_string(howOftenToShow) + R"(,"stateTransitionType":)"
                    + std::to_string(stateTransitionType) + "}}");
    }

    // Tests preset its ints to decide which offer a reminder picks, and read the recorded bounds
    // and number of draws to see among how many it chose, or whether it drew at all.
    TestSupport::ScriptedRandom random;
};

TEST_F(SpecialOffersProcessTest, NothingDueEndsAtOnceWithNoWindow)
{
    // Reminders are allowed here, so it is the unready offer that leaves the chain with nothing to
    // open.
    Reminder(1, 0);
    AddOffer(BankType::SimpleOffer, false);
    const Run run = Chain();
    // Checked before any frame has run: a chain with nothing to show completes within its start.
    // The half second that follows shows that no delayed window was left behind.
    EXPECT_TRUE(run.Done());
    Frames(1, 0.5f);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(ui->ShowedSomeWindowInQuillmereScene);
    EXPECT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 0u);
}

TEST_F(SpecialOffersProcessTest, OffersOpenInTheirOrderEachAQuarterSecondAfterItsStep)
{
    // The bank types in the chain's order; added in reverse: the chain decides.
    std::vector<BankType> order;
    // The order isn't numeric, since 27 comes before 24, so sorting the types by value would fail
    // this test.
    for (const int type : {11, 12, 6, 7, 9, 10, 13, 16, 17, 21, 22, 27, 24, 28})
        order.push_back(static_cast<BankType>(type));
    // The doggy bank goes in with its real controller and no coins. Below its minimum it still
    // asks for its window once, so it takes its place in the chain.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it == BankType::DoggyBank)
            AddDoggyBank();
        else
            AddOffer(*it);
    const Run run = Chain();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The two frames stand on either side of the delay: 0.2 seconds is too short and 0.3 in
        // total is enough, so the count goes from i to i + 1 between them.
        Frames(1, 0.2f);
        EXPECT_EQ(requests.size(), i) << "before the delay of offer " << i;
        Frames(1, 0.1f);
        ASSERT_EQ(requests.size(), i + 1) << "after the delay of offer " << i;
        EXPECT_TRUE(windows->Opened().back().useQueue);
        EXPECT_TRUE(Offers().GetOffer(order[i])->SpecialWindowWasShownInCurrentSession());
        EXPECT_FALSE(run.Done());
        // Closing the window moves the chain to its next step, whose delay starts from here.
        // Without the answer the next round would find no new request.
        AnswerNext();
    }
    std::vector<std::string> titles;
    for (const auto& request : windows->Opened())
        titles.push_back(request.title);
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Event offer", "Event picture offer", "First purchase offer", "Doggy bank", "Picture offer",
                          "Coin offer", "Star offer", "Outfit offer", "Decor and outfit offer", "Double offer",
                          "Cascade offer", "Keys offer", "Battle pass offer", "Ticket multiplier"}));
    // Index 12 is the thirteenth offer, type 24 in the order above, and the window receives that
    // number as text.
    EXPECT_EQ(windows->Opened()[12].texts.at("bankType"), "24");
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);
    // A window was shown, so no reminder follows.
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(random.draws, 0);
}

TEST_F(SpecialOffersProcessTest, NoOfferOpensWithoutStoreNetworkOrPermission)
{
    struct Case {
        const char* name;
        // Spoils the condition with true, mends it with false.
        std::function<void(bool)> spoil;
    };
    const std::vector<Case> cases = {
        {"store not ready", [this](bool spoil) { storeState->initialized = !spoil; }},
        {"offline", [this](bool spoil) { online.online = !spoil; }},
        {"forbidden", [this](bool spoil) { ui->SpecialOfferShowIsForbidden = spoil; }},
    };
    // The offer is active and ready, so in each case the spoiled condition is the one thing that
    // can stop it.
    AddOffer(BankType::SimpleOffer);
    for (const Case& c : cases) {
        c.spoil(true);
        bool done = false;
        ui->SpecialOffersPresenter().TryShowAutoSpecialOfferWindow(BankType::SimpleOffer, [&] { done = true; });
        Frames(1, 0.5f);
        // The callback runs although no window opened. A chain waits for it before its next step,
        // so a refusal without the call would leave the chain hanging.
        EXPECT_TRUE(done) << c.name;
        EXPECT_TRUE(requests.empty()) << c.name;
        EXPECT_FALSE(Offers().GetOffer(BankType::SimpleOffer)->SpecialWindowWasShownInCurrentSession()) << c.name;
        // Mended before the next round, so that each case tests a single condition.
        c.spoil(false);
    }
}

TEST_F(SpecialOffersProcessTest, AfterDisposeNoPendingOfferOpens)
{
    AddOffer(BankType::Cascade);
    bool done = false;
    ui->SpecialOffersPresenter().TryShowAutoSpecialOfferWindow(BankType::Cascade, [&] { done = true; });
    EXPECT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 1u);
    ui->SpecialOffersPresenter().Dispose();
    Frames(1, 1.0f);
    EXPECT_TRUE(requests.empty());
    // Unlike a refused offer, a disposed one drops its callback along with the pending window.
    EXPECT_FALSE(done);
    EXPECT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 0u);
}

TEST_F(SpecialOffersProcessTest, AChainKilledWhileAnOfferWaitsForItsDelayOpensNoWindow)
{
    // The window manager kills a chain (a level starts) and keeps it until the next one.
    Reminder(1, 0);
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<Run()> start;
    };
    // The cases build on each other and can't be reordered: the reminder case adds no offer of its
    // own but marks the first case's Cascade as shown, which leaves the reminder as its only way
    // back.
    const std::vector<Case> cases = {
        {"automatic offer", [this] { AddOffer(BankType::Cascade); }, [this] { return Chain(); }},
        {"reminder", [this] { ShownThisSession(); }, [this] { return Chain(); }},
        {"subscription", [this] { AddSubscription().DailyRewardDue(true); },
         [this] { return Start(std::make_unique<Game::QuillmereUiProcess>()); }},
    };
    for (const Case& c : cases) {
        c.prepare();
        const std::size_t before = requests.size();
        Run run = c.start();
        // Makes sure that the chain really is waiting out a delay; otherwise the kill below would
        // prove nothing.
        ASSERT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 1u) << c.name;
        run.process->KillIfIncomplete();
        // The run is still in scope here, so the process object is alive when the delay would have
        // ended. It is the kill that cancels the window, not the object's destruction.
        Frames(1, 0.5f);
        EXPECT_TRUE(RequestsFrom(before).empty()) << c.name;
        EXPECT_FALSE(run.Done()) << c.name;
        EXPECT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 0u) << c.name;
    }
}

TEST_F(SpecialOffersProcessTest, ReminderDrawsOnlyOffersNotYetShownInTheCycle)
{
    Reminder(1, 0);
    AddOffer(BankType::SimpleOffer);
    AddOffer(BankType::Cascade);
    ShownThisSession();
    // The first draw takes index 1 of the two candidates, the Cascade offer. The second takes
    // index 0 of the one that is left. The upper bound is exclusive, so the recorded bounds go
    // from 0, 2 to 0, 1.
    random.ints = {1, 0};
    Run first = Chain();
    OpenAndClose();
    EXPECT_TRUE(first.Done());
    ASSERT_EQ(RequestsFrom(0), (std::vector<std::string>{"CascadeOfferWindow"}));
    EXPECT_EQ(random.intBounds.back(), (std::pair<int, int>{0, 2}));
    EXPECT_TRUE(Offers().GetOffer(BankType::Cascade)->ShowedInRemindSequence);
    // Once the window has closed, the offer is marked as shown in the cycle and no longer as about
    // to show, which keeps it out of the next draw.
    EXPECT_FALSE(Offers().GetOffer(BankType::Cascade)->IsGoingToShowInRemindSequence);
    EXPECT_EQ(Offers().GetOffer(BankType::Cascade)->PlaceForLogging, "auto");

    // Only the simple offer is left in the cycle.
    Run second = Chain();
    OpenAndClose();
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(RequestsFrom(1), (std::vector<std::string>{"SimpleSpecialOfferWindow"}));
    EXPECT_EQ(random.intBounds.back(), (std::pair<int, int>{0, 1}));

    // The cycle is over and one was allowed in the session.
    Run third = Chain();
    Frames(1, 0.5f);
    EXPECT_TRUE(third.Done());
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(Offers().RemindSequenceShowCounter, 1);
}

TEST_F(SpecialOffersProcessTest, AFinishedCycleStartsOverInTheSameStepWhileTheSessionAllowsMore)
{
    Reminder(2, 0);
    AddOffer(BankType::SimpleOffer);
    ShownThisSession();
    Run first = Chain();
    OpenAndClose();
    Run second = Chain();
    OpenAndClose();
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(requests, (std::vector<std::string>{"SimpleSpecialOfferWindow", "SimpleSpecialOfferWindow"}));
    // Two windows have opened but the counter stands at one, so it counts cycles and not windows.
    // With a single offer each window uses up a cycle, and the third chain finds both allowed
    // cycles spent.
    EXPECT_EQ(Offers().RemindSequenceShowCounter, 1);
    Run third = Chain();
    EXPECT_TRUE(third.Done());
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(SpecialOffersProcessTest, HowOftenToShowCountsChainsAcrossTheSession)
{
    // Ten cycles are far more than four chains can use, so only the gap of one skipped chain
    // between reminders shapes the result.
    Reminder(10, 1);
    AddOffer(BankType::SimpleOffer);
    ShownThisSession();
    // Each chain is a new process; the count lives on in the offers controller.
    std::vector<bool> reminded;
    for (int chain = 0; chain < 4; ++chain) {
        const std::size_t before = requests.size();
        Run run = Chain();
        Frames(1, 0.3f);
        reminded.push_back(requests.size() > before);
        // An open window keeps its chain from completing, so it has to be answered before the
        // check below. A skipped chain has nothing to answer.
        if (requests.size() > before)
            AnswerNext();
        EXPECT_TRUE(run.Done()) << chain;
    }
    EXPECT_EQ(reminded, (std::vector<bool>{false, true, false, true}));
}

TEST_F(SpecialOffersProcessTest, TheDoggyBankRemindsOnlyWithItsCoinsCollected)
{
    Reminder(1, 0);
    // Not ready, so the automatic step passes it over, and without coins the reminder does too.
    // The 100 coins set further down are exactly the item's minimum, which is already enough.
    AddDoggyBank(false);
    Run run = Chain();
    EXPECT_TRUE(run.Done());
    EXPECT_TRUE(requests.empty());
    // Not ready to show, but its coins are in: it counts as a candidate.
    Record(BankType::DoggyBank).coinsInDoggyBank = 100;
    Run again = Chain();
    Frames(1, 0.3f);
    // Later: its OK would now buy the coins.
    answers[answered++](Game::GameWindowManager::CHOICE_CANCEL);
    EXPECT_TRUE(again.Done());
    EXPECT_EQ(requests, (std::vector<std::string>{"DoggyBankIntervalWindow"}));
}

TEST_F(SpecialOffersProcessTest, AReminderOfATypeWithoutAWindowMarksItShownAndOpensNothing)
{
    Reminder(1, 0);
    auto& subscription = AddSubscription();
    // The subscription is the only active offer, so the reminder has to pick it. Marking it shown
    // although nothing opens takes it out of the cycle, and later draws don't land on it again.
    Run run = Chain();
    EXPECT_TRUE(run.Done());
    Frames(1, 0.5f);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(subscription.SpecialWindowWasShownInCurrentSession());
    EXPECT_TRUE(subscription.ShowedInRemindSequence);
    EXPECT_FALSE(ui->ShowedSomeWindowInQuillmereScene);
}

TEST_F(SpecialOffersProcessTest, TheReminderWaitsForAChainWithNoOtherWindowAndItsTransition)
{
    // Type 4 is outside the handled transitions: the chain logs one error and ends without a
    // reminder. The capture lives in its own block, so it covers this chain alone.
    Reminder(1, 0, 4);
    AddOffer(BankType::SimpleOffer);
    ShownThisSession();
    {
        TestSupport::LogCapture log;
        Run run = Chain();
        EXPECT_TRUE(run.Done());
        EXPECT_EQ(log.Count(Engine::LogType::Error, "Unexpected State Transition"), 1);
    }
    // Transitions 1 to 3 need a last scene state; this root has none.
    for (const int type : {1, 2, 3}) {
        Reminder(1, 0, type);
        EXPECT_TRUE(Chain().Done()) << type;
    }
    Reminder(1, 0, 0);
    // Started by hand, because Chain() would clear the flag this step is about.
    ui->ShowedSomeWindowInQuillmereScene = true;
    Run shown = Start(std::make_unique<Game::SpecialOffersProcess>(ui->SpecialOffersPresenter()));
    EXPECT_TRUE(shown.Done());
    Frames(1, 0.5f);
    EXPECT_TRUE(requests.empty());
    // All five chains above were held back, and none of them moved the counter.
    EXPECT_EQ(Offers().StateTransitionCounter, 0);
}

TEST_F(SpecialOffersProcessTest, TheSubscriptionWindowOpensForADailyRewardWithoutMarkingTheChain)
{
    auto& subscription = AddSubscription();
    struct Case {
        const char* name;
        bool ready;
        bool daily;
        bool forbidden;
        bool opens;
    };
    // The case that opens has to stay last: the cases share one list of requests, and the others
    // expect it to be empty.
    const std::vector<Case> cases = {
        {"not ready", false, true, false, false},
        {"no daily reward", true, false, false, false},
        {"forbidden", true, true, true, false},
        {"due", true, true, false, true},
    };
    for (const Case& c : cases) {
        subscription.Ready = c.ready;
        subscription.DailyRewardDue(c.daily);
        ui->SpecialOfferShowIsForbidden = c.forbidden;
        ui->ShowedSomeWindowInQuillmereScene = false;
        bool done = false;
        ui->SpecialOffersPresenter().TryShowSubscriptionWindow([&] { done = true; });
        // When nothing will open, the callback has already run by the time the call returns. When
        // the window is due, it waits until the window has been closed.
        EXPECT_EQ(done, !c.opens) << c.name;
        Frames(1, 0.2f);
        EXPECT_TRUE(requests.empty()) << c.name;
        Frames(1, 0.1f);
        EXPECT_EQ(requests.size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens) {
            AnswerNext();
            EXPECT_TRUE(done);
            EXPECT_EQ(requests.back(), "SubscriptionOfferWindow");
        }
        EXPECT_FALSE(ui->ShowedSomeWindowInQuillmereScene) << c.name;
        // Neither mark is set even after the window has opened, so the daily reward uses up
        // neither the chain's chance of a reminder nor the offer's own showing in this session.
        EXPECT_FALSE(subscription.SpecialWindowWasShownInCurrentSession()) << c.name;
    }
}

TEST_F(SpecialOffersProcessTest, TheDoggyBankWantsItsWindowOnceBelowItsMinimumOncePerRunAboveAndOnceMoreFull)
{
    struct Step {
        const char* what;
        int coins;
        bool newRun;
        bool wantsAuto;
        bool wantsRemind;
    };
    // Each step starts from what the earlier ones left in the record and the controller, so the
    // order is part of the test. Having been shown below the minimum lasts into a new run, being
    // shown at the minimum holds for that run only, and reaching the full 1000 earns one more
    // showing, by reminder alone.
    const std::vector<Step> steps = {
        {"below the minimum", 50, false, true, true},
        {"below, shown in this activation", 50, false, false, false},
        {"below, in a new run", 50, true, false, false},
        {"at the minimum, in a new run", 100, true, true, true},
        {"at the minimum, shown in this run", 100, false, false, false},
        {"full, shown in this run", 1000, false, false, true},
        {"full, shown full", 1000, false, false, false},
    };
    HeldDoggyBank* doggyBank = &AddDoggyBank();
    for (const Step& step : steps) {
        // A new run is played by a fresh controller over the same record: what the old one kept in
        // itself is gone, what it saved remains. The pointer has to be taken again, as the old
        // offer has been replaced.
        if (step.newRun)
            doggyBank = &AddDoggyBank();
        Record(BankType::DoggyBank).coinsInDoggyBank = step.coins;
        EXPECT_EQ(doggyBank->IsWantsToShowSpecialWindow(false), step.wantsAuto) << step.what;
        EXPECT_EQ(doggyBank->IsWantsToShowSpecialWindow(true), step.wantsRemind) << step.what;
        // The showing is reported only after both questions were asked, so the answer for the
        // reminder isn't changed by the automatic one.
        if (step.wantsAuto || step.wantsRemind)
            doggyBank->OnShowSpecialWindow();
    }
}

// An offer's button that comes onto the idle location's right panel opens its
// offer by itself, once; not while a window is up, in a level, or while the
// HUD goes down for a restart.
TEST_F(SpecialOffersProcessTest, AnOfferButtonArrivingOnTheIdleLocationOpensItsOfferOnce)
{
    Game::LocationScene location(1);
    Game::SceneController::ActivateScene(&location);
    ui->SwitchToLocation();
    Settle();
    ASSERT_NE(ui->ShowQuillmereUIParallelProcess(), nullptr);
    // The location's first chain has to be over before an offer is added. Otherwise that chain
    // could open the window, and the test would say nothing about the arriving button.
    ASSERT_EQ(ui->ShowQuillmereUIParallelProcess()->CurrentState(), Core::Process::State::Complete);
    ASSERT_TRUE(requests.empty());
    // Reads the live list through the fixture, so each call also sees the requests made since the
    // last one.
    auto count = [this](const std::string& window) { return std::count(requests.begin(), requests.end(), window); };

    AddOffer(BankType::Cascade);
    Settle();
    ASSERT_EQ(requests, (std::vector<std::string>{"CascadeOfferWindow"}));
    EXPECT_TRUE(windows->Opened().back().useQueue);
    EXPECT_TRUE(ui->ShowedSomeWindowInQuillmereScene);

    // Arriving under that open window: the location's own chain offers it
    // once the window has closed.
    AddOffer(BankType::SimpleOffer);
    Settle();
    EXPECT_EQ(count("SimpleSpecialOfferWindow"), 0);
    AnswerNext();
    Settle();
    EXPECT_EQ(count("SimpleSpecialOfferWindow"), 1);
    AnswerNext();
    Settle();

    // An offer that has shown in this session does not again.
    AddOffer(BankType::KeysBeginners).OnShowSpecialWindow();
    // The offer was marked as shown before any frame ran, so the button arrives with the mark
    // already in place. No chain is started for it either.
    Settle();
    EXPECT_EQ(count("KeysBeginnersOfferWindow"), 0);
    EXPECT_FALSE(windows->HasWindowsChain);
    // Nor is the subscription, whose window waits for its daily reward, marked shown by its button.
    const HeldSubscription& subscription = AddSubscription();
    Settle();
    EXPECT_FALSE(subscription.SpecialWindowWasShownInCurrentSession());
    EXPECT_EQ(requests.size(), 2u);

    struct Case {
        const char* name;
        BankType type;
        const char* window;
        // Leaves the idle location once the chain's delay is running.
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"a level", BankType::WithImage, "WithImageSpecialOfferWindow", [this] { ui->SwitchToLevel(false); }},
        {"a restart", BankType::Animated, "AnimatedSpecialOfferWindow", [this] { ui->SwitchToEmpty(); }},
    };
    for (const Case& c : cases) {
        // The previous case ended away from the location, so each one goes back and settles to
        // idle first.
        ui->SwitchToLocation();
        Settle();
        AddOffer(c.type);
        // Three frames let the button arrive and the chain begin its delay without running it out;
        // the pending count confirms it.
        Frames(3);
        EXPECT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 1u) << c.name;
        c.leave();
        Settle();
        EXPECT_EQ(count(c.window), 0) << c.name;
        EXPECT_EQ(ui->SpecialOffersPresenter().PendingShowCount(), 0u) << c.name;
        // Away from the location a button arriving asks nothing.
        Offers().SetOffer(c.type, nullptr);
        // The offer was taken out just before, so this is a new arrival and not a repeat of one
        // already there.
        AddOffer(c.type);
        Settle();
        EXPECT_EQ(count(c.window), 0) << c.name;
        EXPECT_FALSE(windows->HasWindowsChain) << c.name;
        // An active offer that hasn't been shown would be opened by the location's own chain when
        // the next case goes back, so it is removed first.
        Offers().SetOffer(c.type, nullptr);
    }
    // The scene controller was given the address of a local object, so it has to let go of the
    // scene before the test returns.
    Game::SceneController::DeactivateScene(&location);
}

} // namespace

} // namespace SpecialOffersProcessTests
