/*
 * Events, battle passes, tournaments and bots are loaded from short JSON documents and queried by
 * kind, by id and by the rewards or prices worked out from them. Showroom rewards draw on more
 * than the event itself: they combine its skin ids with the decor and skin libraries and with the
 * player's save. Several tests compare addresses to show that a derived value is built once and
 * then reused. Others show which record wins when ids or kinds repeat, and how missing ids are
 * passed on.
 */
#include "CommonCore/Library/BundleLibrary.h"
#include "Core/HtmlColor.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Catalogues/BattlePassQuestLibrary.h"
#include "Game/Library/Catalogues/BotsLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/TournamentsLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/LibraryDocumentFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace EventLibraryTests {

namespace {

using namespace Norvellan::Game;

using EventLibraryTests = TestSupport::LibraryDocumentFixture;

// Turns a result list into ids for comparison. A null entry becomes -1, so a hole in the list
// stays visible at its position.
template <typename TItem>
std::vector<std::int32_t> Ids(const std::vector<TItem*>& items)
{
    std::vector<std::int32_t> ids;
    for (const TItem* item : items)
        ids.push_back(item ? item->id : -1);
    return ids;
}

TEST_F(EventLibraryTests, EventsByKindInDocumentOrder)
{
    Load(R"({"event":[{"id":4,"event":{"type":"jackpot"}},{"id":9,"event":{"type":"season","iteration":3600}},
        {"id":2,"event":{"type":"season"}},{"id":5,"event":{"type":"Season"}}]})");
    EventLibrary& events = *EventLibrary::Instance();
    // Among several events of one kind the first in the document wins, here 9 ahead of 2. "Season"
    // with a capital is a different kind and is left out.
    EXPECT_EQ(events.GetItemByType("season")->id, 9);
    EXPECT_EQ(Ids(events.GetAllActiveLibItems("season")), (std::vector<std::int32_t>{9, 2}));
    EXPECT_EQ(events.GetItemByType("hardcore"), nullptr);
    EXPECT_EQ(events.GetItem(9)->event.iteration, 3600);
    // Without an iteration in the document the value is -1, so 0 is not the sign of a missing one.
    EXPECT_EQ(events.GetItem(2)->event.iteration, -1);
}

TEST_F(EventLibraryTests, ShowroomRewardsSkipOwnedSkinsAndSplitBySize)
{
    Load(R"({"decor":[{"id":1,"scenePath":"Hall/Lamp","roomId":1},{"id":2,"scenePath":"Hall/Piano","roomId":1,"size":1}],
        "decorSkins":[{"id":12,"decorId":1,"systemId":"Var_1","bundleId":5},{"id":15,"decorId":2,"systemId":"Var_1","bundleId":5},
                      {"id":16,"decorId":1,"systemId":"Var_2","bundleId":5}],
        "event":[{"id":1,"event":{"type":"showroom","decorSkins":[0,12,15]}},
                 {"id":2,"event":{"type":"season","decorSkins":[12,15,16]}},
                 {"id":3,"event":{"type":"showroom","decorSkins":[16,12,15,77]}}]})");
    Player player;
    auto data = std::make_unique<PlayerData>();
    DecorData::DecorItem lamp("Hall/Lamp", "Var_1");
    // This makes skin 12 owned, as it is Var_1 of the decor at Hall/Lamp.
    lamp.skins = {"Var_1"};
    data->decorData.decorItems.push_back(lamp);
    player.SetData(std::move(data));

    TestSupport::LogCapture log;
    // Of [0,12,15], id 0 is logged and skipped, 12 is already owned, and 15 goes to the big list
    // because its decor has size 1. The small list is left empty.
    const auto [small, big] = EventLibrary::Instance()->GetItem(1)->GetShowroomRewards();
    EXPECT_TRUE(small.empty());
    EXPECT_EQ(big, (std::vector<std::int32_t>{15}));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Item with ID 0 from @event.decorSkins"), 1);
    // An unknown skin counts as owned.
    const auto mixed = EventLibrary::Instance()->GetItem(3)->GetShowroomRewards();
    // Skin 16 is Var_2 of the lamp, which the player lacks, and the lamp has no size, so it lands
    // in the small list. Skin 12 is owned again, and 77 is in neither list.
    EXPECT_EQ(mixed.first, (std::vector<std::int32_t>{16}));
    EXPECT_EQ(mixed.second, (std::vector<std::int32_t>{15}));
    // Event 2 names the same skins but is a season, so both lists are empty whatever the player
    // owns.
    const auto other = EventLibrary::Instance()->GetItem(2)->GetShowroomRewards();
    EXPECT_TRUE(other.first.empty());
    EXPECT_TRUE(other.second.empty());
}

