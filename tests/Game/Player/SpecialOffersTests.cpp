#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Purchasing/ScriptedPurchaseStore.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/MultiPartOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SingleItemOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SubscriptionOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/SpecialOfferControllerFactory.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerMatch3Link.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/OfferWindowsStandIn.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/AppLogCount.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/LogCapture.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedLocale.h"

#include "../UI/Processes/UiProcessWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace SpecialOffersTests {

namespace {

using namespace Norvellan;
using Game::BankType;
using Game::BaseSpecialOfferController;
using ECheckMode = BaseSpecialOfferController::ECheckMode;
using CounterType = Game::SpecialOfferData::SpecialOfferItem::CounterType;

// A content package the test settles: ready, failing or still loading.
class OfferPackage final : public TestSupport::EmptyAssetFactory {
public:
    // Pending leaves the callbacks queued until a test calls Settle; in the other two states the
    // matching handler runs its callback at once.
    enum class EState { Ready, Pending, Failing };

    OfferPackage(std::string title, EState state) : _state(state) { _name = std::move(title); }
    bool BundleIsReady() const override { return _state == EState::Ready; }
    bool BundleIsError() const override { return _state == EState::Failing; }
    // A callback for a package already ready runs inside this call, so the caller must be prepared
    // for that. Otherwise it waits for Settle. The error handler below works the same way for a
    // failed package.
    void HandleOnBundleReady(std::function<void()> onReady) override
    {
        if (BundleIsReady())
            onReady();
        else
            _onReady.push_back(std::move(onReady));
    }
    void HandleOnBundleError(std::function<void()> onError) override
    {
        if (BundleIsError())
            onError();
        else
            _onError.push_back(std::move(onError));
    }
    void PreloadAllAtlases(std::function<void()> onDone) override { onDone(); }
    void Settle(EState state)
    {
        // The state changes before any callback runs, so a callback that asks BundleIsReady sees
        // the new answer. Both queues are moved out first: a callback may register again without
        // touching the list being walked, and callbacks for the outcome that did not happen are
        // dropped.
        _state = state;
        auto ready = std::move(_onReady);
        auto failed = std::move(_onError);
        if (state == EState::Ready)
            for (auto& call : ready)
                call();
        if (state == EState::Failing)
            for (auto& call : failed)
                call();
    }

private:
    EState _state;
    std::vector<std::function<void()>> _onReady;
    std::vector<std::function<void()>> _onError;
};

// The game's windows with every question answered OK, as a player buying would.
class WindowsAnsweringOk : public Game::GameWindowManager {
public:
    WindowsAnsweringOk()
    {
        // The answer is given inside the opening call. When an Open method returns, a buy button
        // has therefore already been pressed and the store may hold the purchase.
        SetResponder([](const WindowRequest&, const Answer& reply) { reply(CHOICE_OK); });
    }
};

// Clocks, connection, scene and packages of the offers under the test's hand.
class SpecialOffersTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        // Start sets up the player's own offers too. They are cleared so that the manager a test
        // begins is the one that activates offers and reports misses.
        player->SpecialOffers->Clear();
        auto& env = BaseSpecialOfferController::Env();
        // The hooks read the fixture's fields at each call, so a test moves time or drops the
        // connection by assigning a field, with nothing to reinstall.
        env.serverSeconds = [this] { return server; };
        // A stamp of 0 means that it follows the server's clock. Tests set it when the two must
        // differ, as in a start before the server time is known, and put it back to 0 afterwards.
        env.timeStamp = [this] { return stamp ? stamp : server; };
        env.deviceSeconds = [this] { return device; };
        env.connection = [this] { return online; };
        env.locationCurrent = [this] { return onLocation; };
        env.sceneDecorExists = [this] { return onLocation; };
        // Every request is noted first. A title in `missing` gets no factory at all, another gets
        // one package object that is kept by title, so later requests see the same loading state.
        // The `pending` set matters just at the first request, when the object is made; after that
        // Settle changes the state.
        env.assets = [this](const Core::BundleLibItem& bundle, bool) -> std::shared_ptr<Core::IAssetFactory> {
            requested.push_back(bundle.title);
            if (missing.contains(bundle.title))
                return nullptr;
            auto& package = packages[bundle.title];
            if (!package)
                package = std::make_shared<OfferPackage>(bundle.title, pending.contains(bundle.title)
                                                                           ? OfferPackage::EState::Pending
                                                                           : OfferPackage::EState::Ready);
            return package;
        };
        // Collects the reports of offers that ended unbought as pairs of offer type and bank id;
        // {13, 2} is item 2 of the animated offer.
        TestSupport::AnalyticsRecorder::Install([this](Core::EventData& event) {
            if (const auto* activity = dynamic_cast<const Game::OfferActivityMetaData*>(&event))
                misses.push_back({activity->bank_id_type, activity->bank_id});
        });
    }
    void TearDown() override
    {
        // The test's manager goes first, while the hooks it may call still exist. The hooks and
        // the recorder capture this fixture, so they are reset before it is gone.
        offers.reset();
        BaseSpecialOfferController::Env() = {};
        Game::GameAnalyticsController::Reset();
        PlayerWorld::TearDown();
    }

    void Load(const std::string& text)
    {
        // The parsed document replaces the previous one and each catalogue is filled again. Item
        // pointers taken before a Load must not be used after it; fetch them anew from the
        // BankLibrary.
        _document = Game::LibrariesData::FromJson(text);
        for (const auto& library : Game::LibraryList::Instance().Items())
            library->Load(*_document);
    }
    // The manager over the player's save, started at the server time.
    Game::SpecialOffersController& Begin()
    {
        // A second Begin acts as a restart of the offers: the new manager replaces the old one and
        // reads the same save. The list of activations is not emptied here, so it adds up over
        // restarts.
        offers = std::make_unique<Game::SpecialOffersController>();
        // Subscribed before Init, because Init already activates what fits the slots and those
        // first events would be lost otherwise.
        _activated = offers->OfferReactivatedEvent.Subscribe(
            [this](BaseSpecialOfferController& offer) { activated.push_back(offer.Type()); });
        offers->ReloadData(player->GetData());
        offers->Init();
        return *offers;
    }
    // One tick proper of the manager (the test's own unless told): 60 frames.
    void Tick() { Tick(*offers); }
    static void Tick(Game::SpecialOffersController& manager)
    {
        // Goes one frame past the skip count, so that one full tick of the manager falls inside
        // the loop whatever its frame counter stood at before.
        for (int frame = 0; frame <= Game::SpecialOffersController::UPDATE_SKIP_FRAME_COUNT; ++frame)
            manager.Update();
    }
    Game::SpecialOfferData::SpecialOfferItem& Record(BankType type)
    {
        // GetOffer appends a blank record when the type has none, so reading through here never
        // lacks one and the reference stays good while other types are added.
        return player->GetData()->specialOfferData.GetOffer(type);
    }
    // An offer of the type alone, on its record, started at the stamp.
    std::unique_ptr<BaseSpecialOfferController> Alone(BankType type, std::int32_t timeStamp = 0)
    {
        // The controller works directly on the save's record, without a manager. A test that wants
        // a saved state therefore fills the record before this call, since Init is what checks it
        // against the library and the stamp.
        auto offer = Game::SpecialOfferControllerFactory::CreateSpecialOfferController(type, &Record(type));
        offer->Init(timeStamp, false);
        return offer;
    }
    template <typename T>
    static T& As(BaseSpecialOfferController* offer)
    {
        // Gives access to what the concrete controller adds, such as OnBought; another type than
        // the one asked for is recorded as a test failure.
        auto* typed = dynamic_cast<T*>(offer);
        EXPECT_NE(typed, nullptr);
        return *typed;
    }
    std::vector<Game::CooldownSlotItem>& Cooldowns() { return player->GetData()->CooldownSlotsData.cooldownSlotItems; }
    // The library's offers started afresh at t = 1000 as the player's own
    // (swap them back when done).
    void BeginAsPlayers(const std::string& library)
    {
        // Old records are erased so that no cooldown or purchase carries over between cases that
        // share one player. After the swap the player holds the new manager, where the windows
        // look for it, and `offers` holds the player's former one.
        player->GetData()->specialOfferData.offers.clear();
        server = 1000;
        Load(library);
        Begin();
        player->SpecialOffers.swap(offers);
    }

    // The library's first-purchase offer as the player's, its window's buy
    // pressed: the store holds the purchase open (swap the offers back when done).
    void BuyFirstPayOffer(Game::GameWindowManager& windows, const std::string& library)
    {
        // Records are left as they are, unlike in BeginAsPlayers. The result depends on windows
        // that answer at once: with those, the store has an open purchase when this returns.
        Load(library);
        Begin();
        player->SpecialOffers.swap(offers);
        windows.OpenFirstPaySpecialOfferWindow(true, {});
    }

    std::int32_t server = 1000;
    // Zero stands for "same as the server's clock", so a test cannot use 0 as a real stamp.
    std::int32_t stamp = 0;
    std::int32_t device = 1000;
    bool online = true;
    bool onLocation = true;
    // Titles for which no factory is handed out. It is read at each request, so clearing it lets
    // the next request succeed.
    std::set<std::string> missing;
    std::set<std::string> pending;
    std::map<std::string, std::shared_ptr<OfferPackage>> packages;
    // The titles in the order they were asked for, repeats included.
    std::vector<std::string> requested;
    std::vector<std::pair<std::int32_t, std::int32_t>> misses;
    std::vector<BankType> activated;
    std::unique_ptr<Game::SpecialOffersController> offers;

private:
    std::shared_ptr<Game::LibrariesData> _document;
    Engine::EventSubscription _activated;
};

// Offer types 6, 11 and 13 with a package each; {slots} and {items} fill in.
std::string Library(int maxSlots, const std::string& items, const std::string& extra = "",
                    const std::string& incompatibility6 = "[]")
{
    // The two cooldowns belong to slot positions: 600 seconds for slot 0 and 1200 for slot 1.
    // Packages 1 to 3 are offer content, 4 and 5 hold skins. The bankType list names 6, 11, 13, 27
    // and 28; a test that runs a manager over another type adds it by replacing the end of this
    // list, so its exact text matters.
    return R"({"control":{"client":{"maxSlotsOffer":)" + std::to_string(maxSlots)
           + R"(,"cooldownSlotsOffer":[600,1200]}},
        "bundle":[{"id":1,"title":"offer_a"},{"id":2,"title":"offer_b"},{"id":3,"title":"offer_c"},
                  {"id":4,"title":"skin_pack"},{"id":5,"title":"skin_pack_2"}],
        "bankType":[{"id":6,"incompatibility":)"
           + incompatibility6 + R"(},{"id":11},{"id":13},{"id":27},{"id":28}],
        "bank":[)" + items + "]" + extra + "}";
}

// The library with no cooldown for a slot an offer leaves.
std::string WithoutSlotCooldowns(std::string library)
{
    // This text must match what Library writes, character for character. If it is not found,
    // replace throws std::out_of_range and the test stops there instead of running with the
    // cooldowns on.
    const std::string cooldowns = R"("cooldownSlotsOffer":[600,1200])";
    library.replace(library.find(cooldowns), cooldowns.size(), R"("cooldownSlotsOffer":[])");
    return library;
}

std::string Item(int id, int type, int sequence, const std::string& more = "")
{
    // The extra fields come last, after the default duration. Tests count on a repeated key
    // overriding the earlier one: with an added duration of 100, an offer started at 1000 is over
    // at 1100 and not at 4600. The store id is "offer" followed by the item's id.
    return R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"sequence":)"
           + std::to_string(sequence) + R"(,"bundle":1,"duration":3600,"identificator":"offer)" + std::to_string(id)
           + "\"" + more + "}";
}

// A drop of 50 of currency 2, the coins the tests count through GetCurrencyCount(2).
constexpr const char* COINS = R"(,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":50}]}}])";

TEST_F(SpecialOffersTest, ReadyOffersFillTheSlotsInSequenceOrder)
{
    // The items stand in the library in the order 30, 10, 20, so the result proves that the
    // sequence decides and not the position. With two slots, 10 and 20 enter and 30 stays out.
    Load(Library(2, Item(1, 6, 30) + "," + Item(2, 13, 10) + "," + Item(3, 11, 20)));
    Begin();
    EXPECT_EQ(activated, (std::vector<BankType>{BankType::Animated, BankType::ConversionEvent}));
    EXPECT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Animated, BankType::ConversionEvent}));
    const auto ids = offers->ActiveOfferIds();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].CurrentMainBankItem, 2);
    EXPECT_EQ(ids[1].CurrentMainBankItem, 3);
    EXPECT_EQ(Record(BankType::Animated).beginShowTime, 1000);
    EXPECT_EQ(Record(BankType::Conversion).beginShowTime, 0) << "no slot left for sequence 30";
    EXPECT_EQ(Game::SpecialOfferData::SpecialOfferItem::GetItemBuyOrShowCount(Record(BankType::Animated).boughtBankItems,
                                                                                2, CounterType::Show),
              1);
    // A type that is sold in the bank but is not an offer has no controller, and asking for it
    // gives null.
    EXPECT_EQ(offers->GetOffer(BankType::SimpleBank), nullptr);
}

TEST_F(SpecialOffersTest, AnOfferIncompatibleWithAnActiveTypeWaitsWithASlotFree)
{
    // The list [13] belongs to type 6, so the conversion is kept out while the animated offer
    // runs. The long cdTimeout keeps the animated offer from coming straight back once its 100
    // seconds are over.
    Load(Library(2, Item(1, 6, 20) + "," + Item(2, 13, 10, R"(,"duration":100,"cdTimeout":100000)"), "", "[13]"));
    Begin();
    EXPECT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Animated}));
    // This count is the number of slots open for use, not of offers running: it is 2 with one
    // offer active.
    EXPECT_EQ(offers->CurrentActiveOfferCount(), 2);
    Tick();
    EXPECT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Animated}));
    // Once the animated offer has ended, the conversion takes the free slot.
    server = 1100;
    Tick();
    Tick();
    EXPECT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Conversion}));
}

TEST_F(SpecialOffersTest, OffersEndingTogetherLeaveOnePerTickAndOnlyTheUnboughtOneIsMissed)
{
    Load(Library(2, Item(2, 13, 10, R"(,"duration":100)") + "," + Item(3, 11, 20, R"(,"duration":100)")));
    Begin();
    ASSERT_EQ(offers->activeOfferTypes().size(), 2u);
    // Bought before either duration ends. At 1100 both offers are over, one by its purchase and
    // one by its time, and they have to be told apart when they leave.
    As<Game::FirstPaySpecialOfferController>(offers->GetOffer(BankType::ConversionEvent)).OnBought(3, 1050);
    server = 1100;
    // Two offers are due to leave and one tick lets one go. The animated offer goes first and is
    // reported as missed; the bought one follows on the next tick without a report.
    Tick();
    EXPECT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::ConversionEvent}));
    EXPECT_TRUE(offers->IsBoughtORTimeIsOverOREndCooldownSlot);
    EXPECT_EQ(misses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 2}}));
    Tick();
    EXPECT_TRUE(offers->activeOfferTypes().empty());
    EXPECT_EQ(misses.size(), 1u) << "a bought offer is no miss";
    EXPECT_EQ(offers->CurrentActiveOfferCount(), 0) << "both slots cool down";
}

// Each expiry is reported once, whether it passes in play or while the game
// is closed, however often the game starts again afterwards.
TEST_F(SpecialOffersTest, AnExpiryIsReportedOnceAcrossRestarts)
{
    // The cooldown of 100000 seconds keeps the offer from activating again during the restarts
    // below. A second activation could expire in its turn and a second miss would then be correct.
    Load(Library(2, Item(2, 13, 10, R"(,"duration":100,"cdTimeout":100000)")));
    const struct {
        const char* what;
        bool earlierMissReported;
        bool endsInPlay;
    } cases[] = {
        {"ends in play", false, true},
        {"ends while closed, after an earlier activation's miss", true, false},
    };
    for (const auto& c : cases) {
        Record(BankType::Animated) = Game::SpecialOfferData::SpecialOfferItem(BankType::Animated);
        // The mark left by an earlier activation must be dropped by the new one. If it stayed set,
        // the expiry of this activation would be taken as reported already and the list of misses
        // would stay empty.
        Record(BankType::Animated).wasMissed = c.earlierMissReported;
        Cooldowns().clear();
        misses.clear();
        server = 1000;
        Begin();
        ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Animated})) << c.what;
        server = 1100;
        if (c.endsInPlay)
            Tick();
        // The first restart happens at the moment of expiry and the second 100 seconds later. In
        // the case closed during the expiry the first one has to report it and the second has to
        // stay silent.
        for (const std::int32_t restart : {1100, 1200}) {
            server = restart;
            Begin();
        }
        EXPECT_EQ(misses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 2}})) << c.what;
    }
}

// A start before the server's clock is known (its time reads 0) tells an
// ended offer from an active one only once that clock is known, and a miss
// already reported stays reported.
TEST_F(SpecialOffersTest, AStartWithoutServerTimeReportsAnExpiryOnceTheTimeIsKnown)
{
    Load(Library(2, Item(2, 13, 10, R"(,"duration":100,"cdTimeout":100000)")));
    const struct {
        const char* what;
        bool endsInPlay;
    } cases[] = {
        {"ends while closed", false},
        {"ends in play, then a start without server time", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Record(BankType::Animated) = Game::SpecialOfferData::SpecialOfferItem(BankType::Animated);
        Cooldowns().clear();
        misses.clear();
        server = 1000;
        stamp = 0;
        Begin();
        ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Animated}));
        server = 1100;
        if (c.endsInPlay)
            Tick();
        // The server's time is unknown from here while the stamp already reads 1200. The start and
        // one tick run in that state, then the server's clock arrives and a further tick must
        // settle the matter. In the second case the miss was reported in play, so these steps must
        // add nothing.
        server = 0;
        stamp = 1200;
        Begin();
        Tick();
        server = 1200;
        stamp = 0;
        Tick();
        EXPECT_EQ(misses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 2}}));
        server = 1300;
        Begin();
        EXPECT_EQ(misses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 2}})) << "after a restart";
    }
}

