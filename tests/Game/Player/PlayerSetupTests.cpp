/*
 * Runs the player's set-up, repeat set-up and disposal on the PlayerWorld fixture and checks which
 * controllers exist, what they hold and who hears about changes. Start and Restart give a player,
 * with false leaving the finalisation to the test, which then executes that process and steps
 * frames to let the consent answer arrive. The tests share static player state (Instance,
 * IsInitialized and the queue behind HandleInitialize), so disposing and starting in the right
 * order matters. Further tests follow a dispatched change into the settings, a drop into the save,
 * and a reloaded library into the controllers' records.
 */
#include "CommonCore/Processes/Process.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/AdsPriceController.h"
#include "Game/Player/Controllers/BalloonController.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/FriendsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/NeedsController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/PlayerSocial.h"
#include "Support/PlayerWorld.h"

#include <algorithm>
#include <stdexcept>

namespace PlayerSetupTests {

namespace {

using Norvellan::Core::Process;
using namespace Norvellan::Game;

// Every sub-controller of the player with its name, in the set-up's list order.
std::vector<std::pair<const char*, BasicSubcontroller*>> Controllers(Player& p)
{
    // The pointers are non-owning, and a null entry means that controller has not been created
    // yet. The order is fixed, so the same index in two results names the same controller, which
    // the second set-up test relies on.
    return {{"Quests", p.Quests.get()},
            {"Levels", p.Levels.get()},
            {"Needs", p.Needs.get()},
            {"Money", p.Money.get()},
            {"Lives", p.Lives.get()},
            {"Price", p.Price.get()},
            {"Drop", p.Drop.get()},
            {"DailyBonus", p.DailyBonus.get()},
            {"Decor", p.Decor.get()},
            {"Npc", p.Npc.get()},
            {"AdsPrice", p.AdsPrice.get()},
            {"Boosts", p.Boosts.get()},
            {"SpecialOffers", p.SpecialOffers.get()},
            {"BattlePass", p.BattlePassController.get()},
            {"Events", p.EventsController.get()},
            {"Tournaments", p.TournamentsController.get()},
            {"Ads", p.Ads.get()},
            {"RateUs", p.RateUs.get()},
            {"Traffic", p.Traffic.get()},
            {"PackagePrize", p.PackagePrize.get()},
            {"Balloon", p.BalloonController.get()}};
}

class PlayerSetupTests : public TestSupport::PlayerWorld {};

TEST_F(PlayerSetupTests, ConsentOnALaterFrameHoldsBackOnlyTheAdvertsTheBalloonAndTheOffers)
{
    // With false the finalisation has not run, so the test can look at the state between Execute
    // and the frame on which consent is answered.
    Player& player = Start(false);
    finalization = player.CreateFinalizationProcess();
    finalization->Execute();

    // Consent has not answered: everything that does not wait for it is set up.
    for (auto [name, controller] : Controllers(player)) {
        const std::string n = name;
        const bool waitsForConsent = n == "Ads" || n == "Balloon" || n == "SpecialOffers";
        // The equality checks both directions: the three waiting controllers must be missing, and
        // the others must already exist.
        EXPECT_EQ(controller == nullptr, waitsForConsent) << name;
        if (controller) {
            // Record is compared by address, so a controller that worked on a copy of the player's
            // data would fail here.
            EXPECT_TRUE(controller->IsInitialized() && controller->Record() == player.GetData()) << name;
        }
    }
    EXPECT_EQ(player.Hooks().consentRequests.size(), 1u);
    EXPECT_EQ(finalization->CurrentState(), Process::State::InProgress);
    EXPECT_FALSE(Player::IsInitialized());

    // One frame is enough to deliver the answer, after which the held-back controllers are set up
    // and the process completes.
    app->StepFrame(0.02f);
    EXPECT_EQ(finalization->CurrentState(), Process::State::Complete);
    for (auto [name, controller] : Controllers(player))
        EXPECT_TRUE(controller && controller->IsInitialized()) << name;
    // Consent reads false even though set-up is complete: the process waits for an answer, not for
    // a yes.
    EXPECT_FALSE(player.PrivacyUserConsent());
    EXPECT_FALSE(player.Ads->UserConsent);
    EXPECT_TRUE(Player::IsInitialized());
}

TEST_F(PlayerSetupTests, ASecondSetUpReusesEveryControllerAndAttachesOnce)
{
    Player& player = Start();
    // These addresses are kept across the second set-up. The player object is the same throughout,
    // so an equal address later means the controller was reused.
    const auto first = Controllers(player);
    player.Lives->Slice()->count = 5;

    // Holding resets the controllers, including the event nested inside EventsController, but does
    // not destroy them. The next finalisation has to initialise them again.
    player.HoldTillNextFinalization();
    EXPECT_FALSE(player.SpecialOffers->IsInitialized());
    EXPECT_FALSE(player.EventsController->PaintsEvent()->IsInitialized());
    finalization = player.CreateFinalizationProcess();
    ASSERT_TRUE(Run(*finalization));
    const auto second = Controllers(player);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].second, first[i].second) << first[i].first;
        EXPECT_TRUE(second[i].second->IsInitialized()) << first[i].first;
    }
    // One save subscription per controller and one late-update registration:
    // the save cycle still sees one check per 30 late updates.
    EXPECT_EQ(player.Lives->InternalDataChangedHandlerCount(), 1u);
    EXPECT_EQ(player.Drop->InternalDataChangedHandlerCount(), 0u) << "drops are not saved through the event";
    EXPECT_EQ(player.Traffic->InternalDataChangedHandlerCount(), 0u);
    EXPECT_EQ(player.EventsController->PaintsEvent()->InternalDataChangedHandlerCount(), 1u);

    // This write gives the baseline text. Writes are counted below by comparing the stored text,
    // so the clock moves on by 1 ms before each new save request.
    player.ForcedSave();
    const auto stored = StoredPlain(Player::PLAYER_DATA_FIELD);
    clock.nowMs += 1;
    player.Lives->DispatchInternalDataChanged();
    int writes = 0;
    std::optional<std::string> last = stored;
    // At one check per 30 late updates, the 60 frames hold two checks and so two writes. A doubled
    // registration would check four times.
    for (int frame = 0; frame < Player::SAVE_SKIP_FRAMES * 2; ++frame) {
        app->StepFrame(0.02f);
        if (StoredPlain(Player::PLAYER_DATA_FIELD) != last) {
            ++writes;
            last = StoredPlain(Player::PLAYER_DATA_FIELD);
            clock.nowMs += 1;
            // This asks for another save, so the next check has something to write. Without it the
            // loop would see no second write.
            player.SaveData();
        }
    }
    EXPECT_EQ(writes, 2) << "a double registration would check every 15 late updates";
}