TEST_F(EventLibraryTests, EventRewardTiersAndDecorPrices)
{
    Load(R"({"event":[{"id":1,"arrayDrop":[{"drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}}]},
            {"drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":7}]}}]}],
        "eventDecors":[{"decorId":3,"price":[{"id":1,"data":{"currency":[{"currencyID":3,"count":40},{"currencyID":1,"count":9}]}},
                                            {"id":1,"data":{"currency":[{"currencyID":3,"count":5}]}}]}]},
        {"id":2}]})");
    const EventLibItem& event = *EventLibrary::Instance()->GetItem(1);
    // One tier comes out for each arrayDrop entry, in the same order: tiers[1] holds the 7 of
    // currency 2.
    const auto& tiers = event.GetDrops();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[1].GetMoneyDropByCurrencyId(2)->value, 7);
    // The same address on a second call means the tiers are built once and kept, so references to
    // them stay usable.
    EXPECT_EQ(&event.GetDrops(), &tiers);
    // Only currency 3 counts towards the price, summed over all price records: 40 + 5 = 45, with
    // the 9 of currency 1 ignored.
    EXPECT_EQ(event.eventDecors[0].GetPriceCount(), 45);
    EXPECT_TRUE(EventLibrary::Instance()->GetItem(2)->GetDrops().empty());
}