// Without a slot cooldown the miss's own mark is all the expiry changes: it
// must reach the stored save, or a start from that save reports it again.
TEST_F(SpecialOffersTest, AnExpiryInPlayLeavingNoSlotCooldownIsNotReportedAgainAfterAQuit)
{
    // With no slot cooldown to store, the expiry leaves no other change in the save that would
    // cause it to be written. That isolates the mark on the offer's record.
    Load(WithoutSlotCooldowns(Library(2, Item(2, 13, 10, R"(,"duration":100,"cdTimeout":100000)"))));
    // Uses the player's own manager instead of a test's, since its changes have to reach the
    // stored save.
    Game::SpecialOffersController& own = *player->SpecialOffers;
    own.ReloadData(player->GetData());
    own.Init();
    ASSERT_EQ(own.activeOfferTypes(), (std::vector<BankType>{BankType::Animated}));
    // Writes the running offer first, so the stored save knows the activation but not yet its end.
    // A restart from this state alone would report the miss a second time.
    player->ForceSave();
    server = 1100;
    Tick(own);
    ASSERT_EQ(misses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 2}}));
    // Confirms the premise: if a cooldown were stored, the save would be written for that reason
    // and the test would prove nothing about the mark.
    ASSERT_TRUE(Cooldowns().empty());
    // The quit writes what is marked; the next run starts from the stored save.
    player->ForceSave();
    Restart();
    EXPECT_EQ(misses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{13, 2}}));
}

TEST_F(SpecialOffersTest, ALeftSlotCoolsDownForItsPositionsSeconds)
{
    // The offer in slot 0 lasts 10000 seconds and stays; the one in slot 1 ends at 1100. Slot 1
    // has the second cooldown of the list, 1200 seconds, so its end is 1100 + 1200 = 2300.
    Load(Library(2, Item(2, 13, 10, R"(,"duration":10000)") + "," + Item(3, 11, 20, R"(,"duration":100)")));
    Begin();
    server = 1100;
    Tick();
    ASSERT_EQ(Cooldowns().size(), 1u);
    EXPECT_EQ(Cooldowns()[0].Slot, 1);
    EXPECT_EQ(Cooldowns()[0].CooldownDuration, 1200);
    EXPECT_EQ(Cooldowns()[0].EndTimeCooldown, 2300);
    EXPECT_EQ(offers->CurrentActiveOfferCount(), 1);
    // The end second still belongs to the cooldown: at 2300 the slot is closed, at 2301 it is open
    // and the saved entry is gone.
    const struct {
        std::int32_t at;
        int count;
        std::size_t saved;
    } ticks[] = {{2000, 1, 1}, {2300, 1, 1}, {2301, 2, 0}};
    for (const auto& t : ticks) {
        server = t.at;
        Tick();
        EXPECT_EQ(offers->CurrentActiveOfferCount(), t.count) << t.at;
        EXPECT_EQ(Cooldowns().size(), t.saved) << t.at;
    }
    EXPECT_EQ(offers->activeOfferTypes().size(), 2u) << "the free slot takes the offer again";
    // The number set from outside is held between 0 and the library's two slots: 7 becomes 2 and
    // -3 becomes 0.
    offers->SetCurrentActiveOfferCount(7);
    EXPECT_EQ(offers->CurrentActiveOfferCount(), 2);
    offers->SetCurrentActiveOfferCount(-3);
    EXPECT_EQ(offers->CurrentActiveOfferCount(), 0);
}

// A slot's cool-down at an int's end ends where a stamp does instead of
// wrapping into the past and freeing the slot at once.
TEST_F(SpecialOffersTest, ASlotCooldownAtAnIntsEndHoldsTheSlotToTheLastStamp)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    std::string library
        = Library(2, Item(2, 13, 10, R"(,"duration":10000)") + "," + Item(3, 11, 20, R"(,"duration":100)"));
    const std::string cooldowns = R"("cooldownSlotsOffer":[600,1200])";
    // Puts the largest int in place of the second slot's cooldown. Added to the expiry at 1100 it
    // would pass the int range and come out negative, a time long past.
    library.replace(library.find(cooldowns), cooldowns.size(),
                    R"("cooldownSlotsOffer":[600,)" + std::to_string(MAX) + "]");
    Load(library);
    Begin();
    server = 1100;
    Tick();
    ASSERT_EQ(Cooldowns().size(), 1u);
    EXPECT_EQ(Cooldowns()[0].CooldownDuration, MAX);
    // The end is held at the largest int, while the stored duration keeps the library's value.
    EXPECT_EQ(Cooldowns()[0].EndTimeCooldown, MAX);
    // Before the other offer ends: the slot left is still cooling down.
    server = 10'000;
    Tick();
    EXPECT_EQ(offers->CurrentActiveOfferCount(), 1);
    EXPECT_EQ(Cooldowns().size(), 1u);
}

TEST_F(SpecialOffersTest, TheTickWaitsOnlyForAKnownServerTime)
{
    Load(Library(2, Item(2, 13, 10)));
    // An accurate device clock is no reason to stall.
    server = 0;
    // Init runs with the server time at 0 and must activate nothing, although the device clock
    // already reads 1000.
    Begin();
    EXPECT_TRUE(offers->activeOfferTypes().empty());
    // 200 frames cover several tick intervals, so the absence of an activation is not just the
    // frame counter waiting for its turn.
    for (int frame = 0; frame < 200; ++frame)
        offers->Update();
    EXPECT_TRUE(offers->activeOfferTypes().empty()) << "no server time yet";
    server = device = 1000;
    // A single frame is enough: waiting without a server time must not restart the frame count, or
    // the offers would show up a whole interval late.
    offers->Update();
    EXPECT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Animated}))
        << "the first frame with a server time ticks";
}

TEST_F(SpecialOffersTest, AReloadThroughTheManagerMovesOldTypesOnce)
{
    Load(Library(2, ""));
    auto& data = player->GetData()->specialOfferData;
    data.offers.clear();
    // Old numbers stored as if they were types of today, as a save from before the renumbering
    // holds them. By the table 6 stays 6, 7 becomes 9, 8 becomes 7 and 2 becomes 4; 4, 5 and 12
    // have no successor and become 0.
    for (const int legacy : {6, 7, 8, 2, 4, 5, 12})
        data.offers.emplace_back(static_cast<BankType>(legacy));
    data.v = 0;
    Game::SpecialOffersController manager;
    manager.ReloadData(player->GetData());
    std::vector<int> types;
    for (const auto& record : data.offers)
        types.push_back(static_cast<int>(record.type));
    EXPECT_EQ(types, (std::vector<int>{6, 9, 7, 4, 0, 0, 0}));
    EXPECT_EQ(data.v, 1);
    // The second reload finds v at 1 and leaves the types alone. Renumbering again would turn 9
    // into 10 and 7 into 9.
    manager.ReloadData(player->GetData());
    types.clear();
    for (const auto& record : data.offers)
        types.push_back(static_cast<int>(record.type));
    EXPECT_EQ(types, (std::vector<int>{6, 9, 7, 4, 0, 0, 0}));
}

TEST_F(SpecialOffersTest, AnActivationLastsItsDurationAndReturnsAfterItsCooldown)
{
    Load(Library(2, Item(2, 13, 10, R"(,"cdTimeout":7200,"cdShop":86400)")));
    auto offer = Alone(BankType::Animated);
    // The usual sequence for a controller without a manager: prepare, ask whether it is ready,
    // then activate what was prepared. Preparing picks the item and applies limits and cooldowns;
    // the activation stamps the record.
    offer->TryPrepareForActivation(1000);
    ASSERT_TRUE(offer->IsReadyForActivation());
    offer->ActivatePrepared(1000);
    // The show runs from 1000 to 1000 + 3600 = 4600. The last active second is 4599 with 1 left;
    // at 4600 the offer is over and the time left stays at 0 instead of going negative.
    const struct {
        std::int32_t at;
        bool active;
        std::int32_t left;
    } moments[] = {{1000, true, 3600}, {4000, true, 600}, {4599, true, 1}, {4600, false, 0}, {5000, false, 0}};
    for (const auto& m : moments) {
        EXPECT_EQ(offer->IsActive(m.at), m.active) << m.at;
        EXPECT_EQ(offer->GetLeftTime(m.at), m.left) << m.at;
    }
    // Ended unbought: the after-show cooldown runs from the end.
    for (const auto& [at, ready] : std::vector<std::pair<std::int32_t, bool>>{{11799, false}, {11800, true}}) {
        offer->TryPrepareForActivation(at);
        EXPECT_EQ(offer->IsReadyForActivation(), ready) << at;
    }
    // Bought: the after-buy cooldown runs from the purchase.
    offer->ActivatePrepared(1000);
    // A purchase ends an offer without counted days at once, well before 4600. The next show then
    // waits for cdShop from the purchase: 2000 + 86400 = 88400. The unbought case above waited for
    // cdTimeout from the end: 4600 + 7200 = 11800.
    As<Game::AnimatedSpecialOfferController>(offer.get()).OnBought(2, 2000);
    EXPECT_TRUE(offer->IsBought());
    EXPECT_FALSE(offer->IsActive(2001));
    for (const auto& [at, ready] : std::vector<std::pair<std::int32_t, bool>>{{88399, false}, {88400, true}}) {
        offer->TryPrepareForActivation(at);
        EXPECT_EQ(offer->IsReadyForActivation(), ready) << at;
    }
}

// An offer ended early whose library cool-down reaches past an int: its show
// stamp holds at the bottom of an int instead of wrapping into a live offer.
TEST_F(SpecialOffersTest, AForcedEndWithACooldownPastAnIntHoldsTheShowStampAtTheBottom)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    // The duration keeps its default of 3600. Stepping back from 1000 by 3600 and by 2147483647
    // gives -2147486247, which is below the lowest int, so the stamp has to stop at that lowest
    // value.
    Load(Library(2, Item(2, 13, 10, R"(,"cdTimeout":)" + std::to_string(MAX))));
    auto offer = Alone(BankType::Animated);
    offer->TryPrepareForActivation(1000);
    ASSERT_TRUE(offer->IsReadyForActivation());
    offer->ActivatePrepared(1000);
    ASSERT_TRUE(offer->IsActive(1000));
    offer->ForceDeactivation(1000);
    EXPECT_EQ(Record(BankType::Animated).beginShowTime, MIN);
    EXPECT_FALSE(offer->IsActive(1000));
    // The time left is checked as well, because it is worked out from the same extreme stamp and
    // could wrap on its own.
    EXPECT_EQ(offer->GetLeftTime(1000), 0);
}

TEST_F(SpecialOffersTest, AMultiDayOfferBoughtRunsForItsDays)
{
    Load(Library(2, Item(2, 13, 10, R"(,"countDays":7)")));
    auto offer = Alone(BankType::Animated);
    offer->TryPrepareForActivation(1000);
    offer->ActivatePrepared(1000);
    As<Game::AnimatedSpecialOfferController>(offer.get()).OnBought(2, 5000);
    // After the purchase the time left runs on the seven days from the purchase and no longer on
    // the show's 3600 seconds.
    EXPECT_EQ(offer->GetLeftTime(5000), 7 * 86400);
    EXPECT_EQ(offer->GetLeftTime(5000 + 7 * 86400 + 5), 0);
    auto& record = Record(BankType::Animated);
    // Whether the offer is active depends on the days already taken, not on the clock. 900000 lies
    // past the seven days, which end at 5000 + 604800 = 609800, yet the offer lives on until the
    // seventh reward.
    for (const auto& [days, active] : std::vector<std::pair<int, bool>>{{0, true}, {6, true}, {7, false}}) {
        record.dailyRewardCounter = days;
        EXPECT_EQ(offer->IsActive(900000), active) << days;
    }
}

TEST_F(SpecialOffersTest, ARecordKeptOfflineWithStampsAtTheIntLimitsDoesNotWrap)
{
    // Item 2 is a plain offer and item 3 one of seven days, both of the same type, so each case
    // chooses by bank id which rule of ending is computed.
    Load(Library(2, Item(2, 13, 10, R"(,"cdShop":86400)") + "," + Item(3, 13, 20, R"(,"countDays":7,"cdShop":86400)")));
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* what;
        std::int32_t bankId;
        std::int32_t showTime;
        std::int32_t buyTime;
        bool active;
        std::int32_t left;
        bool ready;
    } cases[] = {
        {"shown at the limit", 2, MAX, 0, true, MAX, false},
        {"a multi-day item bought at the limit", 3, MAX - 1, MAX, true, MAX, false},
        {"bought at the bottom", 2, MIN, MIN + 1, false, 0, true},
    };
    // Online, a record shown in the future is thrown away at the start. Offline it is kept, and
    // these extreme stamps then reach the arithmetic.
    online = false;
    for (const auto& c : cases) {
        auto& record = Record(BankType::Animated);
        record.bankId = c.bankId;
        record.beginShowTime = c.showTime;
        record.beginBuyTime = c.buyTime;
        record.dailyRewardCounter = 0;
        auto offer = Alone(BankType::Animated, 1000);
        // Guards the premise of each row: with a reset record the checks below would pass without
        // touching the limits.
        ASSERT_EQ(record.beginShowTime, c.showTime) << c.what << ": kept offline";
        EXPECT_EQ(offer->IsActive(1000), c.active) << c.what;
        EXPECT_EQ(offer->GetLeftTime(1000), c.left) << c.what;
        offer->TryPrepareForActivation(1000);
        EXPECT_EQ(offer->IsReadyForActivation(), c.ready) << c.what;
        if (c.showTime == MIN) {
            // From the lowest int to 1000 is more than an int holds, so the time passed is held at
            // the largest one.
            EXPECT_EQ(offer->TimePassedFromBeginning(), MAX) << c.what;
        }
    }
}

TEST_F(SpecialOffersTest, LimitsCountPurchasesAndShowsByMode)
{
    // Item 2 is limited by purchases. Item 4 is limited by shows and has a level range, so its
    // shows are counted in two places: on the offer's record and in the player's range records.
    Load(Library(2, Item(2, 13, 10, R"(,"limitShop":1)") + ","
                        + Item(4, 13, 11, R"(,"limitShow":2,"showRanges":[{"min":-1,"max":-1}])")));
    auto offer = Alone(BankType::Animated);
    const Game::BankLibItem& shop = *Game::BankLibrary::Instance()->GetItem(2);
    const Game::BankLibItem& ranged = *Game::BankLibrary::Instance()->GetItem(4);
    auto& states = Record(BankType::Animated).boughtBankItems;
    Game::SpecialOfferData::SpecialOfferItem::ChangeItemBuyOrShowCount(states, 2, CounterType::Buy, 1, false);
    // The offer's own count of 9 is far above the limit of 2. It must weigh in the mode without
    // range and be ignored in Everything mode, where an item with a range goes by the shows
    // counted in that range.
    Game::SpecialOfferData::SpecialOfferItem::ChangeItemBuyOrShowCount(states, 4, CounterType::Show, 9, false);
    // Creates the range record for item 4; the shows added in the loop are counted on it.
    ASSERT_TRUE(player->CheckAndUpdateLevelShowRange(ranged));
    const struct {
        const char* what;
        const Game::BankLibItem& item;
        int rangeShows;
        ECheckMode mode;
        bool passes;
    } cases[] = {
        {"bought once, without range", shop, 0, ECheckMode::WithoutRange, false},
        {"bought once, everything", shop, 0, ECheckMode::Everything, false},
        {"bought once, range only", shop, 0, ECheckMode::RangeOnly, true},
        {"one show in the range", ranged, 1, ECheckMode::Everything, true},
        {"two shows in the range", ranged, 2, ECheckMode::Everything, false},
        {"two shows in the range, range only", ranged, 2, ECheckMode::RangeOnly, false},
        {"the offer's own shows, without range", ranged, 2, ECheckMode::WithoutRange, false},
    };
    int shows = 0;
    for (const auto& c : cases) {
        // The shows add up over the cases and are not taken back, so rows must be in order of
        // rising rangeShows; a row that asked for fewer would run with too many.
        while (shows < c.rangeShows) {
            player->AddShowToLevelShowRangeItem(4);
            ++shows;
        }
        EXPECT_EQ(offer->CheckLimits(c.item, c.mode), c.passes) << c.what;
    }
}

TEST_F(SpecialOffersTest, AnInconsistentRecordIsResetOnlyOnAnOnlineStart)
{
    // Item 3 belongs to type 11, so a record of type 13 that names it cannot be right. The second
    // kind of inconsistency is a show time of 5000 seen from a start at 1000.
    Load(Library(2, Item(2, 13, 10) + "," + Item(3, 11, 20)));
    const struct {
        const char* what;
        std::int32_t bankId;
        std::int32_t showTime;
        bool online;
        bool reset;
    } cases[] = {
        {"another type's item, online", 3, 500, true, true},
        {"another type's item, offline", 3, 500, false, false},
        {"shown in the future, online", 2, 5000, true, true},
        {"shown in the future, offline", 2, 5000, false, false},
        {"consistent, online", 2, 500, true, false},
    };
    for (const auto& c : cases) {
        auto& record = Record(BankType::Animated);
        record.bankId = c.bankId;
        record.beginShowTime = c.showTime;
        record.beginBuyTime = 0;
        online = c.online;
        // The reset happens inside Init, called by Alone, so the record must be filled and the
        // connection set before this line.
        auto offer = Alone(BankType::Animated, 1000);
        EXPECT_EQ(record.bankId == 0 && record.beginShowTime == 0, c.reset) << c.what;
    }
}

