/*
 * Turns a state name and a text value into a change of the live player, with one table entry for
 * each state. Set first passes the pair through Check, which finds the entry and tests the text
 * against its value kind, and only then runs the entry's setter, so setters parse without testing
 * the format again. The helpers at the top parse, fetch controllers and build drops. They and the
 * setters report an unmet need by throwing a logic_error, which Set turns into its returned text.
 * Help prints the same table.
 */
#include "Game/Debugging/StateSetters.h"

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Ads/TestAdNetwork.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/PackagePrizeController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/StandInOffers.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Controllers/TrafficController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {

using EValue = StateSetters::EValue;

// Check has admitted only "true" and "false" by now, so anything else needs no answer here.
bool StateSettersBool(const std::string& value) { return value == "true"; }

// Relies on Check for the format: text without a leading number, or a number out of range, leaves
// 0, and "12x" would read as 12.
std::int32_t StateSettersCount(const std::string& value)
{
    std::int32_t count = 0;
    std::from_chars(value.data(), value.data() + value.size(), count);
    return count;
}

// Accepts a whole decimal number from 0 to 2147483647. "12x" fails because parsing stops before
// the end, "-1" parses but is negative, and an empty text, "+5" or 2147483648 gives an error code.
bool StateSettersIsCount(const std::string& value)
{
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    return error == std::errc() && end == value.data() + value.size() && count >= 0;
}

// Reads "3,7" as 3 and 7. The word "none" has no meaning here and would come out as the single id
// 0, so a caller has to handle it first.
std::vector<std::int32_t> StateSettersIds(const std::string& value)
{
    std::vector<std::int32_t> ids;
    std::istringstream items(value);
    for (std::string item; std::getline(items, item, ',');)
        ids.push_back(StateSettersCount(item));
    return ids;
}

// Every item between commas must be a count, so "3,,7" fails on its empty middle item, and an
// empty text fails because no item was seen.
bool StateSettersIsIds(const std::string& value)
{
    if (value == "none")
        return true;
    std::istringstream items(value);
    std::string item;
    bool any = false;
    while (std::getline(items, item, ',')) {
        if (!StateSettersIsCount(item))
            return false;
        any = true;
    }
    // getline yields no empty item after a final comma, so "3," passes the loop and is refused
    // here. The test of any comes first because back() needs a text that is not empty.
    return any && value.back() != ',';
}

// The currency id of coins, and the drop type of currencies.
constexpr std::int32_t COINS_CURRENCY_ID = 2;
constexpr std::int32_t CURRENCY_DROP_TYPE = 1;

// A drop of that many coins.
// The package a set line lends a controller: the game's UI package, else
// the shipped one read on its own.
std::shared_ptr<Core::IAssetFactory> StateSettersStandInPackage()
{
    // A controller that exists but has no UI package yet also falls through to the shipped one.
    if (const GameAssetsController* assets = GameAssetsController::Instance(); assets && assets->MainUi())
        return assets->MainUi();
    return Core::AssetFactory::Create(Core::LocalAssetBundleLoader::Create("ui/main"));
}

// A count of 0 leaves the currency list unset, so the drop keeps its type but holds no coins.
DropData StateSettersCoins(std::int32_t count)
{
    DropData drop;
    drop.id = CURRENCY_DROP_TYPE;
    if (count > 0)
        drop.data.currency = std::vector<DropCurrencyEntry>{{COINS_CURRENCY_ID, count}};
    return drop;
}

// For 0 the list is empty rather than holding one drop without coins, so code that tests the list
// for emptiness sees nothing to claim.
std::vector<DropData> StateSettersCoinsList(std::int32_t count)
{
    return count > 0 ? std::vector<DropData>{StateSettersCoins(count)} : std::vector<DropData>{};
}

// Returns a reference so that the setters can chain calls on it; a player without the controller
// ends the setter here, before anything is changed.
EventsController& StateSettersEvents(Player& player)
{
    if (!player.EventsController)
        throw std::logic_error("the player has no events controller");
    return *player.EventsController;
}

// An event runs: its schedule says so and its save item is in its active state.
template <typename TController>
void StateSettersRun(TController* event, bool running)
{
    // The controller's flag and the save item are kept in step. An event without a save item has
    // only the flag changed.
    event->running = running;
    if (event->EventSaveItem())
        event->EventSaveItem()->SetIsActiveState(running);
    // Sent last, so listeners find both values already changed.
    event->DispatchInternalDataChanged();
}

// The word in what completes the error text: a missing lives controller makes Set return
// "lives.count: the player has no lives".
template <typename T>
T& StateSettersNeed(const std::unique_ptr<T>& controller, const char* what)
{
    if (!controller)
        throw std::logic_error(std::string("the player has no ") + what);
    return *controller;
}

// Creates the season event on first use and hands out the same one afterwards, so several season
// lines add up on one controller. A line that sets false creates it too.
SeasonEventController& StateSettersSeason(Player& player)
{
    EventsController& events = StateSettersEvents(player);
    if (!events.SeasonEvent())
        events.SetSeasonEvent(std::make_unique<SeasonEventController>());
    return *events.SeasonEvent();
}

// The same wording serves the refusal in Check and the table in Help, so the two cannot disagree.
const char* StateSettersKind(EValue value)
{
    switch (value) {
    case EValue::Bool:
        return "true|false";
    case EValue::Count:
        return "N";
    case EValue::Text:
        return "TEXT";
    case EValue::Ids:
        return "ID,ID...|none";
    }
    // The switch has no default, which lets a compiler warn when a new value kind is not handled;
    // this return covers a value outside the enum.
    return "";
}

// The player's count of one boost.
StateSetters::Entry StateSettersBoost(const char* name, const char* help, std::int32_t boostId)
{
    // The id is captured by value because the setter outlives this call inside the table. The
    // count replaces the stock instead of adding to it, and the save is written at once.
    return {name, EValue::Count, help, [boostId](Player& p, const std::string& v) {
                StateSettersNeed(p.Boosts, "boosts controller").SetBoostCount(boostId, StateSettersCount(v));
                p.SaveData();
            }};
}

} // namespace