// A decor priced by several records whose season amounts together pass the
// ends of an int is priced at that end.
TEST_F(EventLibraryTests, DecorPricesStopAtTheEndsOfAnInt)
{
    // Builds one price record. The count is taken as text and pasted into the JSON, so the limits
    // of an int appear there digit for digit.
    const auto price = [](const std::string& count) {
        return R"({"id":1,"data":{"currency":[{"currencyID":3,"count":)" + count + "}]}}";
    };
    Load(R"({"event":[{"id":1,"eventDecors":[{"decorId":1,"price":[)" + price("2147483647") + "," + price("1") + "]},"
         + R"({"decorId":2,"price":[)" + price("-2147483648") + "," + price("-1") + "]}," + R"({"decorId":3,"price":[)"
         + price("2147483647") + "," + price("-2147483648") + "]}]}]}");
    const EventLibItem& event = *EventLibrary::Instance()->GetItem(1);
    ASSERT_EQ(event.eventDecors.size(), 3u);
    EXPECT_EQ(event.eventDecors[0].GetPriceCount(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(event.eventDecors[1].GetPriceCount(), std::numeric_limits<std::int32_t>::min());
    // 2147483647 - 2147483648 = -1 lies within range, so opposite extremes cancel and nothing is
    // cut off.
    EXPECT_EQ(event.eventDecors[2].GetPriceCount(), -1);
}

TEST_F(EventLibraryTests, BattlePassQuestsPackagesAndColours)
{
    Load(R"({"bundle":[{"id":703,"title":"ui_main"}],
        "bpQuest":[{"id":1,"count":3},{"id":2},{"id":1,"count":9}],
        "battlepass":[{"id":5,"uiBundle":703,"artBundle":328,
            "battlepassData":{"type":"base","daily":[2,8],"long":[1]},
            "freeBaseColor":"#FF0000","freeSpineColor":"blue","freeCardsColor":"#00FF0080",
            "paidBaseColor":"gold","paidSpineColor":"","paidCardsColor":"#000"}]})");
    BattlePassLibItem& pass = *BattlePassLibrary::Instance()->GetItemByID(5);
    EXPECT_EQ(BattlePassLibrary::Instance()->GetItemByID(6), nullptr);
    // Quest id 1 occurs twice, with counts 3 and 9; the lookup gives the first. The full list
    // further down still contains both.
    EXPECT_EQ(BattlePassQuestLibrary::Instance()->GetItemByID(1)->count, 3);
    // Quest 8 does not exist. Its place is kept as a null pointer instead of being dropped, so
    // callers have to check the entries.
    EXPECT_EQ(Ids(pass.GetBattlePassDailyQuestLibItems()), (std::vector<std::int32_t>{2, -1}));
    EXPECT_EQ(Ids(pass.GetBattlePassLongQuestLibItems()), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Ids(BattlePassQuestLibrary::Instance()->GetAllActiveLibItems()), (std::vector<std::int32_t>{1, 2, 1}));
    EXPECT_EQ(pass.UIBundleLibItem(), Norvellan::Core::BundleLibrary::Instance()->GetItem(703));
    // Bundle 328 is not in the document, which gives null.
    EXPECT_EQ(pass.ArtBundleLibItem(), nullptr);

    // Capturing starts before the first GetColors, because the warnings come while the colours are
    // being parsed.
    TestSupport::LogCapture log;
    const BattlePassColors& colors = pass.GetColors();
    EXPECT_EQ(colors.FreeBaseColor, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(colors.FreeSpineColor, Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    // The fourth hex pair is alpha: 80 is 128, so 128/255. Colours written with three pairs, or by
    // name, come out opaque.
    EXPECT_FLOAT_EQ(colors.FreeCardsColor.a, 128 / 255.0f);
    // "gold" and the empty text both fall back with one warning each, which makes the two counted
    // below. "#000" is accepted as short for black.
    EXPECT_EQ(colors.PaidBaseColor, Engine::HtmlColor::FALLBACK);
    EXPECT_EQ(colors.PaidSpineColor, Engine::HtmlColor::FALLBACK);
    EXPECT_EQ(colors.PaidCardsColor, Engine::Color::Black());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Not an HTML colour"), 2);
    // The parsed colours are kept: a second call returns the same object and adds no warnings.
    EXPECT_EQ(&pass.GetColors(), &colors);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Not an HTML colour"), 2);
}

TEST_F(EventLibraryTests, TournamentsByKindAndBotsByType)
{
    Load(R"({"tournaments":[{"id":1,"typeCompetition":{"type":"bees"},"oneOff":true},
        {"id":2,"typeCompetition":{"type":"race"}},{"id":3,"typeCompetition":{"type":"bees"}},
        {"id":4,"typeCompetition":{"type":"Bees"}},{"id":5,"typeCompetition":{"type":"race"},"oneOff":true}]})");
    TournamentsLibrary& tournaments = *TournamentsLibrary::Instance();
    // Tournament 1 comes first but is a one-off, so the ordinary lookup passes over it and returns
    // 3. One-offs are reached through GetItemByTypeOneOff.
    EXPECT_EQ(tournaments.GetItemByType("bees")->id, 3);
    // Hiver stands for the text "bees" and HoneyRacing for "race".
    EXPECT_EQ(tournaments.GetItemByType(TournamentKind::Hiver)->id, 3);
    EXPECT_EQ(tournaments.GetItemByType(TournamentKind::HoneyRacing)->id, 2);
    EXPECT_EQ(tournaments.GetItemByTypeOneOff(TournamentKind::Hiver)->id, 1);
    EXPECT_EQ(tournaments.GetItemByTypeOneOff(TournamentKind::HoneyRacing)->id, 5);
    EXPECT_EQ(tournaments.GetItemByType("Bees")->id, 4);
    // "Bees" matches none of the known names, so record 4 counts as Invalid and is found under
    // that kind. No one-off has such a type, hence the null below.
    EXPECT_EQ(tournaments.GetItemByType(TournamentKind::Invalid)->id, 4);
    EXPECT_EQ(tournaments.GetItemByTypeOneOff(TournamentKind::Invalid), nullptr);

    Load(R"({"tournaments":[{"id":1,"typeCompetition":{"type":"bees"}}]})");
    // A bees tournament exists, but it is not a one-off, and the lookup does not settle for it.
    EXPECT_EQ(TournamentsLibrary::Instance()->GetItemByTypeOneOff(TournamentKind::Hiver), nullptr);

    Load(R"({"bots":[{"id":1,"type":"bot","typeCompetition":"bees"},{"id":2,"type":"top","typeCompetition":"bees"},
                     {"id":3,"type":"bot","typeCompetition":"race"},{"id":4,"type":"bot","typeCompetition":"bees"}]})");
    // Both the bot type and the competition must match: WEAK is "bot" in the document, bot 2 fails
    // on "top" and bot 3 on "race".
    EXPECT_EQ(Ids(BotsLibrary::Instance()->GetItemsByType(ConstBotType::WEAK, "bees")), (std::vector<std::int32_t>{1, 4}));
    EXPECT_TRUE(BotsLibrary::Instance()->GetItemsByType(ConstBotType::MEDIUM, "bees").empty());
}

} // namespace

} // namespace EventLibraryTests