TEST_F(SpecialOffersTest, ShowingTheCustomizeOffersWindowLogsItsFirstTimePlace)
{
    Load(Library(2, Item(2010, 13, 10) + "," + Item(2, 13, 11)));
    Game::FtueLogController ftue;
    TestSupport::LogCapture captured;
    for (const auto& [id, place] : std::vector<std::pair<int, std::string>>{{2010, "ShowCustomizeOffer"}, {2, "None"}}) {
        auto& record = Record(BankType::Animated);
        // A show time of 900 lies within the duration at 1000. The start accepts the record and
        // the named item is the current one when the window is shown.
        record.bankId = id;
        record.beginShowTime = 900;
        auto offer = Alone(BankType::Animated, 1000);
        offer->OnShowSpecialWindow();
        EXPECT_TRUE(offer->SpecialWindowWasShownInCurrentSession());
        // Item 2010 has a place of its own in the first-time log, item 2 yields "None". The places
        // differ, so one capture serves both rounds and each line is expected once.
        EXPECT_EQ(captured.Count(Engine::LogType::Log, "ftue place " + place + " is"), 1) << id;
    }
    ftue.Dispose();
}

TEST_F(SpecialOffersTest, TheFactoryKnowsEverySupportedTypeAndNamesAnUnknownOne)
{
    Load(Library(2, ""));
    // Goes through the manager's own list, so a type added there without a branch in the factory
    // turns up here by the exception it throws.
    for (const BankType type : Game::SpecialOffersController::SupportedOfferTypes()) {
        auto offer = Game::SpecialOfferControllerFactory::CreateSpecialOfferController(type, &Record(type));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Type(), type);
    }
    for (const auto& [type, name] : std::vector<std::pair<BankType, std::string>>{
             {BankType::SimpleBank, "SimpleBank"}, {BankType::BattlePass, "BattlePass"}}) {
        try {
            Game::SpecialOfferControllerFactory::CreateSpecialOfferController(type, &Record(type));
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            // The message carries the type's name and not its number. ADD_FAILURE above catches
            // the case in which no exception comes at all.
            EXPECT_EQ(std::string(error.what()), "can't create offer controller for type: " + name);
        }
    }
}

// A conversion item with a decor skin (5, decor 7, package 4) in its drop.
std::string SkinLibrary(const std::string& items)
{
    // Decor skin 5 is complete. Decor skin 6 points to decor 99, which this library does not have,
    // and serves the error cases. Character skin 8 belongs to character 3 and takes package 5.
    return Library(2, items, R"(,"decor":[{"id":7}],"decorSkins":[{"id":5,"decorId":7,"bundleId":4},{"id":6,"decorId":99,"bundleId":5}],
        "npc":[{"id":3}],"npcSkins":[{"id":8,"npc":3,"bundle":5}])");
}
// A drop that gives decor skin 5 and, unlike COINS, no currency.
constexpr const char* DECOR_DROP = R"(,"drop":[{"id":4,"data":{"decorSkin":[{"decor":5}]}}])";

TEST_F(SpecialOffersTest, AConversionWithADecorSkinIsReadyOnceBothPackagesAreOnTheLocation)
{
    Load(SkinLibrary(Item(1, 6, 10, DECOR_DROP)));
    // Has to be set before Begin, because a package's state is fixed when it is first asked for.
    // The offer takes its slot all the same: loading holds back its showing, not its activation.
    pending = {"offer_a", "skin_pack"};
    onLocation = false;
    Begin();
    auto* offer = offers->GetOffer(BankType::Conversion);
    ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Conversion}));
    EXPECT_FALSE(offer->IsReadyToShow(1000));
    packages.at("offer_a")->Settle(OfferPackage::EState::Ready);
    Tick();
    EXPECT_FALSE(offer->IsReadyToShow(1000)) << "off the location the skin's package is not asked for";
    // Checks the request and not just the readiness. The skin's package must not be asked for
    // while the location's scene is absent.
    EXPECT_EQ(packages.count("skin_pack"), 0u);
    onLocation = true;
    Tick();
    // One tick with the scene present is enough for the request; the package is then still
    // loading, and it takes both packages to make the offer ready.
    ASSERT_EQ(packages.count("skin_pack"), 1u);
    EXPECT_FALSE(offer->IsReadyToShow(1000)) << "the skin's package still loads";
    packages.at("skin_pack")->Settle(OfferPackage::EState::Ready);
    EXPECT_TRUE(offer->IsReadyToShow(1000));
}

TEST_F(SpecialOffersTest, ADropWithoutItsSkinIsLoggedAndANewItemGetsItsOwnChance)
{
    TestSupport::LogCapture captured;
    // Item 1 comes first by sequence and its drop has coins but no skin. Item 2 waits behind it
    // and has a proper one.
    Load(SkinLibrary(Item(1, 6, 10, COINS) + "," + Item(2, 6, 20, DECOR_DROP)));
    Begin();
    auto* offer = offers->GetOffer(BankType::Conversion);
    Tick();
    EXPECT_EQ(captured.Count(Engine::LogType::Error, "Банк айтем id = 1. В дропе нет скина декора!"), 1)
        << "logged once, not on every tick";
    EXPECT_FALSE(offer->IsReadyToShow(1000));
    // The next activation shows item 2 and loads its skin.
    Game::SpecialOfferData::SpecialOfferItem::ChangeItemBuyOrShowCount(Record(BankType::Conversion).boughtBankItems, 1,
                                                                       CounterType::Buy, 1, false);
    // Together with the purchase recorded above this uses up item 1. Ending the offer by force
    // lets the next activation choose again, and item 2 is the first item left.
    Game::BankLibrary::Instance()->GetItem(1)->limitShop = 1;
    offer->ForceDeactivation(1000);
    server = 1001;
    // The offer must first leave its slot and then be chosen again, so two ticks pass before the
    // current item is read. The tick after that check lets the skin's package be taken up.
    Tick();
    Tick();
    ASSERT_EQ(offer->CurrentMainBankItem()->id, 2);
    Tick();
    EXPECT_TRUE(offer->IsReadyToShow(1001));
}

TEST_F(SpecialOffersTest, SkinLayersLogWhatTheirDropOrLibraryLacks)
{
    // Each row breaks one link of the chain from the drop to the skin and on to its decor. The
    // last type needs either kind of skin, so a drop with neither logs two errors.
    const struct {
        const char* what;
        BankType type;
        std::string drop;
        std::vector<std::string> errors;
    } cases[] = {
        {"no decor skin", BankType::Conversion, COINS, {"Банк айтем id = 1. В дропе нет скина декора!"}},
        {"unknown decor skin", BankType::Conversion, R"(,"drop":[{"id":4,"data":{"decorSkin":[{"decor":40}]}}])",
         {"Банк айтем id = 1. В либе скинов декора нет скина декора id = 40!"}},
        {"decor skin without decor", BankType::Conversion, R"(,"drop":[{"id":4,"data":{"decorSkin":[{"decor":6}]}}])",
         {"Банк айтем id = 1. В либе скина декора id = 6 не указан декор!"}},
        {"no character skin", BankType::NpcSkinConversion, COINS, {"Банк айтем id = 1. В дропе нет скина персонажа!"}},
        {"unknown character skin", BankType::NpcSkinConversion,
         R"(,"drop":[{"id":6,"data":{"npcSkin":[{"npc":3,"skin":41}]}}])",
         {"Банк айтем id = 1. В либе скинов персонажей нет скина перснажа id = 41!"}},
        {"neither skin", BankType::DecorPlusNpcSkin, COINS,
         {"Банк айтем id = 1. В дропе нет скина декора!", "Банк айтем id = 1. В дропе нет скина декора и скина персонажа"}},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture captured;
        Load(SkinLibrary(Item(1, static_cast<int>(c.type), 10, c.drop)));
        auto offer = Alone(c.type);
        offer->TryPrepareForActivation(1000);
        // The offer is still prepared: a bad drop does not keep it out of the slots, it keeps it
        // from being shown.
        ASSERT_TRUE(offer->IsReadyForActivation()) << c.what;
        offer->ActivatePrepared(1000);
        // InitBundle runs twice more after the activation, as ticks would do it, and the error
        // count must still be 1.
        offer->InitBundle(nullptr);
        offer->InitBundle(nullptr);
        for (const std::string& error : c.errors)
            EXPECT_EQ(captured.Count(Engine::LogType::Error, error), 1) << c.what << ": " << error;
        EXPECT_FALSE(offer->IsReadyToShow(1000)) << c.what;
    }
}

// The decor-or-character layer over the first item of the conversion type.
class DecorOrSkinOffer final : public Game::WithDecorOrNpcSkinSpecialOfferController {
public:
    using WithDecorOrNpcSkinSpecialOfferController::WithDecorOrNpcSkinSpecialOfferController;
    // Takes the first item of the type without looking at limits or audience, which leaves the
    // loading of packages as the one thing this class puts to the test.
    const Game::BankLibItem* PrepareNextMainBankItemForActivation() override
    {
        const auto items = Game::BankLibrary::Instance()->GetItemsByType(Type());
        return items.empty() ? nullptr : items.front();
    }
    // Returns the item's drop as it is and records no purchase.
    std::vector<Game::DropData> AutoBuyBankItemForPendingPurchase(const Game::BankLibItem& item) override
    {
        return item.drop;
    }
};

TEST_F(SpecialOffersTest, AMissingExtraPackageLeavesTheLaterOnesFreeToBeAskedAgain)
{
    Load(SkinLibrary(Item(
        1, 6, 10, R"(,"drop":[{"id":4,"data":{"decorSkin":[{"decor":5}]}},{"id":6,"data":{"npcSkin":[{"npc":3,"skin":8}]}}])")));
    DecorOrSkinOffer offer(BankType::Conversion, &Record(BankType::Conversion));
    offer.Init(1000, false);
    offer.TryPrepareForActivation(1000);
    // The drop names a decor skin in package "skin_pack" and a character skin in "skin_pack_2", so
    // two extra entries are made and the first gets no factory.
    missing = {"skin_pack"};
    offer.ActivatePrepared(1000);
    ASSERT_EQ(offer.AdditionalFactories().size(), 2u);
    // An entry marked as loading would not be asked for again. If the first entry's failure left
    // the second with that mark, the offer could never become ready.
    for (const auto& entry : offer.AdditionalFactories())
        EXPECT_FALSE(entry->factoryGetInProcess) << "neither entry is left loading";
    EXPECT_FALSE(offer.IsReadyToShow(1000));
    missing.clear();
    // With the title available again one more InitBundle must finish both entries and leave no
    // error standing.
    offer.InitBundle(nullptr);
    EXPECT_TRUE(offer.IsReadyToShow(1000));
    EXPECT_FALSE(offer.AdditionalFactoriesHasErrors());
}

// Three conversion items in library order: A bought to its limit, B for
// another audience, C.
std::string ThreeConversions(const std::string& targetingB)
{
    // Item 1 may be bought once, item 2 has the audience given by the caller, and item 3 can
    // return 100 seconds after its purchase. All three drop coins, so nothing but the rules tells
    // them apart.
    return Library(2, Item(1, 6, 10, std::string(R"(,"limitShop":1)") + COINS) + ","
                          + Item(2, 6, 11, R"(,"targeting":)" + targetingB + COINS) + ","
                          + Item(3, 6, 12, std::string(R"(,"cdShop":100)") + COINS));
}

TEST_F(SpecialOffersTest, TheFirstItemWithinAudienceRangeAndLimitsIsShownAndItsPurchaseFreesTheSlot)
{
    TestSupport::LogCapture captured;
    const struct {
        const char* what;
        std::string targetingB;
        bool logged;
    } cases[] = {
        {"B for another audience", R"([{"data":{"level":{"min":50,"max":60}}}])", false},
        {"B's targeting throws", R"(5)", true},
    };
    for (const auto& c : cases) {
        player->GetData()->specialOfferData.offers.clear();
        player->GetData()->CooldownSlotsData.cooldownSlotItems.clear();
        misses.clear();
        Load(ThreeConversions(c.targetingB));
        // Records item 1 as bought once, which meets its limit, so the choice passes on to item 2
        // and, since its audience rules it out, to item 3.
        Record(BankType::Conversion).boughtBankItems.push_back({1, 1, 0, 1});
        Begin();
        auto& offer = As<Game::FirstPaySpecialOfferController>(offers->GetOffer(BankType::Conversion));
        ASSERT_NE(offer.CurrentMainBankItem(), nullptr) << c.what;
        EXPECT_EQ(offer.CurrentMainBankItem()->id, 3) << c.what;
        // The capture spans both cases, so the case that logs has to stay last. Targeting that
        // throws must skip the item and go on to the next one, not stop the choice.
        EXPECT_EQ(captured.Count(Engine::LogType::Error, "Ошибка в таргетинге акционки id 2. Error:") > 0, c.logged)
            << c.what;
        offer.OnBought(3, 1500);
        const auto& states = Record(BankType::Conversion).boughtBankItems;
        const auto bought = std::find_if(states.begin(), states.end(), [](const auto& s) { return s.itemId == 3; });
        ASSERT_NE(bought, states.end());
        EXPECT_EQ(bought->buyCount, 1);
        // For a single item one purchase is the complete set, so the full count catches up with
        // the buy count at once.
        EXPECT_EQ(bought->fullBuyCount, bought->buyCount);
        EXPECT_TRUE(offer.IsBought());
        server = 1500;
        // At 1500 the purchase has just been made and cdShop holds the offer back until 1600. The
        // slot is therefore empty after this tick, and no miss may be reported for a bought offer.
        Tick();
        EXPECT_TRUE(offers->activeOfferTypes().empty()) << c.what;
        EXPECT_TRUE(misses.empty()) << c.what;
        // The manager is destroyed before the next round erases the offer records that its
        // controllers work on.
        offers.reset();
    }
}

// Offers over a single bank item: rules that do not read keep the offer
// inactive instead of throwing out of the offers' tick.
TEST_F(SpecialOffersTest, ASingleItemOfferWhoseRulesDoNotReadStaysInactive)
{
    for (const BankType type : {BankType::KeysBeginners, BankType::DoggyBank}) {
        SCOPED_TRACE(static_cast<int>(type));
        TestSupport::LogCapture captured;
        // A targeting value of 5 is not the list the rules expect, so reading it fails. The tick
        // prepares offers one after another, and an exception here would stop the others too.
        Load(Library(2, Item(1, static_cast<int>(type), 10, std::string(R"(,"targeting":5)") + COINS)));
        auto offer = Alone(type);
        EXPECT_NO_THROW(offer->TryPrepareForActivation(1000));
        EXPECT_FALSE(offer->IsReadyForActivation());
        EXPECT_EQ(captured.Count(Engine::LogType::Error, "audience rules do not read"), 1);
    }
}

TEST_F(SpecialOffersTest, APendingPurchaseIsStampedOnTheActivationsClockAndGrantsTheItemsDrop)
{
    Load(Library(2, Item(1, 6, 10, COINS)));
    server = 5000;
    Begin();
    // The device clock runs two thousand seconds slow.
    device = 3000;
    const auto drops = offers->AutoBuyBankItemForPendingPurchase(*Game::BankLibrary::Instance()->GetItem(1));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].id, 1);
    EXPECT_EQ(Record(BankType::Conversion).beginBuyTime, 5000);
    EXPECT_TRUE(offers->GetOffer(BankType::Conversion)->IsBought());
    // A type without an offer grants the item's own drop.
    Game::BankLibItem simple;
    simple.type = static_cast<int>(BankType::SimpleBank);
    simple.drop = drops;
    EXPECT_EQ(offers->AutoBuyBankItemForPendingPurchase(simple).size(), 1u);
}

TEST_F(SpecialOffersTest, TheTicketMultiplierLastsUntilItsPassEndsAndItsPurchaseSwitchesThePassOn)
{
    // The item is linked to battle pass 77, and the offer can be prepared just while that pass is
    // running.
    Load(Library(2, Item(9, 28, 10, std::string(R"(,"linkBattlePass":77)") + COINS)));
    auto pass = std::make_unique<Game::StandInBattlePass>(Game::BattlePassType::Base);
    // The reference is taken before the pass is moved into the controller, which owns it from then
    // on. It stays valid because the object itself does not move.
    Game::StandInBattlePass& regular = *pass;
    regular.RunAs(77, 50000);
    player->BattlePassController->AddBattlePass(std::move(pass));
    ASSERT_EQ(player->RegularBattlePass(), &regular);
    Begin();
    auto& offer = As<Game::TicketMultiplierSpecialOfferController>(offers->GetOffer(BankType::TicketMultiplier));
    ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::TicketMultiplier}));
    // The time left follows the pass's end at 50000 and not the item's own 3600 seconds: at 20000
    // there are still 30000 left.
    for (const std::int32_t t : {1000, 20000, 49999})
        EXPECT_EQ(offer.GetLeftTime(t), 50000 - t) << t;
    EXPECT_TRUE(offer.IsActive(49999));
    offer.OnBought(9, 2000);
    // The purchase acts on the pass, and the pass's flag is also what keeps the offer from being
    // prepared again ten seconds later.
    EXPECT_TRUE(regular.IsTicketMultiplierEnable);
    EXPECT_FALSE(offer.IsReadyToShow(2001));
    offer.TryPrepareForActivation(2000 + 10);
    EXPECT_FALSE(offer.IsReadyForActivation()) << "not offered again while the pass has it";
}

class DeviceOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    // Public so that a test can cut the device's connection in the middle of a run.
    bool online = true;
};