const std::vector<StateSetters::Entry>& StateSetters::Entries()
{
    // Built on the first call and constant afterwards. Find returns pointers into this vector, so
    // it must not be changed once built. The order here is the order in Help, and of two entries
    // with one name only the first would be found.
    static const std::vector<Entry> entries{
        {"lives.count", EValue::Count, "the lives the player has, at most their maximum",
         [](Player& p, const std::string& v) {
             LiveController& lives = StateSettersNeed(p.Lives, "lives");
             // The limit is tested before any change, so a refused value leaves the lives as they
             // were. Without a slice there is no maximum to test against.
             const std::int32_t count = StateSettersCount(v);
             // Above the maximum the stock never reads as full: its restore
             // timer would run on and take the surplus back.
             if (const LivesData* slice = lives.Slice(); slice && count > slice->maxCount)
                 throw std::invalid_argument("takes 0 to " + std::to_string(slice->maxCount) + ", the most lives, not "
                                             + v);
             // Through the controller's change, so that a stock taken below
             // full starts its restore time; the count is then set as given.
             lives.ChangeRealLivesData(count - lives.Count(), true);
             // With 5 lives and the value 3 the change above is -2, and this write then fixes the
             // count at exactly 3 whatever the change made of it.
             if (lives.Slice())
                 lives.Slice()->count = count;
             // The sync and both notices follow the final write, so none of them works with the
             // count in between.
             lives.SyncDatas();
             lives.DispatchFakeChanged();
             lives.DispatchInternalDataChanged();
         }},
        {"level.order", EValue::Count,
         "the order of the level the player is on (the next one to play): one the library has, or past its last",
         [](Player& p, const std::string& v) {
             LevelController& levels = StateSettersNeed(p.Levels, "level controller");
             const std::int32_t order = StateSettersCount(v);
             // On an order within the library's that has no level, the
             // location's Play finds nothing to start and the save stays stuck
             // there. Past the last level is where a player who has won every
             // level stands, and stays settable.
             if (LevelLibrary* library = LevelLibrary::Instance(); library && library->ItemCount() > 0) {
                 // The list is indexed by order, and a null entry marks an order without a level.
                 // With 50 entries and a gap at 12, the value 12 is refused while 50 and above
                 // pass.
                 const std::vector<LevelLibItem*>& byOrder = library->LevelsByOrder();
                 // Check admits no negative count, so the cast cannot wrap to a huge index.
                 const auto index = static_cast<std::size_t>(order);
                 if (index < byOrder.size() && !byOrder[index])
                     throw std::invalid_argument("the library has no level of order " + v);
             }
             // The order is written and saved only when the controller has a slice to hold it.
             if (levels.Slice()) {
                 levels.Slice()->currentLevelOrder = static_cast<std::uint32_t>(order);
                 p.SaveData();
             }
         }},
        {"level.seed", EValue::Count, "the seed every level starts with from now on (0: drawn as usual)",
         [](Player&, const std::string& v) { Match3Scene::SetForcedLevelSeed(StateSettersCount(v)); }},
        {"money.keys", EValue::Count, "the keys the player has, shown at once",
         [](Player& p, const std::string& v) {
             MoneyController& money = StateSettersNeed(p.Money, "money controller");
             // The controller takes a difference, not a total: with 30 held and the value 50 it
             // gets 20, with 80 held it gets -30.
             money.ChangeRealMoneyData(CurrencyLibrary::SOFT_ID,
                                       StateSettersCount(v) - money.GetCurrencyCount(CurrencyLibrary::SOFT_ID));
             // The sync comes before the notice, so listeners are told once the new amount has
             // been carried over.
             money.SyncDatas();
             money.DispatchFakeChanged();
             p.SaveData();
         }},
        {"quests.current", EValue::Count, "the one current quest (a quest library id), waiting for its price",
         [](Player& p, const std::string& v) {
             QuestController& quests = StateSettersNeed(p.Quests, "quest controller");
             QuestLibrary* library = QuestLibrary::Instance();
             // A missing library and an unknown id both end as a null quest, and the refusal comes
             // before the current quests are touched.
             const QuestLibItem* quest = library ? library->GetItem(StateSettersCount(v)) : nullptr;
             if (!quest)
                 throw std::invalid_argument("no quest of id " + v);
             // The quest is made current first, so the state that follows is set on a quest the
             // controller already holds.
             quests.SetQuest(quest->id);
             quests.SetQuestState(*quest, QuestData::QuestState::During);
             p.SaveData();
         }},
        {"quests.completeChapter", EValue::Count,
         "every quest left of the current chapter (that library id) completes now, so the chapter ends and gives its "
         "reward",
         [](Player& p, const std::string& v) {
             QuestController& quests = StateSettersNeed(p.Quests, "quest controller");
             // The value has to name the chapter in progress. Once another chapter is current, the
             // same line is refused instead of completing that one as well.
             const QuestChapterLibItem* chapter = quests.CurrentChapter();
             if (!chapter || chapter->id != StateSettersCount(v))
                 throw std::invalid_argument("chapter " + v + " is not the current chapter");
             QuestLibrary* library = QuestLibrary::Instance();
             // Each completion makes the next quest of its chain current; the
             // guard ends a library whose chains never meet their needs.
             for (int guard = 0; guard < 1000 && !quests.IsChapterComplete() && !quests.CurrentQuests().empty(); ++guard) {
                 // The front quest is looked up afresh in each pass, because completing a quest
                 // changes the list of current ones. A missing library gives null here and ends in
                 // the same error as an unknown id.
                 const QuestLibItem* quest = library ? library->GetItem(quests.CurrentQuests().front().questId) : nullptr;
                 if (!quest)
                     throw std::invalid_argument("a current quest the library lacks");
                 // As paying does: with no selection the decor would load
                 // the fallback variant after a restart, not its default one.
                 if (quest->DecorItem() && quests.FindQuest(quest->id).questDataItem->selectedVariantName.empty())
                     quests.SelectDefaultVariant(*quest);
                 // Comes after the default variant is chosen, so the quest is completed with its
                 // selection already in place.
                 quests.AddCompletedQuest(*quest);
             }
             // One save covers all the completions of the loop.
             p.SaveData();
         }},
        StateSettersBoost("boosts.hammer", "the hammers the player has", BoostLibrary::ID_HAMMER),
        StateSettersBoost("boosts.maul", "the mauls the player has", BoostLibrary::ID_MAUL),
        StateSettersBoost("boosts.glove", "the gloves the player has", BoostLibrary::ID_GLOVE),
        StateSettersBoost("boosts.spinner", "the spinner start boosts the player has", BoostLibrary::ID_SPINNER),
        StateSettersBoost("boosts.bees", "the bees start boosts the player has", BoostLibrary::ID_BEES),
        StateSettersBoost("boosts.fireworksAndBomb", "the fireworks-and-bomb start boosts the player has",
                          BoostLibrary::ID_FIREWORKS_AND_BOMB),
        {"ads.available", EValue::Bool,
         "the advert service has the tester's network (every advert loaded, each shown until an \"ad\" line ends it), "
         "or none",
         [](Player& p, const std::string& v) {
             GameAdsController& ads = StateSettersNeed(p.Ads, "adverts");
             // The switch is set before the service is disposed and started again, so the new
             // start already runs with the chosen network setting.
             TestAdNetwork::SetEnabled(StateSettersBool(v));
             ads.Service().Dispose();
             ads.InitAdsService();
         }},
        {"dailyBonus.available", EValue::Bool,
         "the daily bonus package is loaded, the server time known and today's bonus not taken (or the package "
         "unloaded)",
         [](Player& p, const std::string& v) {
             DailyBonusController& bonus = StateSettersNeed(p.DailyBonus, "daily bonus");
             // False only takes the package away; the known server time and the day of the bonus
             // stay as they are.
             if (!StateSettersBool(v)) {
                 bonus.SetFactory(nullptr);
                 return;
             }
             const GameAssetsController* assets = GameAssetsController::Instance();
             // A package already loaded is kept, and the UI package stands in only when the bonus
             // is not ready.
             if (!bonus.IsReadyToShow())
                 bonus.SetFactory(assets ? assets->MainUi() : nullptr);
             // Zero means that no server time is known yet. The device clock then takes its place,
             // in milliseconds, while a real server time is never overwritten here.
             if (bonus.ServerTimeMs() == 0)
                 bonus.SetKnownServerTime(static_cast<std::uint64_t>(Core::TimeUtil::GetTimestampInMilliseconds()));
             // Runs even when package and time were already there, since today's bonus may have
             // been taken before.
             bonus.DebugSetNextDay();
         }},
        {"avatar.nickname", EValue::Text, "the player's nickname (the tournaments ask for one while it is empty)",
         [](Player& p, const std::string& v) {
             if (p.GetData())
                 p.SetAvatarNickname(v);
         }},
        {"rateUs.window", EValue::Text,
         "the rate-us window to open: stars, starsAndDrops, thumbsUp, starless, giftBefore, native",
         [](Player& p, const std::string& v) {
             StateSettersNeed(p.RateUs, "rate-us controller").DebugSetWindowToOpen(v);
         }},
        {"rateUs.rewardCoins", EValue::Count, "coins waiting as the reward for rating (0: none)",
         [](Player& p, const std::string& v) {
             RateUsController& rateUs = StateSettersNeed(p.RateUs, "rate-us controller");
             // Zero clears the reward with nullopt, which differs from a reward that exists but
             // holds no coins.
             if (const std::int32_t coins = StateSettersCount(v); coins > 0)
                 rateUs.DebugSetReward(Drops(std::vector<DropData>{StateSettersCoins(coins)}));
             else
                 rateUs.DebugSetReward(std::nullopt);
         }},
        {"traffic.ready", EValue::Bool, "the library's traffic offer is ready to show, its package standing in",
         [](Player& p, const std::string& v) {
             // False passes a null package, and no package is looked up or created in that case.
             StateSettersNeed(p.Traffic, "traffic controller")
                 .DebugSetReady(StateSettersBool(v) ? StateSettersStandInPackage() : nullptr);
         }},
        {"packagePrize.ready", EValue::Bool,
         "the package prize's package is loaded and its parcel shown for the first time",
         [](Player& p, const std::string& v) {
             StateSettersNeed(p.PackagePrize, "package prize controller")
                 .DebugSetReady(StateSettersBool(v) ? StateSettersStandInPackage() : nullptr);
         }},
        {"rewards.claimed", EValue::Ids, "the reward library ids already given (none: every reward is new)",
         [](Player& p, const std::string& v) {
             if (PlayerData* data = p.GetData()) {
                 // The given ids replace the whole list. The test for "none" has to come before
                 // the parser, which would turn that word into the id 0 instead of an empty list.
                 data->rewards = v == "none" ? std::vector<std::int32_t>{} : StateSettersIds(v);
                 p.SaveData();
             }
         }},
        {"battlePass.pendingCoins", EValue::Count, "coins earned in a battle pass and not shown yet",
         [](Player& p, const std::string& v) {
             BattlePassController& passes = StateSettersNeed(p.BattlePassController, "battle pass controller");
             // Cleared first, so the value replaces the coins pending from earlier lines; with 0
             // nothing is added and the list stays empty.
             passes.ClearPendingBattlePassDrops();
             if (const std::int32_t coins = StateSettersCount(v); coins > 0)
                 passes.AddPendingBattlePassDrop(StateSettersCoins(coins));
         }},
        {"battlePass.standIn", EValue::Count,
         "a stand-in regular pass at stage 1 of five 10-ticket stages, with that many tickets earned in the last won "
         "level",
         [](Player& p, const std::string& v) {
             // This supplies the regular pass that battlePass.rewardsCollected needs, so its line
             // has to come earlier.
             StateSettersNeed(p.BattlePassController, "battle pass controller")
                 .AddBattlePass(StandInBattlePass::OverFixture(StateSettersCount(v)));
         }},
        {"battlePass.rewardsCollected", EValue::Bool,
         "every reward of the regular pass is collected, none ahead (its win screen part offers the paid pass)",
         [](Player& p, const std::string& v) {
             BattlePass* pass = StateSettersNeed(p.BattlePassController, "battle pass controller").RegularBattlePass();
             if (!pass)
                 throw std::logic_error("no regular battle pass: set battlePass.standIn first");
             // Both flags say that rewards are left, so the value is negated: true for collected
             // sets both to false.
             pass->HasUncollectedReachedRewards = !StateSettersBool(v);
             pass->HasUncollectedRewardsAhead = !StateSettersBool(v);
         }},
        {"luckyCoupon.running", EValue::Bool, "the lucky coupon event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).LuckyCoupon(), StateSettersBool(v));
         }},
        {"stainedGlass.running", EValue::Bool, "the stained glass event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).StainedGlass(), StateSettersBool(v));
         }},
        {"stainedGlass.finished", EValue::Bool, "the stained glass is finished",
         [](Player& p, const std::string& v) {
             StainedGlassEventController* glass = StateSettersEvents(p).StainedGlass();
             // The flag lives in the save item and is skipped when there is none; the notice below
             // is sent either way.
             if (glass->EventSaveItem())
                 glass->EventSaveItem()->isFinished = StateSettersBool(v);
             glass->DispatchInternalDataChanged();
         }},
        {"stainedGlass.timeExpired", EValue::Bool, "the stained glass event's time is over",
         [](Player& p, const std::string& v) {
             StateSettersEvents(p).StainedGlass()->timeExpired = StateSettersBool(v);
         }},
        {"mysteryCase.running", EValue::Bool, "the mystery case event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).MysteryCaseEvent(), StateSettersBool(v));
         }},
        {"mysteryCase.freeAttempt", EValue::Bool, "the mystery case has a free attempt",
         [](Player& p, const std::string& v) {
             MysteryCaseEventController* mysteryCase = StateSettersEvents(p).MysteryCaseEvent();
             if (mysteryCase->EventSaveItem())
                 mysteryCase->EventSaveItem()->freeAttemptIsAvailable = StateSettersBool(v);
             mysteryCase->DispatchInternalDataChanged();
         }},
        {"mysteryCase.unclaimedCoins", EValue::Count, "coins the mystery case holds unclaimed",
         [](Player& p, const std::string& v) {
             MysteryCaseEventController* mysteryCase = StateSettersEvents(p).MysteryCaseEvent();
             // The coins replace what was held before, and 0 leaves an empty list, so nothing is
             // left to claim.
             if (mysteryCase->EventSaveItem())
                 mysteryCase->EventSaveItem()->unclaimedDrop = StateSettersCoinsList(StateSettersCount(v));
             mysteryCase->DispatchInternalDataChanged();
         }},
        {"threeBoxes.unclaimedCoins", EValue::Count, "coins the three boxes event holds unclaimed",
         [](Player& p, const std::string& v) {
             ThreeBoxesEventController* boxes = StateSettersEvents(p).ThreeBoxesEvent();
             if (boxes->EventSaveItem())
                 boxes->EventSaveItem()->unclaimedDrop = StateSettersCoinsList(StateSettersCount(v));
             boxes->DispatchInternalDataChanged();
         }},
        {"jackpot.running", EValue::Bool, "the jackpot event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).JackpotEvent(), StateSettersBool(v));
         }},
        {"jackpot.unclaimedCoins", EValue::Count, "coins the jackpot holds unclaimed",
         [](Player& p, const std::string& v) {
             JackpotEventController* jackpot = StateSettersEvents(p).JackpotEvent();
             // The jackpot holds a single drop rather than a list, so 0 stores a currency drop
             // without coins instead of an empty list.
             if (jackpot->EventSaveItem())
                 jackpot->EventSaveItem()->unclaimedDrop = StateSettersCoins(StateSettersCount(v));
             jackpot->DispatchInternalDataChanged();
         }},
        {"winstreakGarden.running", EValue::Bool, "the win-streak garden event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).WinstreakGardenEvent(), StateSettersBool(v));
         }},
        {"paints.running", EValue::Bool, "the paints event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).PaintsEvent(), StateSettersBool(v));
         }},
        {"rewardedVideo.running", EValue::Bool, "the rewarded video event runs",
         [](Player& p, const std::string& v) {
             StateSettersRun(StateSettersEvents(p).RewardedVideo(), StateSettersBool(v));
         }},
        {"specialOffer.withImage", EValue::Bool, "a picture offer (with image) is ready to show on the location",
         [](Player& p, const std::string& v) {
             SpecialOffersController& offers = StateSettersNeed(p.SpecialOffers, "special offers controller");
             // False empties the offer's place, whatever offer held it.
             if (!StateSettersBool(v)) {
                 offers.SetOffer(BankType::WithImage, nullptr);
                 return;
             }
             // Held active and ready without a library item of its own.
             auto offer = std::make_unique<StandInSpecialOfferController>(BankType::WithImage);
             // Both flags are set before the offer is handed over, because the move below leaves
             // this pointer empty.
             offer->Active = true;
             offer->Ready = true;
             offers.SetOffer(BankType::WithImage, std::move(offer), true);
         }},
        {"season.running", EValue::Bool, "the season event runs",
         [](Player& p, const std::string& v) { StateSettersSeason(p).running = StateSettersBool(v); }},
        {"season.timeExpired", EValue::Bool, "the season event's time is over",
         [](Player& p, const std::string& v) { StateSettersSeason(p).timeExpired = StateSettersBool(v); }},
        {"season.allDecorsBought", EValue::Bool, "every decor of the season is bought",
         [](Player& p, const std::string& v) { StateSettersSeason(p).allDecorsBought = StateSettersBool(v); }},
        {"season.shopOnStart", EValue::Bool, "the season's shop wants to open on the location",
         [](Player& p, const std::string& v) { StateSettersSeason(p).canShowOnStartWindow = StateSettersBool(v); }},
    };
    return entries;
}