TEST_F(PlayerSetupTests, HandleInitializeWaitsForTheFinalisationAndDisposalForgetsIt)
{
    int calls = 0;
    Start(false);
    // The player is not initialised yet, so the handler is queued. It runs once when the
    // finalisation completes, while the handler passed further down, after completion, runs at
    // once.
    Player::HandleInitialize([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    finalization = player->CreateFinalizationProcess();
    ASSERT_TRUE(Run(*finalization));
    EXPECT_EQ(calls, 1);
    Player::HandleInitialize([&] { ++calls; });
    EXPECT_EQ(calls, 2);

    // The fixture still owns the player object after Dispose, so its controllers can be inspected
    // although Instance is already null.
    player->Dispose();
    EXPECT_FALSE(Player::IsInitialized());
    EXPECT_EQ(Player::Instance(), nullptr);
    // The queue outlives the disposed player. The lambda refers to the local calls, so the waiter
    // must be released by the Restart below, before this test returns.
    Player::HandleInitialize([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    for (const char* name : {"DailyBonus", "SpecialOffers", "Events", "Tournaments", "BattlePass", "Ads", "PackagePrize",
                             "Balloon", "Traffic"})
        for (auto [n, controller] : Controllers(*player)) {
            // Converting to std::string compares the text, not the pointers. A name that is not
            // spelled as in Controllers matches nothing and would be skipped silently.
            if (std::string(n) == name) {
                EXPECT_TRUE(controller->IsDisposed()) << name;
            }
        }
    EXPECT_FALSE(player->Quests->IsDisposed()) << "dropped with the player, not disposed";

    // The next player's finalisation calls the waiter that is still queued.
    Restart();
    EXPECT_EQ(calls, 3);
}

TEST_F(PlayerSetupTests, DisposingMidSetUpDisposesOnlyWhatTheFinishedSetUpOwns)
{
    // Before the finalisation nothing exists to dispose, and nothing is attached.
    Player& early = Start(false);
    early.Dispose();
    for (auto [name, controller] : Controllers(early))
        EXPECT_EQ(controller, nullptr) << name;

    // With consent still out, the completion flag (which requires nothing) is
    // already set: the controllers that exist are disposed, and the late
    // answer does not set up adverts on the disposed player.
    Player& player = Restart(false);
    finalization = player.CreateFinalizationProcess();
    // Execute without a frame step leaves the consent request open, which is the moment this test
    // disposes in.
    finalization->Execute();
    player.Dispose();
    EXPECT_TRUE(player.DailyBonus->IsDisposed());
    EXPECT_FALSE(player.Lives->IsDisposed()) << "dropped with the player, not disposed";
    EXPECT_EQ(player.Lives->InternalDataChangedHandlerCount(), 0u);
    app->StepFrame(0.02f);
    EXPECT_EQ(player.Ads, nullptr);
    // Disposal does not finish the process, and the late answer does not either, so the test ends
    // it explicitly.
    EXPECT_EQ(finalization->CurrentState(), Process::State::InProgress);
    finalization->KillIfIncomplete();
}

TEST_F(PlayerSetupTests, ADispatchMarksTheSettingsDirtyWhateverItsHandlersDo)
{
    Player& player = Start();
    QuestController& quests = *player.Quests;

    // Before the player exists, handlers run and nothing else happens.
    QuestController loose;
    // The handler is attached here but dispatched at the very end, when the player has been reset
    // and nothing but the handler can react.
    int looseCalls = 0;
    loose.AddOnInternalDataChanged([&] { ++looseCalls; });

    player.Settings()->SetIsDirty(false);
    // This controller does not belong to the player, yet its dispatch marks the player's settings.
    // The flag is therefore reached without any attachment to that player.
    NeedsController unsubscribed;
    unsubscribed.DispatchInternalDataChanged();
    EXPECT_TRUE(player.Settings()->IsDirty()) << "no subscribers";

    player.Settings()->SetIsDirty(false);
    int after = 0;
    // Handlers run in the order they were added, so the throwing one comes first. The second
    // argument is the name that appears in the error log entry.
    quests.AddOnInternalDataChanged([] { throw std::runtime_error("boom"); }, "Test.Throwing");
    quests.AddOnInternalDataChanged([&] { ++after; }, "Test.After");
    // The exception stays inside the dispatch. It ends the run through the handlers, but the
    // settings are still marked dirty.
    EXPECT_NO_THROW(quests.DispatchInternalDataChanged());
    EXPECT_TRUE(player.Settings()->IsDirty());
    EXPECT_EQ(after, 0) << "handlers behind the failing one do not run";
    EXPECT_EQ(log.Count(Engine::LogType::Error, "DispatchInternalDataChanged exception=boom for method=Test.Throwing"),
              1);

    player.Dispose();
    finalization.reset();
    initProcess.reset();
    // The qualified name reaches the fixture's owning pointer, which the local reference hides.
    // After this reset neither player nor quests may be used.
    this->player.reset();
    loose.DispatchInternalDataChanged();
    EXPECT_EQ(looseCalls, 1);
}

TEST_F(PlayerSetupTests, AnInstantDropReachesTheSaveAndTheDisplayAtOnce)
{
    Player& player = Start();
    PlayerData& data = *player.GetData();
    // Clearing the stamp lets the first drop's lives be accepted and makes the unlimited time
    // count from now.
    data.lives.infiniteLivesEndStamp = 0;
    const std::int32_t now = static_cast<std::int32_t>(clock.nowMs / 1000);

    Drops drop = Drops::CreateMoneyDrop(5, 7, 0, 0);
    drop.AddBoostDrop(std::make_shared<BoostDropItem>(3, 2));
    drop.AddUnlimitedBoostDrop(std::make_shared<BoostUnlimitedDropItem>(4, 10));
    drop.AddInfiniteLivesDrop(30);
    drop.ChangeLivesItem(2);
    // The balances before the drops are taken so the checks below can state differences. Lives may
    // rise by 2 at most, not 4, because infinite lives are running when the second drop arrives.
    const std::int32_t lives = data.lives.count;
    const std::int32_t soft = data.moneyData.currencyCounts.at(0).count;
    player.Drop->ApplyInstantDrop(drop);
    player.Drop->ApplyInstantDrop(drop); // a running duration is extended

    EXPECT_EQ(data.moneyData.currencyCounts.at(0).count, soft + 10);
    // The second money argument lands in the entry at index 1, where two drops of 7 make 14.
    EXPECT_EQ(data.moneyData.currencyCounts.at(1).count, 14);
    // FakeData is the separate copy for display. An instant drop has to change it together with
    // the saved record.
    EXPECT_EQ(player.Money->FakeData().currencyCounts.at(1).count, 14);
    // Lives stop at the maximum; once infinite, a lives reward is refused.
    EXPECT_EQ(data.lives.count, std::min(lives + 2, data.lives.maxCount));
    EXPECT_EQ(player.Lives->FakeData().count, data.lives.count);
    // The clock stands still, so the second 30 minutes are added to the first: 2 * 30 * 60 = 3600
    // seconds from now.
    EXPECT_EQ(data.lives.infiniteLivesEndStamp, now + 2 * 30 * 60);
    // Two applications still leave two entries, since a repeated boost is merged into its existing
    // one: the counts add up to 2 + 2 = 4, and the unlimited time to 20 minutes.
    ASSERT_EQ(data.boostData.boosts.size(), 2u);
    EXPECT_EQ(data.boostData.boosts[0].id, 3);
    EXPECT_EQ(data.boostData.boosts[0].count, 4);
    EXPECT_TRUE(data.boostData.boosts[1].unlimited);
    EXPECT_EQ(data.boostData.boosts[1].endTimestamp, now + 2 * 10 * 60);

    // Between Clear and Init a drop is kept, and granted at Init.
    player.Drop->Clear();
    player.Drop->ApplyInstantDrop(Drops::CreateMoneyDrop(0, 3, 0, 0));
    EXPECT_EQ(data.moneyData.currencyCounts.at(1).count, 14);
    // The record has to be handed back before Init, because Init pays the kept drop into it: 14 +
    // 3 = 17.
    player.Drop->ReloadData(&data);
    player.Drop->Init();
    EXPECT_EQ(data.moneyData.currencyCounts.at(1).count, 17);
    EXPECT_EQ(player.Money->FakeData().currencyCounts.at(1).count, 17);
}

TEST_F(PlayerSetupTests, TheSocialHolderSetsUpItsFriendsAndWarnsWithoutAPlayerId)
{
    Start();
    PlayerSocial social;
    EXPECT_EQ(PlayerSocial::Instance(), &social);
    auto process = social.CreateSubcontrollersSetupProcess();
    ASSERT_TRUE(Run(*process));
    ASSERT_NE(social.Friends, nullptr);
    EXPECT_TRUE(social.Friends->IsInitialized());
    EXPECT_EQ(social.Friends->Record(), nullptr);
    // An empty player id costs a warning but does not fail the set-up.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "LoadSocialPlayerData can't load social data with empty PlayerId"), 1);

    FriendsController* friends = social.Friends.get();
    player->Settings()->SetMobileId("m-9");
    auto again = social.CreateSubcontrollersSetupProcess();
    ASSERT_TRUE(Run(*again));
    EXPECT_EQ(social.Friends.get(), friends);
    // The log still holds the first warning, so a count of 1 means the second run, now with an id,
    // added none.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "LoadSocialPlayerData"), 1);
}

TEST_F(PlayerSetupTests, TheFacadeAnswersNoneWithoutItsControllerOrSave)
{
    Player bare;
    EXPECT_EQ(bare.PaintsEvent(), nullptr);
    EXPECT_EQ(bare.StainedGlass(), nullptr);
    EXPECT_EQ(bare.PlayerId(), "");
    EXPECT_EQ(bare.FirebaseToken(), "");
    EXPECT_FALSE(bare.IDFARequested());
    EXPECT_TRUE(bare.IsPlayerCreated());
    // This object stays in scope until the test ends, so it is disposed before Start brings in
    // another player.
    bare.Dispose();

    Player& player = Start();
    EXPECT_EQ(player.PaintsEvent(), player.EventsController->PaintsEvent());
    player.SetFirebaseToken("tok");
    player.SetAfConversionData("a", "c", "t");
    player.SetIDFARequested();
    EXPECT_EQ(player.FirebaseToken(), "tok");
    // The campaign is the second argument of SetAfConversionData.
    EXPECT_EQ(player.AfCampaign(), "c");
    EXPECT_TRUE(player.IDFARequested());
    EXPECT_FALSE(player.IsAdmin());
}

// A restart keeping the player loads the library again before the second
// set-up: what the controllers hold then must be the new library's records.
TEST_F(PlayerSetupTests, ASecondSetUpOverAReloadedLibraryHoldsItsRecords)
{
    Player& player = Start();
    player.Levels->SetPlayingLevel(LevelType::Usual);
    player.Levels->FinishLevel(false, LevelType::Usual);
    const LevelLibItem* played = player.Levels->CurrentPlayedUsualLevel();
    ASSERT_NE(played, nullptr);
    // The ids are copied out because the reload replaces the library records behind these
    // pointers. Neither may be dereferenced again until it is fetched anew.
    const std::int32_t playedId = played->id;
    ASSERT_NE(player.Quests->CurrentChapter(), nullptr);
    const std::int32_t chapterId = player.Quests->CurrentChapter()->id;

    player.HoldTillNextFinalization();
    // The reload sits between the hold and the new finalisation, which has to look the records up
    // again in the new library.
    library->LoadDataFromLocal(*player.Settings(), [] {});
    finalization = player.CreateFinalizationProcess();
    ASSERT_TRUE(Run(*finalization));

    const std::vector<LevelLibItem*> levels = LevelLibrary::Instance()->EnumerateItems();
    played = player.Levels->CurrentPlayedUsualLevel();
    // The search compares addresses, since a stale record could still carry the right id. ASSERT
    // stops the test before such a pointer is read.
    ASSERT_TRUE(std::find(levels.begin(), levels.end(), played) != levels.end())
        << "the last played level is not a record of the loaded library";
    EXPECT_EQ(played->id, playedId);
    const std::vector<QuestChapterLibItem*> chapters = QuestChapterLibrary::Instance()->EnumerateItems();
    const QuestChapterLibItem* chapter = player.Quests->CurrentChapter();
    ASSERT_TRUE(std::find(chapters.begin(), chapters.end(), chapter) != chapters.end())
        << "the current chapter is not a record of the loaded library";
    EXPECT_EQ(chapter->id, chapterId);
}

} // namespace

} // namespace PlayerSetupTests