// The tester's store, answering as a test says, on a device online; the
// service's own store again once done.
struct ScriptedStoreOnline {
    ScriptedStoreOnline()
    {
        auto made = std::make_unique<Core::ScriptedPurchaseStore>();
        // The raw pointer is taken before ownership passes to the service. It lets the test answer
        // purchases, and it is good for as long as the service holds this store.
        store = made.get();
        Core::PurchasingService::ResetForTests(std::move(made));
        Core::PurchasingService::Instance().Initialize({});
    }
    ~ScriptedStoreOnline() { Core::PurchasingService::ResetForTests(nullptr); }
    // A copy's destructor would reset the service while the other object still counts on its
    // store.
    ScriptedStoreOnline(const ScriptedStoreOnline&) = delete;
    ScriptedStoreOnline& operator=(const ScriptedStoreOnline&) = delete;

    Core::ScriptedPurchaseStore* store = nullptr;
    DeviceOnline device;
};

// The single-item offers' windows: their time left, and a buy button with the
// item's price that buys it through the store, its drop given once bought.
TEST_F(SpecialOffersTest, TheSingleItemOffersWindowsShowTheirPriceAndBuyThroughTheStore)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    Core::ScriptedPurchaseStore* store = shop.store;
    // Type 6 is sold at 1.99 and type 27 at 4.99. The differing prices and ids show that each
    // window reads its own offer's item.
    Load(Library(2, Item(1, 6, 10, std::string(R"(,"usdPrice":1.99)") + COINS) + ","
                        + Item(5, 27, 20, std::string(R"(,"usdPrice":4.99)") + COINS)));
    Begin();
    ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::Conversion, BankType::KeysBeginners}));
    // The windows look for offers in the player, so the manager has to be in place there before
    // the first one opens.
    player->SpecialOffers.swap(offers);
    Game::GameWindowManager windows;
    int answer = Game::GameWindowManager::CHOICE_CANCEL;
    // The responder reads `answer` by reference at the moment it replies, so the loop below
    // changes the player's choice without setting a new responder.
    windows.SetResponder([&answer](const Game::GameWindowManager::WindowRequest&,
                                   const Game::GameWindowManager::Answer& reply) { reply(answer); });
    const struct {
        const char* what;
        std::function<void(std::function<void()>)> open;
        BankType type;
        const char* window;
        const char* bankId;
        const char* price;
    } cases[] = {
        {"first purchase", [&](auto done) { windows.OpenFirstPaySpecialOfferWindow(true, done); }, BankType::Conversion,
         "SpecialOfferWindow", "1", "$1.99"},
        {"beginners' keys", [&](auto done) { windows.OpenKeysBeginnersOfferWindow(true, done); },
         BankType::KeysBeginners, "KeysBeginnersOfferWindow", "5", "$4.99"},
    };
    {
        auto german = TestSupport::LoadShippedLocale("de");
        ASSERT_NE(german, nullptr);
        for (const auto& c : cases) {
            // Cancelled by the initial answer, so this round over the language leaves nothing
            // bought. Clearing the locale afterwards brings the default texts back.
            c.open({});
            EXPECT_EQ(windows.Opened().back().cancelLabel, "Nein, danke") << c.what;
        }
        Game::LocaleLibrary::Instance()->Clear();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 600 seconds after the start at 1000, which leaves 1000 + 3600 - 1600 = 3000, the text
        // the window must show.
        server = 1600;
        int closed = 0;
        const auto open = [&] { c.open([&closed] { ++closed; }); };
        const int coins = player->Money->GetCurrencyCount(2);
        answer = Game::GameWindowManager::CHOICE_CANCEL;
        open();
        const auto& request = windows.Opened().back();
        EXPECT_EQ(request.window, c.window);
        EXPECT_EQ(request.texts.at("bankId"), c.bankId);
        EXPECT_EQ(request.texts.at("timeLeft"), "3000");
        EXPECT_EQ(request.okLabel, c.price);
        EXPECT_FALSE(store->open.has_value()) << "the window's cancel asks no store";
        EXPECT_EQ(closed, 1);

        answer = Game::GameWindowManager::CHOICE_OK;
        // The cancel comes first because a success ends the offer. The store's cancel must close
        // the window and leave the offer for sale, so the second opening can still buy it.
        for (const Outcome outcome : {Outcome::Cancel, Outcome::Success}) {
            open();
            ASSERT_TRUE(store->open.has_value());
            EXPECT_EQ(store->open->StoreId, std::string("offer") + c.bankId);
            store->Answer(outcome);
            const bool bought = outcome == Outcome::Success;
            EXPECT_EQ(player->SpecialOffers->GetOffer(c.type)->IsBought(), bought);
            EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + (bought ? 50 : 0)) << "the item's drop";
        }
        EXPECT_EQ(Record(c.type).beginBuyTime, 1600);
        // One close from the window's own cancel and one from each of the two answers by the
        // store.
        EXPECT_EQ(closed, 3) << "each window closes once the store has answered";
    }
    player->SpecialOffers.swap(offers);
}

// The first purchase's decor skin opens its decor once the store has sold it:
// a locked decor takes its first variant, one already open keeps its own.
TEST_F(SpecialOffersTest, TheFirstPurchaseOpensItsSkinsDecorOnceBought)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    const std::string path = "Rooms/Room_1/Decor/Decor_7";
    const std::string drop = std::string(R"(,"drop":[{"id":4,"data":{"decorSkin":[{"decor":5}]}},)")
                             + R"({"id":1,"data":{"currency":[{"currencyID":2,"count":50}]}}])";
    // The skin's own variant is Var_2, while a decor that gets unlocked takes Var_1; the two
    // differ so that having the skin and showing it can be checked apart.
    const auto libraryOf = [&](int type) {
        return Library(2, Item(1, type, 10, drop),
                       R"(,"decor":[{"id":7,"scenePath":")" + path
                           + R"("}],)"
                             R"("decorSkins":[{"id":5,"decorId":7,"bundleId":4,"systemId":"Var_2"}])");
    };
    const struct {
        const char* what;
        BankType type;
        const char* state;
        Outcome outcome;
        const char* after;
    } cases[] = {
        {"never furnished", BankType::Conversion, nullptr, Outcome::Success, "Var_1"},
        {"at a stage", BankType::Conversion, "State_2", Outcome::Success, "Var_1"},
        {"open on another variant", BankType::Conversion, "Var_3", Outcome::Success, "Var_3"},
        {"the purchase cancelled", BankType::Conversion, "State_2", Outcome::Cancel, "State_2"},
        {"another single-item offer", BankType::KeysBeginners, "State_2", Outcome::Success, "State_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->GetData()->specialOfferData.offers.clear();
        player->GetData()->CooldownSlotsData.cooldownSlotItems.clear();
        // Takes back the decor states and skins of the previous row; otherwise a skin bought there
        // would already exist in the row where the purchase is cancelled.
        player->GetData()->decorData = {};
        if (c.state)
            player->Decor->SetState(path, c.state);
        Load(libraryOf(static_cast<int>(c.type)));
        Begin();
        player->SpecialOffers.swap(offers);
        ASSERT_TRUE(player->SpecialOffers->GetOffer(c.type)->IsActive(-1));
        if (c.type == BankType::Conversion)
            windows.OpenFirstPaySpecialOfferWindow(true, {});
        else
            windows.OpenKeysBeginnersOfferWindow(true, {});
        ASSERT_TRUE(shop.store->open.has_value());
        shop.store->Answer(c.outcome);
        const std::string* state = player->Decor->GetState(path);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(*state, c.after);
        // The skin comes with the drop and so with any completed purchase, whatever became of the
        // decor's state.
        EXPECT_EQ(player->Decor->IsSkinExist(path, "Var_2"), c.outcome == Outcome::Success) << "the skin itself";
        player->SpecialOffers.swap(offers);
    }
}

// A restart that reloads the library while the store works frees the items
// the purchase began with; the payment is still recorded for the item sold,
// at the price it was sold at.
TEST_F(SpecialOffersTest, APaymentAnsweredAfterALibraryReloadIsRecordedForTheItemSold)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    const auto libraryAt
        = [](const char* usd) { return Library(2, Item(1, 6, 10, std::string(R"(,"usdPrice":)") + usd + COINS)); };
    // Opens the purchase at 1.99. The reload below offers the same item at 2.99, so the recorded
    // price shows which of the two was used.
    BuyFirstPayOffer(windows, libraryAt("1.99"));
    ASSERT_TRUE(shop.store->open.has_value());
    const int coins = player->Money->GetCurrencyCount(2);

    // Puts the manager that started the purchase back into `offers`, where Begin replaces and
    // destroys it. When the store answers, neither that manager nor the library item it sold from
    // exists any longer.
    player->SpecialOffers.swap(offers);
    Load(libraryAt("2.99"));
    Begin();
    player->SpecialOffers.swap(offers);
    shop.store->Answer(Outcome::Success);

    const auto& items = player->GetData()->billing.items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].bankId, 1);
    EXPECT_DOUBLE_EQ(items[0].price, 1.99);
    // The store is told exactly once that the payment arrived, for the store id that was bought.
    EXPECT_EQ(shop.store->confirmed, std::vector<std::string>{"offer1"});
    EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + 50);
    player->SpecialOffers.swap(offers);
}

// The store answers while the game restarts: the player is not set up again
// yet, and the sale is recorded on its offer once it is, goods and payment
// once each.
TEST_F(SpecialOffersTest, APaymentAnsweredWhileTheGameRestartsIsRecordedOnceThePlayerIsSetUp)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    BuyFirstPayOffer(windows, Library(2, Item(1, 6, 10, COINS)));
    ASSERT_TRUE(shop.store->open.has_value());
    const int coins = player->Money->GetCurrencyCount(2);
    player->SpecialOffers.swap(offers);
    // Destroys the manager the purchase began with, before the store has answered.
    offers.reset();

    // The restart holds the same player, its offers cleared, until its next finalization.
    player->HoldTillNextFinalization();
    shop.store->Answer(Outcome::Success);
    // The answer came while the player was on hold. Running the finalization sets the player up
    // again, and only then can the sale be written to its offer.
    finalization = player->CreateFinalizationProcess();
    ASSERT_TRUE(Run(*finalization));

    const auto& items = player->GetData()->billing.items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].bankId, 1);
    EXPECT_EQ(shop.store->confirmed, std::vector<std::string>{"offer1"});
    EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + 50);
    const auto& states = Record(BankType::Conversion).boughtBankItems;
    const auto bought = std::find_if(states.begin(), states.end(), [](const auto& s) { return s.itemId == 1; });
    ASSERT_NE(bought, states.end());
    // The purchase is on the offer's record as well. Together with the single payment and the 50
    // coins this shows that the sale was applied once in each place.
    EXPECT_EQ(bought->buyCount, 1);
}

// A store that fails the purchase leaves the application log a warning naming
// the bank item; the player's own cancel leaves none. Neither gives or records.
TEST_F(SpecialOffersTest, AFailedPurchaseIsWarnedOfAndACancelIsNot)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    const auto count = TestSupport::AppLogCount;
    const std::string warning = "Purchase with bankId=7 failed, ";
    BuyFirstPayOffer(windows, Library(2, Item(7, 6, 10, COINS)));
    const int coins = player->Money->GetCurrencyCount(2);
    const struct {
        // Here errorWarnings is a running total over the rows: the cancel after the error still
        // expects 1, since it must add none of its own.
        Outcome outcome;
        int errorWarnings;
    } cases[] = {
        {Outcome::Cancel, 0},
        {Outcome::Error, 1},
        {Outcome::Cancel, 1},
    };
    // The application log may hold such lines from before, so the errors are counted from this
    // baseline.
    const int errorsBefore = count(warning + "Error");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // BuyFirstPayOffer has already opened the first purchase. Each answer closes it, so later
        // rounds press the buy button again, which works because the offer stays unbought.
        if (!shop.store->open)
            windows.OpenFirstPaySpecialOfferWindow(true, {});
        ASSERT_TRUE(shop.store->open.has_value());
        shop.store->Answer(c.outcome);
        EXPECT_EQ(count(warning + "Canceled"), 0) << "the player's own cancel is no fault";
        EXPECT_EQ(count(warning + "Error") - errorsBefore, c.errorWarnings);
        EXPECT_EQ(player->Money->GetCurrencyCount(2), coins);
        EXPECT_TRUE(player->GetData()->billing.items.empty());
        EXPECT_FALSE(player->SpecialOffers->GetOffer(BankType::Conversion)->IsBought());
    }
    player->SpecialOffers.swap(offers);
}

// ---- offers of several parts

using Game::OfferSubItemType;
using ItemState = Game::SpecialOfferData::SpecialOfferItem::ItemState;

// A bank item of the type in that package.
std::string Part(int id, int type, int sequence, int bundle, const std::string& more = "")
{
    // Like Item, but with the package as a parameter: offers of several parts are grouped by
    // package or by sequence, so both must be free to choose.
    return R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) + R"(,"sequence":)"
           + std::to_string(sequence) + R"(,"bundle":)" + std::to_string(bundle)
           + R"(,"duration":3600,"identificator":"offer)" + std::to_string(id) + "\"" + more + "}";
}
std::string MarketPart(int id, int bundle)
{
    return R"({"id":)" + std::to_string(id) + R"(,"bundle":)" + std::to_string(bundle) + "}";
}
std::string Sets(const std::vector<std::string>& items, const std::vector<std::string>& markets,
                 const std::string& extra = "")
{
    auto join = [](const std::vector<std::string>& parts) {
        std::string all;
        for (const auto& part : parts)
            all += (all.empty() ? "" : ",") + part;
        return all;
    };
    // Market items are a catalogue of their own in the library, apart from the bank items that go
    // through the store.
    return Library(2, join(items), R"(,"market":[)" + join(markets) + "]" + extra);
}
// Levels 50 to 60, a range the test's player is not in.
constexpr const char* OTHER_AUDIENCE = R"(,"targeting":[{"data":{"level":{"min":50,"max":60}}}])";

ItemState StateOf(const std::vector<ItemState>& states, std::int32_t id)
{
    const auto found = std::find_if(states.begin(), states.end(), [id](const ItemState& s) { return s.itemId == id; });
    // An item without a state reads as a blank one, so counts can be compared without asking first
    // whether the item was ever touched.
    return found == states.end() ? ItemState{id} : *found;
}
std::vector<std::int32_t> IdsOf(const std::vector<const Game::BankLibItem*>& items)
{
    std::vector<std::int32_t> ids;
    // A null entry shows up as -1 instead of being skipped, so a hole in an offer's parts changes
    // the comparison.
    for (const auto* item : items)
        ids.push_back(item ? item->id : -1);
    return ids;
}

// A, B of package 4 and C of package 5; the market item M (50) of package 4 only.
std::string WithImageLibrary(const std::string& moreA = COINS)
{
    // A and B share package 4 with the market item and form a set. C stands alone in package 5,
    // where no market item exists, and cannot form one.
    return Sets({Part(1, 9, 10, 4, std::string(R"(,"limitShop":1)") + moreA),
                 Part(2, 9, 11, 4, std::string(R"(,"limitShop":1)") + COINS), Part(3, 9, 12, 5, COINS)},
                {MarketPart(50, 4)});
}

TEST_F(SpecialOffersTest, WithImageChoosesThePairWithItsPackagesMarketItemUnlessAllThreeAreSpent)
{
    const struct {
        const char* what;
        bool aSpent, bSpent, mSpent;
        int chosen;
    } cases[] = {
        {"all free", false, false, false, 1},
        {"A spent, B free", true, false, false, 1},
        {"A and B spent, M free", true, true, false, 1},
        {"all three spent", true, true, true, 0},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture captured;
        player->GetData()->specialOfferData.offers.clear();
        Load(WithImageLibrary());
        auto& record = Record(BankType::WithImage);
        if (c.aSpent)
            record.boughtBankItems.push_back({1, 1, 0, 1});
        if (c.bSpent)
            record.boughtBankItems.push_back({2, 1, 0, 1});
        if (c.mSpent)
            record.boughtMarketItems.push_back({50, 1, 0, 1});
        auto offer = Alone(BankType::WithImage);
        const Game::BankLibItem* chosen = offer->PrepareNextMainBankItemForActivation();
        EXPECT_EQ(chosen ? chosen->id : 0, c.chosen) << c.what;
        EXPECT_EQ(captured.Count(Engine::LogType::Error,
                                 "WithImage PrepareNextMainBankItemForActivation: didn't find marketItem for bankitem id: 3"),
                  c.chosen == 0 ? 1 : 0)
            << c.what;
    }
}