// Compares names exactly, including case, and gives null for an unknown one. The pointer stays
// valid for the rest of the run because the table is static and constant.
const StateSetters::Entry* StateSetters::Find(const std::string& name)
{
    const std::vector<Entry>& entries = Entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&name](const Entry& entry) { return name == entry.name; });
    return it == entries.end() ? nullptr : &*it;
}

// Needs no player and changes nothing, so a line can be tested before there is a player to apply
// it to. An empty result means the pair is well formed; limits that depend on the player or the
// library are tested only by the setter.
std::string StateSetters::Check(const std::string& name, const std::string& value)
{
    const Entry* entry = Find(name);
    if (!entry)
        return "no state is named \"" + name + "\"";
    bool ok = true;
    switch (entry->value) {
    case EValue::Bool:
        ok = value == "true" || value == "false";
        break;
    case EValue::Count:
        ok = StateSettersIsCount(value);
        break;
    case EValue::Text:
        ok = !value.empty();
        break;
    case EValue::Ids:
        ok = StateSettersIsIds(value);
        break;
    }
    // For lives.count with the value x this gives: lives.count takes N, not "x".
    return ok ? std::string() : name + " takes " + StateSettersKind(entry->value) + ", not \"" + value + "\"";
}

std::string StateSetters::Set(Player& player, const std::string& name, const std::string& value)
{
    // Returning here on an error keeps malformed text away from the setters and guarantees that
    // the lookup below finds an entry.
    if (std::string error = Check(name, value); !error.empty())
        return error;
    try {
        Find(name)->set(player, value);
    } catch (const std::logic_error& missing) {
        // The invalid_argument thrown for a refused value is a logic_error too, so it also arrives
        // here. With a maximum of 5 lives the value 9 gives "lives.count: takes 0 to 5, the most
        // lives, not 9". Exceptions of other kinds pass on to the caller.
        return name + ": " + missing.what();
    }
    return {};
}

std::string StateSetters::Help()
{
    std::string text;
    for (const Entry& entry : Entries()) {
        std::string left = std::string("  ") + entry.name + " " + StateSettersKind(entry.value);
        // The help text starts in column 40. The 15 characters of "  lives.count N" are padded up
        // to it, while "  battlePass.rewardsCollected true|false" already fills all 40, so its
        // help goes on the next line behind 40 spaces and never touches the value kind.
        if (left.size() < 40)
            left.resize(40, ' ');
        else
            left += "\n" + std::string(40, ' ');
        text += left + entry.help + "\n";
    }
    return text;
}

} // namespace Norvellan::Game