TEST_F(SpecialOffersTest, APairIsBoughtPartByPartAndItsLastPartClosesTheActivation)
{
    const struct {
        const char* what;
        std::vector<std::pair<OfferSubItemType, int>> order;
        int bankId;
        std::vector<std::int32_t> bankIds;
    } cases[] = {
        {"market item last", {{OfferSubItemType::Bank, 2}, {OfferSubItemType::Bank, 1}, {OfferSubItemType::Market, 50}}, 0, {}},
        {"A last", {{OfferSubItemType::Bank, 2}, {OfferSubItemType::Market, 50}, {OfferSubItemType::Bank, 1}}, 1, {1, 1}},
    };
    for (const auto& c : cases) {
        player->GetData()->specialOfferData.offers.clear();
        Load(WithImageLibrary());
        auto& record = Record(BankType::WithImage);
        // A was bought twice in earlier sets.
        record.boughtBankItems.push_back({1, 2, 0, 2});
        auto owned = Alone(BankType::WithImage);
        auto& offer = As<Game::WithImageSpecialOfferController>(owned.get());
        offer.TryPrepareForActivation(1000);
        offer.ActivatePrepared(1000);
        ASSERT_EQ(IdsOf(offer.CurrentBankItems()), (std::vector<std::int32_t>{1, 2})) << c.what;
        ASSERT_NE(offer.CurrentMarketItem(), nullptr);
        EXPECT_EQ(record.bankIds, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(record.marketId, 50);
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            // Starts as true so that a call which forgets to write the result shows up at once.
            bool all = true;
            offer.OnSubItemBought(c.order[i].first, c.order[i].second, 1100 + static_cast<int>(i), all);
            const bool last = i + 1 == c.order.size();
            EXPECT_EQ(all, last) << c.what << " part " << i;
            EXPECT_EQ(offer.IsActive(1200), !last) << c.what << " part " << i;
            if (i == 0) {
                EXPECT_TRUE(offer.TestSubItemBought(OfferSubItemType::Bank, 2)) << c.what;
                // A has been bought twice before and still reads as not bought here, because its
                // buy count does not exceed its full count.
                EXPECT_FALSE(offer.TestSubItemBought(OfferSubItemType::Bank, 1)) << c.what;
            }
        }
        const std::int32_t aBuys = StateOf(record.boughtBankItems, 1).buyCount;
        // A goes from 2 to 3. When the set closes, the full counts of all three parts are raised
        // to this 3, including B and the market item, which were bought once each. The parts are
        // then level and the next set starts even.
        EXPECT_EQ(aBuys, 3) << c.what;
        EXPECT_EQ(StateOf(record.boughtBankItems, 1).fullBuyCount, aBuys) << c.what;
        EXPECT_EQ(StateOf(record.boughtBankItems, 2).fullBuyCount, aBuys) << c.what;
        EXPECT_EQ(StateOf(record.boughtMarketItems, 50).fullBuyCount, aBuys) << c.what;
        EXPECT_EQ(record.bankId, c.bankId) << c.what;
        EXPECT_EQ(record.bankIds, c.bankIds) << c.what;
        EXPECT_EQ(IdsOf(offer.CurrentBankItems()).size(), c.bankIds.size()) << c.what;
        // The purchases were stamped 1100, 1101 and 1102; the set's purchase time is that of the
        // part which completed it.
        EXPECT_EQ(record.beginBuyTime, 1102) << c.what;
    }
}

TEST_F(SpecialOffersTest, APendingPartOfAPairKeepsBackItsDecorSkinUntilTheSetIsComplete)
{
    // The drop has two entries, coins and a decor skin. A part bought early gives the coins alone,
    // and the skin follows with the part that completes the set.
    const std::string skinned = std::string(R"(,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":50}]}},)")
                                + R"({"id":4,"data":{"decorSkin":[{"decor":5}]}}])";
    const struct {
        const char* what;
        bool othersBought;
        std::size_t granted;
    } cases[] = {
        {"first part", false, 1},
        {"completing part", true, 2},
    };
    for (const auto& c : cases) {
        player->GetData()->specialOfferData.offers.clear();
        Load(WithImageLibrary(skinned));
        auto owned = Alone(BankType::WithImage);
        auto& offer = As<Game::WithImageSpecialOfferController>(owned.get());
        offer.TryPrepareForActivation(1000);
        offer.ActivatePrepared(1000);
        bool all = false;
        // Buys the other two parts first, so that the restored payment for A is the one that
        // completes the set.
        if (c.othersBought) {
            offer.OnSubItemBought(OfferSubItemType::Bank, 2, 1100, all);
            offer.OnSubItemBought(OfferSubItemType::Market, 50, 1100, all);
        }
        const Game::BankLibItem& a = *Game::BankLibrary::Instance()->GetItem(1);
        const auto drops = offer.AutoBuyBankItemForPendingPurchase(a);
        ASSERT_EQ(drops.size(), c.granted) << c.what;
        EXPECT_EQ(drops[0].GetCurrencyCount(2), 50) << c.what;
        // The skin is left out of a copy. Removing it from the library's item would take it from
        // every later purchase as well.
        EXPECT_EQ(a.drop.size(), 2u) << c.what << ": the library's list stays whole";
        EXPECT_EQ(StateOf(Record(BankType::WithImage).boughtBankItems, 1).buyCount, 1) << c.what;
        EXPECT_EQ(offer.IsActive(1200), !c.othersBought) << c.what;
    }
}

// The picture offer's stand-in window: its main reward, the decor skin of its
// cheapest bank part, comes with the last of its three parts, whichever that
// is; a bank part gives the rest of its drop and no decor skin.
TEST_F(SpecialOffersTest, ThePictureOffersDecorSkinComesOnlyWithItsLastPart)
{
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    const std::string path = "Rooms/Room_1/Decor/Decor_7";
    const auto skinned = [](const char* price, int skin) {
        // Both parts give 50 coins and a skin. The price differs because the cheaper part's skin
        // is the reward for the whole set.
        return std::string(R"(,"price":)") + price + R"(,"drop":[{"id":4,"data":{"decorSkin":[{"decor":)"
               + std::to_string(skin) + R"(}]}},{"id":1,"data":{"currency":[{"currencyID":2,"count":50}]}}])";
    };
    // A, the dearer, with skin 5; B, the cheaper, with skin 6, the main reward.
    std::string library
        = Sets({Part(1, 9, 10, 4, skinned("4.99", 5)), Part(2, 9, 11, 4, skinned("1.99", 6))}, {MarketPart(50, 4)},
               R"(,"decor":[{"id":7,"scenePath":")" + path
                   + R"("}],)"
                     R"("decorSkins":[{"id":5,"decorId":7,"bundleId":4,"systemId":"Var_2"},)"
                     R"({"id":6,"decorId":7,"bundleId":4,"systemId":"Var_3"}])");
    // Type 9 is not among the bank types that Library lists, so it is added here for the manager
    // to offer it.
    library.replace(library.find(R"({"id":28}])"), 10, R"({"id":28},{"id":9}])");
    const struct {
        const char* what;
        bool marketFirst;
    } cases[] = {
        {"the market part last", false},
        {"a bank part last", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->GetData()->specialOfferData.offers.clear();
        player->GetData()->CooldownSlotsData.cooldownSlotItems.clear();
        player->GetData()->decorData = {};
        Load(library);
        Begin();
        player->SpecialOffers.swap(offers);
        auto& offer = As<Game::WithImageSpecialOfferController>(player->SpecialOffers->GetOffer(BankType::WithImage));
        ASSERT_EQ(IdsOf(offer.CurrentBankItems()), (std::vector<std::int32_t>{1, 2}));
        // Buying the market part directly leaves the two bank parts for the window, and the set is
        // then completed by a store payment instead of the market step.
        if (c.marketFirst) {
            bool all = true;
            offer.OnSubItemBought(OfferSubItemType::Market, 50, 1000, all);
            ASSERT_FALSE(all);
        }
        // The window buys A, then B, then the market part.
        const std::size_t parts = c.marketFirst ? 2 : 3;
        for (std::size_t i = 0; i < parts; ++i) {
            const bool bank = i < 2;
            const int coins = player->Money->GetCurrencyCount(2);
            windows.OpenWithImageSpecialOfferWindow(true, {});
            // The market part does not go through the store: its purchase is complete when the
            // window call returns, while a bank part waits for the answer.
            ASSERT_EQ(shop.store->open.has_value(), bank) << "part " << i;
            if (bank)
                shop.store->Answer(Core::ScriptedPurchaseStore::Outcome::Success);
            const bool last = i + 1 == parts;
            EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + (bank ? 50 : 0)) << "part " << i;
            EXPECT_EQ(offer.IsActive(-1), !last) << "part " << i;
            // Var_3 is the skin of the cheaper part B. In the second case B is also the last part,
            // in the first it is bought second and its skin must still wait for the market part.
            EXPECT_EQ(player->Decor->IsSkinExist(path, "Var_3"), last) << "the main reward, part " << i;
            EXPECT_FALSE(player->Decor->IsSkinExist(path, "Var_2")) << "the dearer part's skin, part " << i;
        }
        player->SpecialOffers.swap(offers);
    }
}

TEST_F(SpecialOffersTest, ASavedPairIsCheckedAndItsMissingIdsAreFilledIn)
{
    const struct {
        const char* what;
        BankType type;
        std::int32_t bankId;
        std::vector<std::int32_t> bankIds;
        std::int32_t marketId;
        bool consistent;
        std::int32_t bankIdAfter;
        std::int32_t marketIdAfter;
    } cases[] = {
        {"nothing saved", BankType::WithImage, 0, {}, 0, true, 0, 0},
        {"the pair without its main id", BankType::WithImage, 0, {1, 2}, 50, true, 1, 50},
        {"the pair without its market id", BankType::WithImage, 1, {1, 2}, 0, true, 1, 50},
        {"one id only", BankType::WithImage, 1, {1}, 50, false, 1, 50},
        {"main id not first", BankType::WithImage, 2, {1, 2}, 50, false, 2, 50},
        {"two packages", BankType::WithImage, 1, {1, 3}, 50, false, 1, 50},
        {"a market item of another package", BankType::WithImage, 1, {1, 2}, 51, false, 1, 51},
        {"companion without its main id", BankType::RegularBpCompanion, 0, {21, 22}, 0, false, 0, 0},
        {"companion pair", BankType::RegularBpCompanion, 21, {21, 22}, 0, true, 21, 0},
        {"companion of two sequences", BankType::RegularBpCompanion, 21, {21, 23}, 0, false, 21, 0},
    };
    // Items 1 and 2 share package 4 and item 3 has package 5, which makes {1, 3} a wrong pair.
    // Items 21 and 22 share sequence 5 and item 23 has sequence 6, which breaks {21, 23}.
    Load(Sets({Part(1, 9, 10, 4), Part(2, 9, 11, 4), Part(3, 9, 12, 5), Part(21, 24, 5, 1), Part(22, 24, 5, 1),
               Part(23, 24, 6, 1)},
              {MarketPart(50, 4), MarketPart(51, 5)}));
    for (const auto& c : cases) {
        // The controller is not given an Init, which would check the record itself; the record is
        // filled afterwards and the check is called directly.
        auto owned = Game::SpecialOfferControllerFactory::CreateSpecialOfferController(c.type, &Record(c.type));
        auto& record = Record(c.type);
        record.bankId = c.bankId;
        record.bankIds = c.bankIds;
        record.marketId = c.marketId;
        // Earlier than the 1000 of the check, so a show time in the future cannot be the reason
        // for a refusal.
        record.beginShowTime = c.bankIds.empty() ? 0 : 500;
        EXPECT_EQ(owned->TestDataIsConsistent(1000), c.consistent) << c.what;
        EXPECT_EQ(record.bankId, c.bankIdAfter) << c.what;
        EXPECT_EQ(record.marketId, c.marketIdAfter) << c.what;
    }
}

TEST_F(SpecialOffersTest, ASimplePairIsTwoItemsOfOneSequenceAndAnUnpairedItemGivesWayUnlogged)
{
    const struct {
        const char* what;
        bool fivesSpent;
        int chosen;
        int second;
    } cases[] = {
        {"the pair of 5 free", false, 1, 2},
        {"the pair of 5 spent", true, 4, 5},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture captured;
        player->GetData()->specialOfferData.offers.clear();
        // Item 3 is alone in sequence 6. Once the pair of 5 is spent it is the next candidate, but
        // without a partner it gives way to the pair of 7, and this ordinary case must not log an
        // error.
        Load(Sets({Part(1, 10, 5, 1, R"(,"limitShop":1)"), Part(2, 10, 5, 1, R"(,"limitShop":1)"), Part(3, 10, 6, 1),
                   Part(4, 10, 7, 1), Part(5, 10, 7, 1)},
                  {}));
        auto& record = Record(BankType::SimpleOffer);
        if (c.fivesSpent)
            record.boughtBankItems = {{1, 1, 0, 1}, {2, 1, 0, 1}};
        auto owned = Alone(BankType::SimpleOffer);
        auto& offer = As<Game::SimpleSpecialOfferController>(owned.get());
        offer.TryPrepareForActivation(1000);
        ASSERT_NE(offer.PreparedMainBankItem(), nullptr) << c.what;
        EXPECT_EQ(offer.PreparedMainBankItem()->id, c.chosen) << c.what;
        offer.ActivatePrepared(1000);
        EXPECT_EQ(IdsOf(offer.CurrentBankItems()), (std::vector<std::int32_t>{c.chosen, c.second})) << c.what;
        EXPECT_EQ(captured.Count(Engine::LogType::Error, "PrepareNextMainBankItemForActivation"), 0) << c.what;
    }
}

TEST_F(SpecialOffersTest, AFirstActivationCountsThePairsShowsOnlyWhereTheShowCountIsDeferred)
{
    const struct {
        BankType type;
        // Both types have a main item and a partner. The skin type counts a show for each of the
        // two at its first activation, the simple type counts none for either.
        int shows;
    } cases[] = {{BankType::DoubleSpecialOfferWithSkin, 1}, {BankType::SimpleOffer, 0}};
    for (const auto& c : cases) {
        player->GetData()->specialOfferData.offers.clear();
        const int type = static_cast<int>(c.type);
        Load(Sets({Part(1, type, 5, 1, COINS), Part(2, type, 5, 1, COINS)}, {}));
        auto offer = Alone(c.type);
        offer->TryPrepareForActivation(1000);
        offer->ActivatePrepared(1000);
        const auto& states = Record(c.type).boughtBankItems;
        for (const int id : {1, 2})
            EXPECT_EQ(StateOf(states, id).showCount, c.shows) << static_cast<int>(c.type) << " item " << id;
        // The pair is saved in both cases, so the difference in shows does not come from one of
        // them having failed to activate.
        EXPECT_EQ(Record(c.type).bankIds, (std::vector<std::int32_t>{1, 2}));
    }
}

// The device's connection, as the battle passes read it.

TEST_F(SpecialOffersTest, TheBattlePassCompanionIsPreparedOnlyWithItsRunningPassAndEndsWithIt)
{
    // Creating this object is enough to decide what the battle passes read as the device's
    // connection. It hides the fixture's clock field of the same name.
    DeviceOnline device;
    Load(Sets({Part(1, 24, 5, 1, std::string(R"(,"linkBattlePass":77)") + COINS),
               Part(2, 24, 5, 1, std::string(R"(,"linkBattlePass":77)") + COINS)},
              {}));
    {
        // The offer is scoped so that this controller is gone before the pass is added.
        auto offer = Alone(BankType::RegularBpCompanion);
        EXPECT_EQ(offer->PrepareNextMainBankItemForActivation(), nullptr) << "no pass";
    }
    auto pass = std::make_unique<Game::StandInBattlePass>(Game::BattlePassType::Base);
    Game::StandInBattlePass& regular = *pass;
    player->BattlePassController->AddBattlePass(std::move(pass));
    const struct {
        const char* what;
        int passId;
        bool active;
        bool online;
        bool prepared;
    } cases[] = {
        {"another pass", 78, true, true, false},
        {"its pass not running", 77, false, true, false},
        {"its pass offline", 77, true, false, false},
        {"its pass running", 77, true, true, true},
    };
    for (const auto& c : cases) {
        regular.RunAs(c.passId, 50000);
        // Set after RunAs, so that the value of the row is the one in force.
        regular.Active = c.active;
        device.online = c.online;
        auto owned = Alone(BankType::RegularBpCompanion);
        auto& offer = As<Game::RegularBattlePassCompanionSpecialOfferController>(owned.get());
        EXPECT_EQ(offer.CurrentBattlePass(), &regular) << c.what;
        offer.TryPrepareForActivation(1000);
        ASSERT_EQ(offer.IsReadyForActivation(), c.prepared) << c.what;
        if (!c.prepared)
            continue;
        offer.ActivatePrepared(1000);
        // Counted to the pass's end: 50000 - 1000 = 49000, although the items have a duration of
        // 3600.
        EXPECT_EQ(offer.GetLeftTime(1000), 49000) << c.what;
        EXPECT_TRUE(offer.IsActive(49999)) << c.what;
        regular.Active = false;
        // At 2000 there is plenty of time left, so it is the pass being switched off that ends the
        // offer.
        EXPECT_FALSE(offer.IsActive(2000)) << "the offer ends with its pass";
    }
}

// The pass's offers last until the pass ends, counted from the show: a
// record shown at the bottom of what a stamp holds is long over.
TEST_F(SpecialOffersTest, APassOfferKeptOfflineShownAtTheIntBottomIsOver)
{
    Load(Sets({Item(9, 28, 10, std::string(R"(,"linkBattlePass":77)") + COINS),
               Part(1, 24, 5, 1, std::string(R"(,"linkBattlePass":77)") + COINS)},
              {}));
    auto pass = std::make_unique<Game::StandInBattlePass>(Game::BattlePassType::Base);
    // The pass is running and ends at 50000, so both offers would have time left if the show stamp
    // were not taken into account.
    pass->RunAs(77, 50000);
    player->BattlePassController->AddBattlePass(std::move(pass));
    const struct {
        BankType type;
        std::int32_t bankId;
    } cases[] = {{BankType::TicketMultiplier, 9}, {BankType::RegularBpCompanion, 1}};
    // Offline the start keeps the record as it is; the ASSERT below confirms that the extreme
    // stamp got through.
    online = false;
    for (const auto& c : cases) {
        auto& record = Record(c.type);
        record.bankId = c.bankId;
        record.bankIds = {c.bankId};
        record.beginShowTime = std::numeric_limits<std::int32_t>::min();
        record.beginBuyTime = 0;
        auto offer = Alone(c.type, 1000);
        ASSERT_EQ(record.beginShowTime, std::numeric_limits<std::int32_t>::min()) << static_cast<int>(c.type);
        EXPECT_FALSE(offer->IsActive(1000)) << static_cast<int>(c.type);
        EXPECT_EQ(offer->GetLeftTime(1000), 0) << static_cast<int>(c.type);
    }
}

// X1, X2, X3 of package 4 after Y1, Y2 of package 3; market steps M1, M2 of
// package 4 and N1 of package 3.
std::string CascadeLibrary(const std::string& moreX2 = "")
{
    // Sequences run from 1 to 5 across the two packages, which puts the group of package 4 at the
    // end of the list. Each group has market steps of its own, matched by package.
    return Sets({Part(11, 22, 1, 3, COINS), Part(12, 22, 2, 3, COINS), Part(1, 22, 3, 4, COINS),
                 Part(2, 22, 4, 4, moreX2 + COINS), Part(3, 22, 5, 4, COINS)},
                {MarketPart(50, 4), MarketPart(51, 4), MarketPart(60, 3)});
}

TEST_F(SpecialOffersTest, TheCascadeIsTheGroupEndingTheListWithItsPackagesMarketSteps)
{
    TestSupport::LogCapture captured;
    Load(CascadeLibrary());
    auto owned = Alone(BankType::Cascade);
    auto& offer = As<Game::CascadeOfferController>(owned.get());
    // The cascade is the group of neighbouring items that reaches the end of the list. Items 11
    // and 12 are followed by items of another package, so their group is rejected with one log
    // line naming its first item.
    offer.TryPrepareForActivation(1000);
    ASSERT_NE(offer.PreparedMainBankItem(), nullptr);
    EXPECT_EQ(offer.PreparedMainBankItem()->id, 1) << "package 3 does not end the list";
    EXPECT_EQ(captured.Count(Engine::LogType::Error,
                             "WithImage PrepareNextMainBankItemForActivation: didn't find pair for bankitem id: 11"),
              1);
    offer.ActivatePrepared(1000);
    const auto& record = Record(BankType::Cascade);
    EXPECT_EQ(record.bankIds, (std::vector<std::int32_t>{1, 2, 3}));
    // Of the three market items the two from package 4 are taken; 60 belongs to package 3.
    EXPECT_EQ(record.marketIds, (std::vector<std::int32_t>{50, 51}));
    EXPECT_EQ(offer.CurrentMarketItems().size(), 2u);
    for (const int id : {1, 2, 3})
        EXPECT_EQ(StateOf(record.boughtBankItems, id).showCount, 1) << id;
    // The record that an activation writes must pass the controller's own check, or the next
    // online start would reset a running cascade.
    EXPECT_TRUE(offer.TestDataIsConsistent(2000));
}

TEST_F(SpecialOffersTest, ACascadeWithAStepOutOfTheAudienceComesBackOnlyWithAsManyBankSteps)
{
    const struct {
        const char* what;
        std::vector<std::int32_t> savedBankIds;
        bool prepared;
    } cases[] = {
        {"never shown", {}, true},
        {"shown with two bank steps", {1, 3}, true},
        {"shown with three bank steps", {1, 2, 3}, false},
    };
    // A step whose rules do not read is out of every audience, not a throw out of the offers' tick.
    for (const char* audience : {OTHER_AUDIENCE, R"(,"targeting":5)"}) {
        for (const auto& c : cases) {
            player->GetData()->specialOfferData.offers.clear();
            Load(CascadeLibrary(audience));
            auto& record = Record(BankType::Cascade);
            auto owned = Alone(BankType::Cascade);
            record.bankIds = c.savedBankIds;
            auto& offer = As<Game::CascadeOfferController>(owned.get());
            const Game::BankLibItem* prepared = nullptr;
            // The rules that do not read must have the same effect as an audience the player is
            // not in, for each of the three records.
            EXPECT_NO_THROW(prepared = offer.PrepareNextMainBankItemForActivation()) << c.what << audience;
            EXPECT_EQ(prepared != nullptr, c.prepared) << c.what << audience;
        }
    }
}

TEST_F(SpecialOffersTest, ARejectedCascadePreparationLeavesTheRunningStepsAlone)
{
    Load(CascadeLibrary());
    auto owned = Alone(BankType::Cascade);
    auto& offer = As<Game::CascadeOfferController>(owned.get());
    offer.TryPrepareForActivation(1000);
    offer.ActivatePrepared(1000);
    // The group now misses the player's level.
    Game::BankLibrary::Instance()->GetItem(1)->showRanges = {{50, 60}};
    // The preparation fails while the cascade still runs. What it gathered so far must not replace
    // the current steps, neither in the controller nor on the record.
    EXPECT_EQ(offer.PrepareNextMainBankItemForActivation(), nullptr);
    EXPECT_EQ(offer.CurrentMarketItems().size(), 2u);
    EXPECT_EQ(Record(BankType::Cascade).marketIds, (std::vector<std::int32_t>{50, 51}));
    // Back in range, the group is whole again.
    Game::BankLibrary::Instance()->GetItem(1)->showRanges.clear();
    EXPECT_NE(offer.PrepareNextMainBankItemForActivation(), nullptr);
    // A preparation that succeeds later must still give all three bank steps.
    offer.ActivatePrepared(5000);
    EXPECT_EQ(Record(BankType::Cascade).bankIds, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(SpecialOffersTest, ACascadeIsBoughtStepByStepAndItsLastStepClosesIt)
{
    using Step = std::pair<OfferSubItemType, int>;
    // The steps are bought out of order on purpose: the records do not depend on the sequence in
    // which the window sells them.
    const Step x1{OfferSubItemType::Bank, 1}, x2{OfferSubItemType::Bank, 2}, x3{OfferSubItemType::Bank, 3};
    const Step m1{OfferSubItemType::Market, 50}, m2{OfferSubItemType::Market, 51};
    const struct {
        const char* what;
        std::vector<Step> order;
        int bankId;
        std::vector<std::int32_t> bankIds;
    } cases[] = {
        {"M2 last", {x2, m1, x1, x3, m2}, 0, {}},
        {"X3 last", {x2, m1, x1, m2, x3}, 3, {3, 3, 3}},
    };
    for (const auto& c : cases) {
        player->GetData()->specialOfferData.offers.clear();
        Load(CascadeLibrary());
        auto owned = Alone(BankType::Cascade);
        auto& offer = As<Game::CascadeOfferController>(owned.get());
        offer.TryPrepareForActivation(1000);
        offer.ActivatePrepared(1000);
        stamp = 1500;
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            bool all = true;
            // This overload takes no time and uses the stamp clock, so each purchase is recorded
            // at 1500.
            offer.OnSubItemBought(c.order[i].first, c.order[i].second, all);
            EXPECT_EQ(all, i + 1 == c.order.size()) << c.what << " step " << i;
            EXPECT_EQ(offer.IsActive(1600), i + 1 < c.order.size()) << c.what << " step " << i;
        }
        const auto& record = Record(BankType::Cascade);
        for (const int id : {1, 2, 3})
            EXPECT_EQ(StateOf(record.boughtBankItems, id).fullBuyCount, 1) << c.what << " " << id;
        for (const int id : {50, 51})
            EXPECT_EQ(StateOf(record.boughtMarketItems, id).fullBuyCount, 1) << c.what << " " << id;
        EXPECT_EQ(record.bankId, c.bankId) << c.what;
        EXPECT_EQ(record.bankIds, c.bankIds) << c.what;
        EXPECT_EQ(IdsOf(offer.CurrentBankItems()), c.bankIds) << c.what;
        EXPECT_EQ(record.beginBuyTime, 1500) << c.what;
        stamp = 0;
    }
}

TEST_F(SpecialOffersTest, APendingCascadeItemRecordsOnlyACurrentStepAndAlwaysGrantsItsDrop)
{
    Load(CascadeLibrary());
    auto owned = Alone(BankType::Cascade);
    auto& offer = As<Game::CascadeOfferController>(owned.get());
    offer.TryPrepareForActivation(1000);
    offer.ActivatePrepared(1000);
    // Item 3 is a step of the running cascade. Item 11 belongs to the other package: its payment
    // was made, so its coins are given, but there is no step to mark.
    for (const auto& [id, recorded] : std::vector<std::pair<int, bool>>{{3, true}, {11, false}}) {
        const auto drops = offer.AutoBuyBankItemForPendingPurchase(*Game::BankLibrary::Instance()->GetItem(id));
        ASSERT_EQ(drops.size(), 1u) << id;
        EXPECT_EQ(drops[0].GetCurrencyCount(2), 50) << id;
        EXPECT_EQ(offer.TestSubItemBought(OfferSubItemType::Bank, id), recorded) << id;
    }
    // With one step of five bought the cascade goes on.
    EXPECT_TRUE(offer.IsActive(1100));
}

// ---- the doggy bank

std::string DoggyBankLibrary(int maxCurrency = 1000)
{
    // One item that may be bought from 100 coins on. Its own drop of 50 coins lets a test tell
    // that drop from the coins collected.
    return Sets({Part(7, 7, 1, 1, R"(,"minCurrency":100,"maxCurrency":)" + std::to_string(maxCurrency) + COINS)}, {});
}

TEST_F(SpecialOffersTest, TheDoggyBankMakesOneCoinDrop)
{
    // The drop has to look like one from the library, one entry of kind 1 with currency 2, so that
    // it can be granted the same way.
    const auto drops = Game::DoggyBankSpecialOfferController::CreateCoinsDrop(350);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].id, 1);
    ASSERT_TRUE(drops[0].GetCurrency().has_value());
    ASSERT_EQ(drops[0].GetCurrency()->size(), 1u);
    EXPECT_EQ(drops[0].GetCurrency()->front().currencyID, 2);
    EXPECT_EQ(drops[0].GetCurrency()->front().count, 350);
}

TEST_F(SpecialOffersTest, APendingDoggyBankGrantsItsCoinsOrItsCapacity)
{
    const struct {
        const char* what;
        int maxCurrency;
        int collected;
        int coins;
        bool bought;
        bool logged;
    } cases[] = {
        {"collected coins", 1000, 350, 350, true, false},
        {"empty bank", 1000, 0, 1000, true, false},
        {"empty bank without capacity", 0, 0, 50, false, true},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture captured;
        player->GetData()->specialOfferData.offers.clear();
        Load(DoggyBankLibrary(c.maxCurrency));
        auto owned = Alone(BankType::DoggyBank);
        auto& offer = As<Game::DoggyBankSpecialOfferController>(owned.get());
        offer.TryPrepareForActivation(1000);
        offer.ActivatePrepared(1000);
        offer.AddCollectedCoinCount(c.collected);
        // Differs from the activation at 1000, so the purchase time read below can only come from
        // the stamp clock.
        stamp = 1200;
        const auto drops = offer.AutoBuyBankItemForPendingPurchase(*Game::BankLibrary::Instance()->GetItem(7));
        stamp = 0;
        ASSERT_EQ(drops.size(), 1u) << c.what;
        EXPECT_EQ(drops[0].GetCurrencyCount(2), c.coins) << c.what;
        EXPECT_EQ(offer.IsBought(), c.bought) << c.what;
        EXPECT_EQ(Record(BankType::DoggyBank).beginBuyTime, c.bought ? 1200 : 0) << c.what;
        EXPECT_EQ(captured.Count(Engine::LogType::Error, "AutoBuyBankItemForPendingPurchase: coinsToGive doggyBank is 0"),
                  c.logged ? 1 : 0)
            << c.what;
    }
}

TEST_F(SpecialOffersTest, EveryDoggyBankActivationStartsEmptyAndCollectedCoinsAreSaved)
{
    Load(DoggyBankLibrary());
    Begin();
    int saves = 0;
    offers->AddOnInternalDataChanged([&saves] { ++saves; });
    auto owned = Game::SpecialOfferControllerFactory::CreateSpecialOfferController(BankType::DoggyBank,
                                                                                   &Record(BankType::DoggyBank));
    // The manager is passed as the owner, which is how a change in this separately made controller
    // reaches the callback counting the saves.
    owned->Init(1000, false, offers.get());
    auto& offer = As<Game::DoggyBankSpecialOfferController>(owned.get());
    offer.TryPrepareForActivation(1000);
    offer.ActivatePrepared(1000);
    // The activation may have reported changes of its own; the count restarts so that the next
    // lines measure the coins alone.
    saves = 0;
    // Setting the value it already has is no change and must not cause a save.
    offer.SetPrevCollectedCoinCount(0);
    EXPECT_EQ(saves, 0);
    offer.AddCollectedCoinCount(120);
    EXPECT_EQ(saves, 1) << "collected coins are saved at once";
    EXPECT_TRUE(offer.MinCoinCountCollected());
    EXPECT_FALSE(offer.MaxCoinCountCollected());
    offer.OnProgressShowed();
    EXPECT_EQ(offer.PrevCollectedCoinCount(), 120);
    // 120 + 900 = 1020 passes the maximum of 1000. The count is kept at 1020 and not cut to the
    // maximum.
    offer.AddCollectedCoinCount(900);
    EXPECT_TRUE(offer.MaxCoinCountCollected());
    auto& record = Record(BankType::DoggyBank);
    record.windowShowedAfterCondition = true;
    offer.OnBought(1500);
    EXPECT_EQ(offer.CollectedCoinCount(), 1020) << "the coins stay until the next activation";
    // 5000 lies after the first show's end at 4600. The activation, not the purchase, empties the
    // bank and resets the progress shown and the window flag.
    offer.TryPrepareForActivation(5000);
    offer.ActivatePrepared(5000);
    EXPECT_EQ(offer.CollectedCoinCount(), 0);
    EXPECT_EQ(offer.PrevCollectedCoinCount(), 0);
    EXPECT_FALSE(record.windowShowedAfterCondition);
    EXPECT_FALSE(offer.MinCoinCountCollected());
}

TEST_F(SpecialOffersTest, TheMatchSceneAsksTheDoggyBankOfferWhetherItIsReady)
{
    Load(DoggyBankLibrary());
    EXPECT_FALSE(Game::PlayerMatch3Link::IsDoggyBankReadyToShow()) << "no offer";
    auto offer = Alone(BankType::DoggyBank);
    // The pointer is kept because the manager owns the controller after the next line, while the
    // test still has to activate it.
    auto* raw = offer.get();
    player->SpecialOffers->SetOffer(BankType::DoggyBank, std::move(offer), true);
    EXPECT_FALSE(Game::PlayerMatch3Link::IsDoggyBankReadyToShow()) << "not activated";
    raw->TryPrepareForActivation(1000);
    raw->ActivatePrepared(1000);
    EXPECT_TRUE(Game::PlayerMatch3Link::IsDoggyBankReadyToShow());
    server = 1000 + 3600;
    EXPECT_FALSE(Game::PlayerMatch3Link::IsDoggyBankReadyToShow()) << "its time is over";
}

// ---- the subscription

// Midnight of a day of the device (its clock runs on UTC here).
constexpr std::int32_t DAY_D = 20000 * 86400;
constexpr std::int32_t HOUR = 3600;
constexpr std::int32_t DAY = 86400;

std::string SubscriptionLibrary()
{
    // The item gives 50 coins at the purchase and 10 for each of its seven days, so a sum tells
    // how many daily gifts it contains.
    return Sets({Part(20, 20, 1, 1,
                      std::string(R"(,"countDays":7,"dailyDrop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":10}]}}])")
                          + COINS)},
                {});
}

TEST_F(SpecialOffersTest, SubscriptionDaysAreCountedOnTheDevicesCalendarUpToItsLastDay)
{
    Load(SubscriptionLibrary());
    auto owned = Alone(BankType::SubscriptionDisposable);
    auto& offer = As<Game::SubscriptionOfferController>(owned.get());
    offer.TryPrepareForActivation(DAY_D);
    offer.ActivatePrepared(DAY_D);
    offer.OnBought(20, DAY_D + 10 * HOUR);
    auto& record = Record(BankType::SubscriptionDisposable);
    // The purchase day counts as the first of the seven, so a new subscription starts at 1 and has
    // six more days to give.
    EXPECT_EQ(record.dailyRewardCounter, 1);
    const struct {
        const char* what;
        std::int64_t last;
        std::int32_t now;
        int due;
    } cases[] = {
        {"the purchase day", DAY_D + 10 * HOUR, DAY_D + 23 * HOUR, 0},
        {"the next morning", DAY_D + 10 * HOUR, DAY_D + DAY + 8 * HOUR, 1},
        {"back on D+3", DAY_D + 10 * HOUR, DAY_D + 3 * DAY + 8 * HOUR, 3},
        {"after D+5, on D+9 at 08:00", DAY_D + 5 * DAY + 8 * HOUR, DAY_D + 9 * DAY + 8 * HOUR, 3},
        {"after D+5, on D+9 at 12:00", DAY_D + 5 * DAY + 8 * HOUR, DAY_D + 9 * DAY + 12 * HOUR, 2},
        {"a clock turned back", DAY_D + 5 * DAY + 8 * HOUR, DAY_D + 3 * DAY, 0},
    };
    for (const auto& c : cases) {
        record.lastDailyRewardTimestamp = c.last;
        record.dailyRewardCounter = 1;
        stamp = c.now;
        EXPECT_EQ(offer.GetDaysDifference(c.now), c.due) << c.what;
        EXPECT_EQ(offer.CanGetDailyReward(), c.due > 0) << c.what;
    }
    // The return on D+3 takes the missed days at once.
    record.lastDailyRewardTimestamp = DAY_D + 10 * HOUR;
    record.dailyRewardCounter = 1;
    stamp = DAY_D + 3 * DAY + 8 * HOUR;
    // Three missed days are taken in one go, 1 + 3 = 4. The stamp moves to now, so nothing more is
    // due today.
    offer.TryGetDailyReward();
    EXPECT_EQ(record.dailyRewardCounter, 4);
    EXPECT_EQ(record.lastDailyRewardTimestamp, stamp);
    EXPECT_FALSE(offer.CanGetDailyReward()) << "taken today";
    // Six taken by D+5; three more due on D+9 stop at the seventh.
    record.lastDailyRewardTimestamp = DAY_D + 5 * DAY + 8 * HOUR;
    record.dailyRewardCounter = 6;
    stamp = DAY_D + 9 * DAY + 8 * HOUR;
    // 6 + 3 would be 9; the counter stops at the item's 7 days, and that ends the subscription.
    offer.TryGetDailyReward();
    EXPECT_EQ(record.dailyRewardCounter, 7);
    EXPECT_FALSE(offer.IsActive(stamp));
    stamp = DAY_D + 10 * DAY + 8 * HOUR;
    EXPECT_FALSE(offer.CanGetDailyReward());
    // A damaged stamp at the 64-bit limits: the bottom is long ago and gives
    // no more than the days; the top is ahead and gives nothing.
    const struct {
        std::int64_t last;
        bool due;
    } limits[] = {{std::numeric_limits<std::int64_t>::min(), true}, {std::numeric_limits<std::int64_t>::max(), false}};
    for (const auto& c : limits) {
        record.lastDailyRewardTimestamp = c.last;
        record.dailyRewardCounter = 1;
        stamp = DAY_D + 3 * DAY;
        EXPECT_EQ(offer.CanGetDailyReward(), c.due) << c.last;
        EXPECT_EQ(offer.GetDaysDifference(stamp) > 0, c.due) << c.last;
        offer.TryGetDailyReward();
        EXPECT_EQ(record.dailyRewardCounter, c.due ? 7 : 1) << c.last;
    }
    stamp = 0;
}

TEST_F(SpecialOffersTest, APendingSubscriptionGrantsItsDropWithOneDailyDropAndLogsWhatItCannotDecorate)
{
    TestSupport::LogCapture captured;
    Load(SubscriptionLibrary());
    auto owned = Alone(BankType::SubscriptionDisposable);
    auto& offer = As<Game::SubscriptionOfferController>(owned.get());
    offer.TryPrepareForActivation(1000);
    offer.ActivatePrepared(1000);
    stamp = 1500;
    const Game::BankLibItem& item = *Game::BankLibrary::Instance()->GetItem(20);
    const auto drops = offer.AutoBuyBankItemForPendingPurchase(item);
    int coins = 0;
    // Adds up all drops: 50 from the item and 10 from one daily drop make 60, whatever their
    // number.
    for (const auto& drop : drops)
        coins += drop.GetCurrencyCount(2);
    EXPECT_EQ(coins, 60);
    // The daily drop is added to a copy; the library's item keeps its single entry.
    EXPECT_EQ(item.drop.size(), 1u);
    const auto& record = Record(BankType::SubscriptionDisposable);
    EXPECT_EQ(record.beginBuyTime, 1500);
    EXPECT_EQ(record.dailyRewardCounter, 1);
    EXPECT_EQ(StateOf(record.boughtBankItems, 20).buyCount, 1);
    EXPECT_TRUE(offer.IsActive(1600)) << "its days run";
    // This item's drop has no decor skin and 404 is no known skin id. Both calls have to log that
    // and carry on.
    offer.SaveState(item);
    EXPECT_EQ(captured.Count(Engine::LogType::Error, "dropDataDecorSkin is null, bankLibItem id:20"), 1);
    offer.SetDecorForPendingPurchase(404);
    EXPECT_EQ(captured.Count(Engine::LogType::Error, "SetDecorForPendingPurchase: Decor skin id is null 404"), 1);
    stamp = 0;
}

// A subscription whose days all ran out comes back on sale: its record still
// counts the old days, but the new activation is not bought until it is sold.
TEST_F(SpecialOffersTest, ASubscriptionOnSaleAgainAfterItsDaysSellsAnew)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    std::string library = SubscriptionLibrary();
    // Adds type 20 to the bank types of the library, which the manager goes by.
    library.replace(library.find(R"({"id":28}])"), 10, R"({"id":28},{"id":20}])");
    Load(library);
    server = device = DAY_D + 10 * HOUR;
    auto& record = Record(BankType::SubscriptionDisposable);
    // A subscription bought 30 days ago with all seven days taken. The last reward is 24 days old
    // and the counter still reads 7.
    record.bankId = 20;
    record.beginShowTime = server - 30 * DAY;
    record.beginBuyTime = server - 30 * DAY + HOUR;
    record.lastDailyRewardTimestamp = server - 24 * DAY;
    record.dailyRewardCounter = 7;
    Begin();
    ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::SubscriptionDisposable}));
    // The new activation has wiped the old purchase time. If it stayed, the offer would look
    // bought and its window would have nothing to sell.
    ASSERT_EQ(record.beginBuyTime, 0);
    player->SpecialOffers.swap(offers);
    const int coins = player->Money->GetCurrencyCount(2);
    windows.OpenSubscriptionOfferWindow(true, {});
    EXPECT_EQ(windows.Opened().back().text, "50 coins now and 10 coins every day");
    ASSERT_TRUE(shop.store->open.has_value()) << "its buy button asks the store";
    EXPECT_EQ(shop.store->open->StoreId, "offer20");
    shop.store->Answer(Outcome::Success);
    EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + 50);
    EXPECT_EQ(record.beginBuyTime, server);
    // The old 7 must give way to 1 at the purchase, or the new subscription would be over as soon
    // as it was paid for.
    EXPECT_EQ(record.dailyRewardCounter, 1) << "its days count afresh";
    player->SpecialOffers.swap(offers);
}

// A start with no room for a subscription still paying out its bought days
// (its slot cooling down, or an earlier offer it clashes with) keeps it
// running: a forced end would start its next activation afresh, days lost.
TEST_F(SpecialOffersTest, ASubscriptionStillPayingOutKeepsItsDaysThroughAStartWithoutRoomForIt)
{
    const struct {
        const char* what;
        const char* subscriptionType;
        bool slotCoolingDown;
    } cases[] = {
        {"one of two slots cooling down", R"({"id":20})", true},
        {"an earlier offer it clashes with", R"({"id":20,"incompatibility":[13]})", false},
    };
    for (const auto& c : cases) {
        // The animated offer has sequence 0 and is looked at before the subscription, so it has
        // the first claim on the room there is.
        std::string library = Sets({Part(20, 20, 1, 1, std::string(R"(,"countDays":7,"cdShop":3600)") + COINS),
                                    Part(2, 13, 0, 2, R"(,"cdTimeout":100000)")},
                                   {});
        library.replace(library.find(R"({"id":28}])"), 10, std::string(R"({"id":28},)") + c.subscriptionType + "]");
        Load(library);
        server = device = DAY_D + 10 * HOUR;
        auto& subscription = Record(BankType::SubscriptionDisposable);
        subscription = Game::SpecialOfferData::SpecialOfferItem(BankType::SubscriptionDisposable);
        subscription.bankId = 20;
        // Bought two days ago with two days taken and the last one yesterday: five days are still
        // owed, and one of them is due now.
        subscription.beginShowTime = server - 2 * DAY;
        subscription.beginBuyTime = server - 2 * DAY + HOUR;
        subscription.lastDailyRewardTimestamp = server - DAY;
        subscription.dailyRewardCounter = 2;
        auto& other = Record(BankType::Animated);
        other = Game::SpecialOfferData::SpecialOfferItem(BankType::Animated);
        other.bankId = 2;
        other.beginShowTime = server - 100;
        Cooldowns().clear();
        if (c.slotCoolingDown)
            Cooldowns().emplace_back(0, 600, server + 600);
        Begin();
        auto subscriptionActive = [this] {
            const auto types = offers->activeOfferTypes();
            return std::find(types.begin(), types.end(), BankType::SubscriptionDisposable) != types.end();
        };
        EXPECT_TRUE(subscriptionActive()) << c.what;
        // Past the other offer's end, the slot's cooldown and the after-buy cooldown.
        server += 2 * HOUR;
        Tick();
        Tick();
        EXPECT_TRUE(subscriptionActive()) << c.what;
        EXPECT_EQ(subscription.beginBuyTime, DAY_D + 10 * HOUR - 2 * DAY + HOUR) << c.what;
        EXPECT_EQ(subscription.dailyRewardCounter, 2) << c.what;
        EXPECT_TRUE(As<Game::SubscriptionOfferController>(offers->GetOffer(BankType::SubscriptionDisposable))
                        .CanGetDailyReward())
            << c.what;
    }
}

TEST_F(SpecialOffersTest, TheFactoryMakesEachOffersOwnController)
{
    Load(Library(2, ""));
    // Each check is a dynamic_cast to the expected class. The picture offer and its event form
    // share one controller.
    const std::vector<std::pair<BankType, std::function<bool(BaseSpecialOfferController*)>>> cases = {
        {BankType::WithImage, [](auto* o) { return dynamic_cast<Game::WithImageSpecialOfferController*>(o) != nullptr; }},
        {BankType::WithImageEvent, [](auto* o) { return dynamic_cast<Game::WithImageSpecialOfferController*>(o) != nullptr; }},
        {BankType::SimpleOffer, [](auto* o) { return dynamic_cast<Game::SimpleSpecialOfferController*>(o) != nullptr; }},
        {BankType::DoubleSpecialOfferWithSkin,
         [](auto* o) { return dynamic_cast<Game::DoubleSpecialOfferWithSkinController*>(o) != nullptr; }},
        {BankType::RegularBpCompanion,
         [](auto* o) { return dynamic_cast<Game::RegularBattlePassCompanionSpecialOfferController*>(o) != nullptr; }},
        {BankType::Cascade, [](auto* o) { return dynamic_cast<Game::CascadeOfferController*>(o) != nullptr; }},
        {BankType::DoggyBank, [](auto* o) { return dynamic_cast<Game::DoggyBankSpecialOfferController*>(o) != nullptr; }},
        {BankType::SubscriptionDisposable,
         [](auto* o) { return dynamic_cast<Game::SubscriptionOfferController*>(o) != nullptr; }},
    };
    // Only the class is asked for, so the controllers are made without Init and over an empty
    // library.
    for (const auto& [type, isOwn] : cases) {
        auto offer = Game::SpecialOfferControllerFactory::CreateSpecialOfferController(type, &Record(type));
        EXPECT_TRUE(isOwn(offer.get())) << static_cast<int>(type);
    }
}

// The cascade with its market steps M1 at 100 keys, giving 5 keys, and M2 at
// 40 coins; and the doggy bank, which collects from 100 up to 1000 coins, its
// item with the drop given.
std::string CascadeAndDoggyBankLibrary(const std::string& jarDrop = "")
{
    std::string library = CascadeLibrary();
    // The three edits work on the exact text the helpers write, with lengths counted by hand: 10,
    // 20 and 8 characters. A change in how Library or MarketPart format their text has to be
    // followed here.
    library.replace(library.find(R"({"id":28}])"), 10, R"({"id":28},{"id":22},{"id":7}])");
    // The first market step asks for currency 1 and gives 5 of it back; the second asks for 40 of
    // currency 2.
    library.replace(library.find(R"({"id":50,"bundle":4})"), 20,
                    R"({"id":50,"bundle":4,"price":[{"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}}],)"
                    R"("drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":5}]}}]})");
    library.replace(library.find(R"({"id":51,"bundle":4})"), 20,
                    R"({"id":51,"bundle":4,"price":[{"id":1,"data":{"currency":[{"currencyID":2,"count":40}]}}]})");
    // The jar is put in front with sequence 0, so the doggy bank takes the first slot and the
    // cascade the second.
    library.replace(library.find(R"("bank":[)"), 8,
                    R"("bank":[{"id":70,"type":7,"sequence":0,"bundle":1,"duration":3600,"identificator":"jar",)"
                    R"("minCurrency":100,"maxCurrency":1000,"usdPrice":2.99)"
                        + jarDrop + "},");
    return library;
}

// The stand-in windows of the cascade and the doggy bank, over the manager
// and the debug store: the cascade's buy button buys its first step not yet
// bought, a bank step through the store, a market step for its coins or, with
// no coins in its price, for nothing; the doggy bank sells its coins, with its
// item's own drop, once it holds its minimum.
TEST_F(SpecialOffersTest, TheCascadeAndDoggyBankWindowsBuyThroughTheStoreAndRecordOnTheOffer)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    Core::ScriptedPurchaseStore* store = shop.store;
    Load(CascadeAndDoggyBankLibrary(R"(,"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":50},)"
                                    R"({"currencyID":1,"count":5}]}}])"));
    Begin();
    ASSERT_EQ(offers->activeOfferTypes(), (std::vector<BankType>{BankType::DoggyBank, BankType::Cascade}));
    player->SpecialOffers.swap(offers);
    WindowsAnsweringOk windows;
    auto& cascade = As<Game::CascadeOfferController>(player->SpecialOffers->GetOffer(BankType::Cascade));
    // Provides more than the 100 keys that the first market step names. That the keys later rise
    // by 5 shows the price was not taken, rather than that it could not be paid.
    player->Money->ChangeRealMoneyData(1, 500);
    const int coins = player->Money->GetCurrencyCount(2);
    int closed = 0;
    const struct {
        const char* what;
        Outcome outcome;
        int id;
        const char* text;
        bool bought;
    } steps[] = {
        {"X1 cancelled", Outcome::Cancel, 1, "Each purchase opens the next one", false},
        {"X1", Outcome::Success, 1, "Each purchase opens the next one", true},
        {"X2", Outcome::Success, 2, "Each purchase opens the next one", true},
        {"X3 pending", Outcome::Pending, 3, "Each purchase opens the next one", false},
    };
    {
        auto german = TestSupport::LoadShippedLocale("de");
        EXPECT_EQ(Game::OfferWindowsStandIn::Text(BankType::Cascade), "Jeder Kauf öffnet den nächsten");
        Game::LocaleLibrary::Instance()->Clear();
    }
    int boughtSteps = 0;
    for (const auto& step : steps) {
        windows.OpenCascadeOfferWindow(true, [&closed] { ++closed; });
        EXPECT_EQ(windows.Opened().back().text, step.text) << step.what;
        EXPECT_EQ(windows.Opened().back().cancelLabel, "No, thanks") << step.what;
        ASSERT_TRUE(store->open.has_value()) << step.what;
        EXPECT_EQ(store->open->StoreId, "offer" + std::to_string(step.id)) << step.what;
        // The row's index equals the number of windows closed before it, so this holds only if the
        // current window is still waiting for the store.
        EXPECT_EQ(closed, static_cast<int>(&step - steps)) << "the window waits for the store: " << step.what;
        if (step.outcome == Outcome::Pending) {
            // The game's service records the payment in progress as it starts.
            Core::PendingPayment payment;
            // A pending answer can be settled later only with this note of the item and its store
            // id.
            payment.bankId = step.id;
            payment.storeId = store->open->StoreId;
            player->SetPendingPayment(payment);
        }
        store->Answer(step.outcome);
        boughtSteps += step.bought;
        EXPECT_EQ(cascade.TestSubItemBought(OfferSubItemType::Bank, step.id), step.bought)
            << step.what;
        EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + 50 * boughtSteps) << "each step's drop: " << step.what;
    }
    EXPECT_EQ(closed, 4);
    // The pending X3 comes with the store's restore.
    player->SpecialOffers->AutoBuyBankItemForPendingPurchase(*Game::BankLibrary::Instance()->GetFirstItemById(3));
    // Ends the store's side of the pending payment. The offer was told by the call before it, and
    // the step now counts as bought.
    Core::PurchasingService::Instance().FinishPendingPurchase("offer3");
    EXPECT_TRUE(cascade.TestSubItemBought(OfferSubItemType::Bank, 3));
    // The market steps take no store and cost their coins alone: M1, priced in
    // keys only, is free and gives its keys; M2 costs its coins and ends the cascade.
    const struct {
        const char* what;
        int id;
        const char* label;
        int keys;
        int coins;
        bool last;
    } marketSteps[] = {
        {"M1", 50, "Free", 5, 0, false},
        {"M2", 51, "40", 0, -40, true},
    };
    for (const auto& step : marketSteps) {
        const int keysBefore = player->Money->GetCurrencyCount(1);
        const int coinsBefore = player->Money->GetCurrencyCount(2);
        windows.OpenCascadeOfferWindow(true, [&closed] { ++closed; });
        EXPECT_EQ(windows.Opened().back().okLabel, step.label) << step.what;
        EXPECT_FALSE(store->open.has_value()) << step.what;
        EXPECT_EQ(player->Money->GetCurrencyCount(1), keysBefore + step.keys) << step.what;
        EXPECT_EQ(player->Money->GetCurrencyCount(2), coinsBefore + step.coins) << step.what;
        // The last step closes the cascade and raises the full counts to the buy counts, after
        // which a part no longer reads as bought. For that step the end of the offer is the proof.
        if (!step.last) {
            EXPECT_TRUE(cascade.TestSubItemBought(OfferSubItemType::Market, step.id)) << step.what;
        }
        EXPECT_EQ(cascade.IsActive(-1), !step.last) << step.what;
    }
    EXPECT_EQ(closed, 6);

    auto& doggyBank = As<Game::DoggyBankSpecialOfferController>(player->SpecialOffers->GetOffer(BankType::DoggyBank));
    // 60 is below the minimum of 100, so the window just informs. Another 90 make 150, and the buy
    // button asks the store.
    doggyBank.AddCollectedCoinCount(60);
    windows.OpenDoggyBankIntervalWindow(true, [&closed] { ++closed; });
    EXPECT_EQ(windows.Opened().back().text, "Win levels to fill it with coins");
    EXPECT_EQ(windows.Opened().back().okLabel, "OK") << "nothing to buy below the minimum";
    {
        auto german = TestSupport::LoadShippedLocale("de");
        windows.OpenDoggyBankIntervalWindow(true, [&closed] { ++closed; });
        EXPECT_EQ(windows.Opened().back().title, "Spardose");
        EXPECT_EQ(windows.Opened().back().text, "Gewinne Level, um sie zu füllen");
        Game::LocaleLibrary::Instance()->Clear();
    }
    EXPECT_FALSE(store->open.has_value());
    doggyBank.AddCollectedCoinCount(90);
    windows.OpenDoggyBankIntervalWindow(true, [&closed] { ++closed; });
    ASSERT_TRUE(store->open.has_value());
    EXPECT_EQ(store->open->StoreId, "jar");
    const int before = player->Money->GetCurrencyCount(2);
    const int keysBefore = player->Money->GetCurrencyCount(1);
    store->Answer(Outcome::Success);
    // 150 coins held and 50 from the item's drop, given by one payment.
    EXPECT_EQ(player->Money->GetCurrencyCount(2), before + 150 + 50) << "the coins held and the item's own";
    EXPECT_EQ(player->Money->GetCurrencyCount(1), keysBefore + 5) << "the item's own keys";
    EXPECT_TRUE(doggyBank.IsBought());
    // Six from the cascade, two from the doggy bank below its minimum and one from its purchase.
    EXPECT_EQ(closed, 9);
    player->SpecialOffers.swap(offers);
}

// A cascade window shown before a step's payment settled elsewhere (a store
// answer that reached the game after a restart reopened the window) shows
// that step's price: its buy button sells nothing and closes, so the
// player reopens it on the next step at that step's price.
TEST_F(SpecialOffersTest, ACascadeWindowLeftOnAStepSoldMeanwhileSellsNoOtherStep)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    ScriptedStoreOnline shop;
    Core::ScriptedPurchaseStore* store = shop.store;
    Load(CascadeAndDoggyBankLibrary());
    Begin();
    player->SpecialOffers.swap(offers);
    auto& cascade = As<Game::CascadeOfferController>(player->SpecialOffers->GetOffer(BankType::Cascade));
    Game::GameWindowManager windows;
    std::vector<Game::GameWindowManager::Answer> held;
    // Keeps each window's reply instead of answering, so that the test decides in which order the
    // two windows are answered.
    windows.SetResponder([&held](const Game::GameWindowManager::WindowRequest&,
                                 const Game::GameWindowManager::Answer& reply) { held.push_back(reply); });
    int closed = 0;
    windows.OpenCascadeOfferWindow(true, [&closed] { ++closed; });
    windows.OpenCascadeOfferWindow(true, [&closed] { ++closed; });
    ASSERT_EQ(held.size(), 2u);
    ASSERT_EQ(windows.Opened()[0].okLabel, windows.Opened()[1].okLabel) << "both show the first step";
    // The newer window is answered first and buys the step; the older one then still shows a step
    // already sold.
    held[1](Game::GameWindowManager::CHOICE_OK);
    ASSERT_TRUE(store->open.has_value());
    EXPECT_EQ(store->open->StoreId, "offer1");
    store->Answer(Outcome::Success);
    ASSERT_TRUE(cascade.TestSubItemBought(OfferSubItemType::Bank, 1));
    EXPECT_EQ(closed, 1);

    held[0](Game::GameWindowManager::CHOICE_OK);
    // The cascade's next step is for sale at this point, so a window that looked up the current
    // step when answered would have opened a purchase for it.
    EXPECT_FALSE(store->open.has_value()) << "the window showing the sold step sold the next one";
    EXPECT_FALSE(cascade.TestSubItemBought(OfferSubItemType::Bank, 2));
    EXPECT_EQ(closed, 2);
    player->SpecialOffers.swap(offers);
}

// A cascade coin step bought without its coins: the bank opens in the
// window's place, or an alert when it cannot, and the window's close comes
// once that closes, so the chain the window was shown in goes on.
TEST_F(SpecialOffersTest, ACascadeStepShortOfCoinsClosesItsWindowWithTheBank)
{
    ScriptedStoreOnline shop;
    TestSupport::UiProcessRoot root;
    // The bank window takes its purchasing service from this root, so the root has to exist before
    // the windows open.
    root.internalData.purchasingService = &Core::PurchasingService::Instance();
    const struct {
        const char* what;
        bool online;
        std::string window;
    } cases[] = {
        {"online", true, "BankWindow"},
        {"offline", false, Game::GameWindowManager::INTERNET_ALERT_WINDOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->GetData()->specialOfferData.offers.clear();
        Load(CascadeAndDoggyBankLibrary());
        Begin();
        player->SpecialOffers.swap(offers);
        auto& cascade = As<Game::CascadeOfferController>(player->SpecialOffers->GetOffer(BankType::Cascade));
        // Every step before M2, at 40 coins, is bought.
        for (const auto& [kind, id] : std::vector<std::pair<OfferSubItemType, int>>{{OfferSubItemType::Bank, 1},
                                                                                    {OfferSubItemType::Bank, 2},
                                                                                    {OfferSubItemType::Bank, 3},
                                                                                    {OfferSubItemType::Market, 50}}) {
            bool all = false;
            // Marks the steps on the record directly. No drop is given, so the coins are
            // unaffected.
            cascade.OnSubItemBought(kind, id, all);
        }
        // Brings the balance to exactly 39, one coin short of the step's price.
        player->Money->ChangeRealMoneyData(2, 39 - player->Money->GetCurrencyCount(2));
        WindowsAnsweringOk windows;
        // Both the offers' hook and the device's connection have to agree, and both are put back
        // at the end of the round because the next Begin expects to be online.
        online = shop.device.online = c.online;
        int closed = 0;
        windows.OpenCascadeOfferWindow(true, [&closed] { ++closed; });
        // The second window takes the place of a purchase. Both are answered at once, and the
        // close is reported once, not once for each window.
        ASSERT_EQ(windows.Opened().size(), 2u);
        EXPECT_EQ(windows.Opened()[0].window, "CascadeOfferWindow");
        EXPECT_EQ(windows.Opened()[1].window, c.window);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(player->Money->GetCurrencyCount(2), 39);
        EXPECT_FALSE(cascade.TestSubItemBought(OfferSubItemType::Market, 51));
        EXPECT_TRUE(cascade.IsActive(-1));
        player->SpecialOffers.swap(offers);
        online = shop.device.online = true;
    }
}

// One offer of each way the stand-in windows sell through the store, with
// the coins its purchase gives.
struct StoreSoldOffer {
    const char* what;
    std::string library;
    BankType type;
    // Opens the offer's window and, for the doggy bank, first fills it. It is run after the
    // library is loaded and the offers are begun.
    std::function<void()> open;
    int coins;
};

std::vector<StoreSoldOffer> StoreSoldOffers(Game::GameWindowManager& windows,
                                            const std::unique_ptr<Game::Player>& player)
{
    // The actions keep references to the windows and to the player's pointer, so both must outlive
    // the list. The doggy bank is looked up when the action runs, because each case gives the
    // player a new manager.
    return {
        {"the first purchase", Library(2, Item(1, 6, 10, COINS)), BankType::Conversion,
         [&windows] { windows.OpenFirstPaySpecialOfferWindow(true, {}); }, 50},
        {"a cascade step", CascadeAndDoggyBankLibrary(), BankType::Cascade,
         [&windows] { windows.OpenCascadeOfferWindow(true, {}); }, 50},
        {"the doggy bank", CascadeAndDoggyBankLibrary(), BankType::DoggyBank,
         [&windows, &player] {
             auto* doggyBank = dynamic_cast<Game::DoggyBankSpecialOfferController*>(
                 player->SpecialOffers->GetOffer(BankType::DoggyBank));
             ASSERT_NE(doggyBank, nullptr);
             // 150 coins pass the minimum of 100, without which the window would have nothing to
             // sell. The item has no drop here, so 150 is also what the purchase gives.
             doggyBank->AddCollectedCoinCount(150);
             windows.OpenDoggyBankIntervalWindow(true, {});
         },
         150},
    };
}

// The store may complete a payment after its offer has ended (its time ran
// out while the store asked): the payment still gives what it paid for.
TEST_F(SpecialOffersTest, APaymentCompletedAfterItsOfferEndedStillGivesItsGoods)
{
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    const std::vector<StoreSoldOffer> cases = StoreSoldOffers(windows, player);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginAsPlayers(c.library);
        ASSERT_TRUE(player->SpecialOffers->GetOffer(c.type)->IsActive(-1));
        const int coins = player->Money->GetCurrencyCount(2);
        c.open();
        ASSERT_TRUE(shop.store->open.has_value());
        // Two days on, far past the 3600 seconds the offers last, while the store's question is
        // still open.
        server = 1000 + 2 * 86400;
        ASSERT_FALSE(player->SpecialOffers->GetOffer(c.type)->IsActive(-1)) << "ended while the store asked";
        shop.store->Answer(Core::ScriptedPurchaseStore::Outcome::Success);
        EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + c.coins);
        // Hands the player its former manager back; the one of this case is then in `offers` until
        // the next case replaces it.
        player->SpecialOffers.swap(offers);
    }
}

// A window left open until its offer ended sells nothing from then on: its
// buy button closes it without asking the store, whatever the offer.
TEST_F(SpecialOffersTest, AWindowAnsweredAfterItsOfferEndedSellsNothing)
{
    ScriptedStoreOnline shop;
    Game::GameWindowManager windows;
    Game::GameWindowManager::Answer reply;
    // Stores the reply for later, so time can pass between showing the window and pressing its
    // button.
    windows.SetResponder([&reply](const Game::GameWindowManager::WindowRequest&,
                                  const Game::GameWindowManager::Answer& answer) { reply = answer; });
    const std::vector<StoreSoldOffer> cases = StoreSoldOffers(windows, player);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginAsPlayers(c.library);
        // Emptied before each case, so that the check after opening cannot pass on the reply of
        // the window before.
        reply = nullptr;
        c.open();
        ASSERT_TRUE(reply) << "the window waits for the player";
        server = 1000 + 2 * 86400;
        ASSERT_FALSE(player->SpecialOffers->GetOffer(c.type)->IsActive(-1)) << "ended while the window showed";
        const int coins = player->Money->GetCurrencyCount(2);
        reply(Game::GameWindowManager::CHOICE_OK);
        EXPECT_FALSE(shop.store->open.has_value()) << "no purchase of an offer gone";
        EXPECT_EQ(player->Money->GetCurrencyCount(2), coins);
        player->SpecialOffers.swap(offers);
    }
}

// The save written when the store's payment is recorded holds what it paid
// for too: a crash before the next regular save must not keep the payment
// (its pending record gone, the store told) without the goods.
TEST_F(SpecialOffersTest, TheSaveWrittenForAPaymentHoldsItsGoods)
{
    ScriptedStoreOnline shop;
    WindowsAnsweringOk windows;
    const std::vector<StoreSoldOffer> cases = StoreSoldOffers(windows, player);
    const auto storedCoins = [](const Game::PlayerData& stored) {
        // Looks through the saved counts from the end, so if a currency were listed more than once
        // its last entry would be taken. A currency not listed counts as 0.
        const auto& counts = stored.moneyData.currencyCounts;
        const auto last
            = std::find_if(counts.rbegin(), counts.rend(), [](const auto& entry) { return entry.currencyId == 2; });
        return last == counts.rend() ? 0 : last->count;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginAsPlayers(c.library);
        ASSERT_TRUE(player->SpecialOffers->GetOffer(c.type)->IsActive(-1));
        c.open();
        ASSERT_TRUE(shop.store->open.has_value());
        // A payment is told from another by its time and bank item.
        clock.nowMs += 1000;
        // The same player is used for all cases and its payments add up, so the check is for one
        // more than before.
        const std::size_t payments = player->GetData()->billing.items.size();
        const int coins = player->Money->GetCurrencyCount(2);
        shop.store->Answer(Core::ScriptedPurchaseStore::Outcome::Success);

        // Read directly after the answer, with no forced save in between. Payment and goods must
        // both be in this one text: goods granted after the write would be missing from it.
        const std::optional<std::string> text = StoredSave();
        ASSERT_TRUE(text.has_value()) << "the payment is written at once";
        const Game::PlayerData stored = Game::PlayerData::FromJson(*text);
        EXPECT_EQ(stored.billing.items.size(), payments + 1) << "the payment";
        EXPECT_EQ(storedCoins(stored), coins + c.coins) << "its goods";
        player->SpecialOffers.swap(offers);
    }
}

// A payment the store left pending is given by the restore window: an
// offer's item through its offer, which records it and says what it gives
// (the doggy bank's item has no drop of its own; its coins are what it held).
TEST_F(SpecialOffersTest, TheRestoreWindowGivesAPendingOfferItemThroughItsOffer)
{
    Load(CascadeAndDoggyBankLibrary());
    Begin();
    player->SpecialOffers.swap(offers);
    WindowsAnsweringOk windows;
    auto& doggyBank = As<Game::DoggyBankSpecialOfferController>(player->SpecialOffers->GetOffer(BankType::DoggyBank));
    auto& cascade = As<Game::CascadeOfferController>(player->SpecialOffers->GetOffer(BankType::Cascade));
    doggyBank.AddCollectedCoinCount(150);
    const Game::BankLibrary& bank = *Game::BankLibrary::Instance();
    int coins = player->Money->GetCurrencyCount(2);
    // Item 70 is the jar, and the empty list stands for a caller that has no drops of its own to
    // name. The 150 coins come from what the offer says it gives.
    windows.OpenRestorePurchaseWindow(*bank.GetFirstItemById(70), {}, true, "");
    EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + 150);
    EXPECT_TRUE(doggyBank.IsBought());
    coins = player->Money->GetCurrencyCount(2);
    // The first cascade step gives its 50 coins and is marked, so the cascade goes on with the
    // next step.
    windows.OpenRestorePurchaseWindow(*bank.GetFirstItemById(1), {}, true, "");
    EXPECT_EQ(player->Money->GetCurrencyCount(2), coins + 50);
    EXPECT_TRUE(cascade.TestSubItemBought(OfferSubItemType::Bank, 1)) << "not offered again";
    player->SpecialOffers.swap(offers);
}

// The subscription's and the picture offer's stand-in windows: named and
// worded in the player's language, the subscription's coins and time left
// told, the picture offer's progress in numbers.
TEST_F(SpecialOffersTest, TheSubscriptionAndPictureOfferWindowsSpeakThePlayersLanguage)
{
    std::string library = Sets({Part(20, 20, 1, 1,
                                     std::string(R"(,"countDays":7,"dailyDrop":[{"id":1,"data":{"currency":)"
                                                 R"([{"currencyID":2,"count":10}]}}])")
                                         + COINS),
                                Part(1, 9, 10, 4, std::string(R"(,"limitShop":1)") + COINS),
                                Part(2, 9, 11, 4, std::string(R"(,"limitShop":1)") + COINS)},
                               {MarketPart(50, 4)});
    // Both types have to be listed among the bank types before the manager can place them in its
    // two slots.
    library.replace(library.find(R"({"id":28}])"), 10, R"({"id":28},{"id":9},{"id":20}])");
    Load(library);
    server = device = DAY_D + 10 * HOUR;
    Begin();
    ASSERT_EQ(offers->activeOfferTypes(),
              (std::vector<BankType>{BankType::SubscriptionDisposable, BankType::WithImage}));
    player->SpecialOffers.swap(offers);
    Game::GameWindowManager windows;
    // Cancelling keeps both offers unbought while the texts are read, so the same windows can be
    // opened again in another language.
    windows.SetResponder(
        [](const Game::GameWindowManager::WindowRequest&, const Game::GameWindowManager::Answer& reply) {
            reply(Game::GameWindowManager::CHOICE_CANCEL);
        });
    auto& subscription
        = As<Game::SubscriptionOfferController>(player->SpecialOffers->GetOffer(BankType::SubscriptionDisposable));
    const auto opened = [&windows](void (Game::GameWindowManager::*open)(bool, std::function<void()>)) {
        (windows.*open)(true, {});
        // Returned by value: the request is copied out of the list, which grows with the next
        // window opened.
        return windows.Opened().back();
    };
    auto window = opened(&Game::GameWindowManager::OpenSubscriptionOfferWindow);
    EXPECT_EQ(window.title, "Subscription");
    EXPECT_EQ(window.text, "50 coins now and 10 coins every day");
    {
        auto german = TestSupport::LoadShippedLocale("de");
        window = opened(&Game::GameWindowManager::OpenSubscriptionOfferWindow);
        EXPECT_EQ(window.title, "Abonnement");
        EXPECT_EQ(window.text, "50 Münzen sofort und 10 Münzen jeden Tag");
        EXPECT_EQ(window.cancelLabel, "Nein, danke");
        window = opened(&Game::GameWindowManager::OpenWithImageSpecialOfferWindow);
        EXPECT_EQ(window.title, "Bilderangebot");
        EXPECT_EQ(window.text, "0 / 3") << "two bank parts and the market part";
        // Bought a day ago: six days left, today's gift waiting.
        subscription.OnBought(20, server - DAY);
        Record(BankType::SubscriptionDisposable).lastDailyRewardTimestamp = server - DAY;
        window = opened(&Game::GameWindowManager::OpenSubscriptionOfferWindow);
        EXPECT_EQ(window.text, "Dein Abonnement läuft\nVerbleibende Zeit: 6T 0h");
        EXPECT_EQ(window.okLabel, "Nehmen");
        Game::LocaleLibrary::Instance()->Clear();
    }
    player->SpecialOffers.swap(offers);
}

} // namespace

} // namespace SpecialOffersTests
