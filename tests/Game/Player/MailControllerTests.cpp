/*
 * Checks how a friend list is split, sorted and sampled, and how the mail controller turns it into
 * letters built from library templates. Friends are added and then parsed, and the mail controller
 * draws its recipients from the parsed lists. On Init it compares the local date of the last
 * server ping with the saved stamp: a later date generates new letters and rewrites the save,
 * otherwise the letters are rebuilt from the saved entries. The ping time and the library list are
 * process-wide, so the mail fixture resets both around each test.
 */
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/FriendsController.h"
#include "Game/Player/Controllers/MailController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/PingController.h"
#include "Support/FixedTimeSource.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MailControllerTests {

namespace {

using namespace Norvellan::Game;

constexpr std::int64_t DAY_MS = 86'400'000;
// 2023-11-14 00:00:00 UTC.
constexpr std::int64_t MIDNIGHT_MS = 19675LL * DAY_MS;

// Everyone starts with an empty online text. In these tests the text "away" drops a friend from a
// pick limited to those online, while an empty one keeps them in.
User Friend(const std::string& uid, bool plays, std::uint64_t lastOnline = 0, const std::string& online = "")
{
    User user;
    user.Uid = uid;
    user.FirstName = "Name " + uid;
    user.isAppUser = plays;
    user.LastOnline = lastOnline;
    user.Online = online;
    return user;
}

std::vector<std::string> Uids(const std::vector<const User*>& users)
{
    std::vector<std::string> uids;
    for (const User* user : users)
        uids.push_back(user->Uid);
    return uids;
}

TEST(UserTest, GenderFromTextAndFromTheNetworksCodes)
{
    // The match is exact and case-sensitive: "male" alone gives Male, and any other row, even
    // "Male" or an empty text, gives Female.
    const struct {
        const char* text;
        User::UserGender gender;
    } texts[] = {{"male", User::UserGender::Male}, {"female", User::UserGender::Female},
                 {"Male", User::UserGender::Female}, {"", User::UserGender::Female}};
    for (const auto& c : texts) {
        User user;
        user.SetGender(c.text);
        EXPECT_EQ(user.Gender, c.gender) << c.text;
    }
    // Codes 0 and 2 set Male and 1 sets Female; the others keep the gender as it was. The starting
    // value is the opposite wherever a change is expected, so a call that did nothing would fail.
    const struct {
        int code;
        User::UserGender before;
        User::UserGender after;
    } codes[] = {{0, User::UserGender::Female, User::UserGender::Male},
                 {1, User::UserGender::Male, User::UserGender::Female},
                 {2, User::UserGender::Female, User::UserGender::Male},
                 {3, User::UserGender::Female, User::UserGender::Female},
                 {-1, User::UserGender::Male, User::UserGender::Male}};
    for (const auto& c : codes) {
        User user;
        user.Gender = c.before;
        user.SetGender(c.code);
        EXPECT_EQ(user.Gender, c.after) << c.code;
    }
}

TEST(FriendsControllerTest, ParseSplitsPlayersFromOthersAndSortsPlayersByLastVisit)
{
    FriendsController friends;
    friends.Init();
    EXPECT_FALSE(friends.Initialized());
    friends.AddFriend(Friend("a", true, 30));
    friends.AddFriend(Friend("b", false));
    friends.AddFriend(Friend("c", true, 10));
    friends.AddFriend(Friend("d", true, 20));
    friends.AddFriend(Friend("e", false));
    // The lists for players and others are built here, not by AddFriend, so a change to the
    // friends needs a new parse before it shows in them.
    friends.ParseFriends();
    EXPECT_EQ(friends.FriendsCount(), 5);
    ASSERT_EQ(friends.FriendsInGameCount(), 3);
    ASSERT_EQ(friends.FriendsNotInGameCount(), 2);
    // Players are sorted by ascending last visit, 10, 20, 30, so the one away longest comes first.
    // The others keep the order in which they were added.
    EXPECT_EQ(friends.GetFriendInGame(0).Uid, "c");
    EXPECT_EQ(friends.GetFriendInGame(1).Uid, "d");
    EXPECT_EQ(friends.GetFriendInGame(2).Uid, "a");
    EXPECT_EQ(friends.GetFriendNotInGame(1).Uid, "e");
    EXPECT_TRUE(friends.IsExists("d"));
    EXPECT_FALSE(friends.IsExists("z"));
    EXPECT_EQ(friends.GetFriend("b").FirstName, "Name b");
    // An unknown uid throws instead of giving an empty record, so callers should ask IsExists
    // first.
    EXPECT_THROW(friends.GetFriend("z"), std::out_of_range);

    // A friend handed over again replaces the record.
    friends.AddFriend(Friend("b", true, 5));
    friends.ParseFriends();
    EXPECT_EQ(friends.FriendsCount(), 5);
    // The friend moved from one list to the other, and a last visit of 5 puts it ahead of the
    // earlier lowest value of 10.
    EXPECT_EQ(friends.GetFriendInGame(0).Uid, "b");

    friends.Clear();
    EXPECT_EQ(friends.FriendsCount(), 0);
    EXPECT_EQ(friends.FriendsInGameCount(), 0);
    EXPECT_FALSE(friends.IsExists("a"));
}

TEST(FriendsControllerTest, FiveOrFewerComeBackInOrderWithoutTheLeftOut)
{
    FriendsController friends;
    // Five friends is the largest number returned without a draw, so the order can be compared
    // exactly. One has an empty uid and one is away.
    for (const char* uid : {"a", "b", "", "d", "e"})
        friends.AddFriend(Friend(uid, false, 0, std::string(uid) == "d" ? "away" : ""));
    friends.ParseFriends();
    const struct {
        std::vector<std::string> except;
        bool onlineOnly;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, false, {"a", "b", "", "d", "e"}},
        {{"b", "e"}, false, {"a", "", "d"}},
        // An empty uid never leaves a friend out.
        {{""}, false, {"a", "b", "", "d", "e"}},
        {{"a"}, true, {"b", "", "e"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Uids(friends.GetRandomFriendsNotInGame(c.except, c.onlineOnly)), c.expected);
        // None of these friends plays, so the pick over all friends must agree with the pick over
        // those not in the game.
        EXPECT_EQ(Uids(friends.GetRandomFriends(c.except, c.onlineOnly)), c.expected);
    }
    EXPECT_TRUE(friends.GetRandomFriendsInGame({}, false).empty());
}

TEST(FriendsControllerTest, MoreThanFiveGiveTheSamePickOnEveryCall)
{
    FriendsController friends;
    std::vector<std::string> all;
    for (int i = 0; i < 12; ++i) {
        all.push_back("p" + std::to_string(i));
        // The last visit rises with the index, so sorting the players leaves them in the order
        // they were added. That is why the pick among players and the pick among all friends can
        // be compared below.
        friends.AddFriend(Friend(all.back(), true, static_cast<std::uint64_t>(i), i % 3 == 0 ? "away" : ""));
    }
    friends.ParseFriends();
    const std::vector<std::string> first = Uids(friends.GetRandomFriendsInGame({}, false));
    ASSERT_FALSE(first.empty());
    // Five is an upper bound: the checks allow for draws that bring no new friend and so leave the
    // pick shorter.
    EXPECT_LE(first.size(), 5u);
    for (const std::string& uid : first) {
        EXPECT_EQ(std::count(first.begin(), first.end(), uid), 1) << "no friend twice: " << uid;
        EXPECT_NE(std::find(all.begin(), all.end(), uid), all.end());
    }
    EXPECT_EQ(Uids(friends.GetRandomFriendsInGame({}, false)), first);
    EXPECT_EQ(Uids(friends.GetRandomFriends({}, false)), first) << "the same table order";

    // Leaving a picked friend out only removes that draw.
    const std::vector<std::string> without = Uids(friends.GetRandomFriendsInGame({first.front()}, false));
    // The left-out friend's place is not filled by someone else; the remaining draws stay the same
    // and in order.
    std::vector<std::string> expected(first.begin() + 1, first.end());
    EXPECT_EQ(without, expected);

    // The online condition also works on the finished draw. Each third friend is away, so the
    // expected list is the first pick without the numbers divisible by 3.
    std::vector<std::string> online;
    for (const std::string& uid : first)
        if (std::stoi(uid.substr(1)) % 3 != 0)
            online.push_back(uid);
    EXPECT_EQ(Uids(friends.GetRandomFriendsInGame({}, true)), online);
}

// Three friends who do not play, two who do.
constexpr const char* MAIL_DOCUMENT = R"({
  "control":{"client":{"postbox":{"postboxLimit":10,"showCountInSession":2}}},
  "fakeMail":[
    {"id":1,"textBody":"Play with me","textButton":"Invite","platformAction":11},
    {"id":2,"textBody":"A gift for you","textButton":"Send","platformAction":12}],
  "platformAction":[
    {"id":11,"action":{"type":"Invite","param":[{"message":"m1","targeting":[],
      "dropList":[{"limit":5,"drop":[{"id":1,"data":{"currency":[{"currencyID":1,"count":100}]}}]}]}]}},
    {"id":12,"action":{"type":"REQUEST","param":[{"message":"m2","targeting":[],
      "dropList":[{"limit":5,"drop":[{"id":2,"data":{"lives":1}}]}]}]}}]
})";

class MailControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a ping time Init only rebuilds saved letters, so each test starts from that
        // state and sends a ping when it wants a new day.
        Norvellan::Game::Server::PingController::ResetForTests();
        Load(MAIL_DOCUMENT);
        for (const char* uid : {"n0", "n1", "n2"})
            friends.AddFriend(Friend(uid, false));
        // Added in the reverse order of their last visits. Parsing sorts them, which is why g0
        // gets a letter before g1 in the tests below.
        friends.AddFriend(Friend("g1", true, 20));
        friends.AddFriend(Friend("g0", true, 10));
        friends.ParseFriends();
        // The audience check answers with the fixture's flag, whatever targeting it is asked
        // about, and reads it at the time of the call.
        mail = std::make_unique<MailController>(friends, [this](const auto&) { return audience; });
        mail->ReloadData(&data);
        handle = mail->AddOnInternalDataChanged([this] { ++saves; });
    }
    void TearDown() override
    {
        // Taken off while the controller still exists, since the handler counts into this fixture.
        mail->RemoveOnInternalDataChanged(handle);
        mail.reset();
        LibraryList::Instance().ClearData();
        Norvellan::Game::Server::PingController::ResetForTests();
    }
    void Load(const std::string& json)
    {
        // Cleared first, because some tests load a changed document over the one from SetUp.
        LibraryList::Instance().ClearData();
        document = LibrariesData::FromJson(json);
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*document);
    }
    std::vector<std::string> LetterUids() const
    {
        std::vector<std::string> uids;
        for (int i = 0; i < mail->LettersCount(); ++i)
            uids.push_back(mail->GetLetter(i).User.Uid);
        return uids;
    }
    std::vector<std::string> SavedUids() const
    {
        std::vector<std::string> uids;
        for (const auto& info : data.fakeMail.fakeMailInfo)
            uids.push_back(info.userId);
        return uids;
    }

    // The device's time zone: UTC unless a test moves it.
    TestSupport::FixedTimeSource zone;
    std::shared_ptr<LibrariesData> document;
    PlayerData data;
    FriendsController friends;
    std::unique_ptr<MailController> mail;
    bool audience = true;
    int saves = 0;
    Engine::EventHandle handle = 0;
};

TEST_F(MailControllerTest, ANewDayGeneratesOneLetterPerFriendWhileEachActionHasFriendsForItsUses)
{
    Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(MIDNIGHT_MS + 5000));
    // One second before midnight, with the ping five seconds after it. Six seconds apart, yet on
    // different dates, so the date decides and not the time elapsed.
    data.fakeMail.lastGenerateTime = MIDNIGHT_MS - 1000;
    mail->Init();
    // Third pass: the request's third use finds only two players.
    EXPECT_EQ(LetterUids(), (std::vector<std::string>{"n0", "g0", "n1", "g1", "n2"}));
    const Letter& first = mail->GetLetter(0);
    EXPECT_EQ(first.ActionType, Letter::EPlatformActionType::invite);
    EXPECT_EQ(first.Info.FakeMailLib->id, 1);
    EXPECT_EQ(first.Info.PlatformLibItem->id, 11);
    EXPECT_EQ(mail->GetLetter(1).ActionType, Letter::EPlatformActionType::request);
    EXPECT_EQ(data.fakeMail.lastGenerateTime, MIDNIGHT_MS + 5000);
    EXPECT_EQ(SavedUids(), LetterUids());
    ASSERT_EQ(data.fakeMail.fakeMailInfo.size(), 5u);
    EXPECT_EQ(data.fakeMail.fakeMailInfo[1].fakeMailLibItemId, 2);
    EXPECT_EQ(data.fakeMail.fakeMailInfo[1].platformLibItemId, 12);
    // The whole batch marks the save once, not once per letter.
    EXPECT_EQ(saves, 1);
}

TEST_F(MailControllerTest, TheLimitsOfTheGeneration)
{
    const struct {
        const char* what;
        const char* from;
        const char* to;
        std::vector<std::string> letters;
    } cases[] = {
        {"no postbox room", R"("postboxLimit":10)", R"("postboxLimit":0)", {}},
        {"a negative postbox", R"("postboxLimit":10)", R"("postboxLimit":-3)", {}},
        {"one pass may overshoot the limit", R"("postboxLimit":10)", R"("postboxLimit":1)", {"n0", "g0"}},
        {"a drop limit of one allows one use", R"({"limit":5,"drop":[{"id":1)", R"({"limit":1,"drop":[{"id":1)",
         {"n0", "g0", "g1"}},
        {"an action type that does not parse", R"("type":"Invite")", R"("type":"poke")", {"g0", "g1"}},
    };
    for (const auto& c : cases) {
        std::string json = MAIL_DOCUMENT;
        // Each row changes one piece of the document. Should the text to replace no longer occur
        // there, replace throws, so a row cannot quietly test the unchanged document.
        json.replace(json.find(c.from), std::string(c.from).size(), c.to);
        Load(json);
        TestSupport::LogCapture log;
        data.fakeMail = {};
        data.fakeMail.lastGenerateTime = MIDNIGHT_MS;
        // An old entry that has to disappear even in the rows that make no letters, which shows
        // that the list is rewritten and not added to.
        data.fakeMail.fakeMailInfo.push_back({1, 11, "n0"});
        Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(MIDNIGHT_MS + DAY_MS));
        saves = 0;
        // The same controller is initialised again for each row, so letters of the row before must
        // not remain.
        mail->Init();
        // The postbox limit is checked between passes, so a limit of 1 still lets the first pass
        // give both n0 and g0. A drop limit of 1 stops the invites after n0 while the requests go
        // on to g1.
        EXPECT_EQ(LetterUids(), c.letters) << c.what;
        EXPECT_EQ(SavedUids(), c.letters) << c.what << ": the saved list is rewritten";
        EXPECT_EQ(data.fakeMail.lastGenerateTime, MIDNIGHT_MS + DAY_MS) << c.what;
        EXPECT_EQ(saves, 1) << c.what;
        // Both sides are yes-or-no values: the error has to appear in the row with the unknown
        // type and in no other.
        EXPECT_EQ(log.Count(Engine::LogType::Error, "Undefined platform action type") > 0,
                  std::string(c.to).find("poke") != std::string::npos)
            << c.what;
    }
}

TEST_F(MailControllerTest, AnAudienceThatFailsGetsNoLetters)
{
    audience = false;
    Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(MIDNIGHT_MS + DAY_MS));
    mail->Init();
    EXPECT_EQ(mail->LettersCount(), 0);
    // The stamp moves although nothing was made, so the audience is not tried again until the next
    // day.
    EXPECT_EQ(data.fakeMail.lastGenerateTime, MIDNIGHT_MS + DAY_MS);
}

TEST_F(MailControllerTest, TheSameDayOrNoPingRebuildsTheSavedLettersWithoutSaving)
{
    const struct {
        const char* what;
        std::uint64_t ping; // 0: none yet
    } cases[] = {
        {"later the same day", static_cast<std::uint64_t>(MIDNIGHT_MS + DAY_MS - 1)},
        {"no ping yet", 0},
    };
    for (const auto& c : cases) {
        Norvellan::Game::Server::PingController::ResetForTests();
        if (c.ping)
            Norvellan::Game::Server::PingController::OnPing_Done(c.ping);
        data.fakeMail.lastGenerateTime = MIDNIGHT_MS + 1000;
        // Each entry holds a template id, an action id and a friend. Template 7 does not exist,
        // "gone" is no friend, and template 1 belongs to action 11, so its pairing with 12 is
        // dropped. Three of the six remain, in their saved order.
        data.fakeMail.fakeMailInfo = {
            {2, 12, "g1"}, {1, 11, "gone"}, {1, 11, "n2"}, {7, 11, "n0"}, {1, 12, "n1"}, {1, 11, "n1"}};
        saves = 0;
        mail->Init();
        // A friend that left, a template or pairing the library lacks: dropped.
        EXPECT_EQ(LetterUids(), (std::vector<std::string>{"g1", "n2", "n1"})) << c.what;
        EXPECT_EQ(mail->GetLetter(0).ActionType, Letter::EPlatformActionType::request) << c.what;
        EXPECT_EQ(data.fakeMail.fakeMailInfo.size(), 6u) << c.what << ": the save keeps them";
        EXPECT_EQ(data.fakeMail.lastGenerateTime, MIDNIGHT_MS + 1000) << c.what;
        EXPECT_EQ(saves, 0) << c.what;
    }
}

// The day turns at the device's midnight, not at UTC's.
TEST_F(MailControllerTest, TheDayGapIsCountedBetweenLocalDates)
{
    constexpr std::int64_t HOUR_MS = 3'600'000;
    // East: 22:00 and 01:00 UTC become 01:00 and 04:00 of one local day at +3. West: 01:00 and
    // 06:00 UTC become 20:00 and 01:00 of the next day at -5. The two extreme stamps would
    // overflow in a plain shift or subtraction; the highest lies after the ping, so no new day has
    // come.
    const struct {
        const char* what;
        std::int32_t offsetHours;
        std::int64_t generated;
        std::int64_t ping;
        bool generates;
    } cases[] = {
        {"east: two UTC days, one local day", 3, MIDNIGHT_MS - 2 * HOUR_MS, MIDNIGHT_MS + HOUR_MS, false},
        {"west: one UTC day, two local days", -5, MIDNIGHT_MS + HOUR_MS, MIDNIGHT_MS + 6 * HOUR_MS, true},
        {"UTC: the day turns at midnight", 0, MIDNIGHT_MS - HOUR_MS, MIDNIGHT_MS + HOUR_MS, true},
        // A save may hold any stamp.
        {"a stamp at the lowest end", 3, std::numeric_limits<std::int64_t>::min(), MIDNIGHT_MS, true},
        {"a stamp at the highest end", 3, std::numeric_limits<std::int64_t>::max(), MIDNIGHT_MS, false},
    };
    for (const auto& c : cases) {
        // The offset is in seconds, so the rows' hours are multiplied by 3600.
        zone.offset = c.offsetHours * 3600;
        Norvellan::Game::Server::PingController::ResetForTests();
        Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(c.ping));
        data.fakeMail = {};
        data.fakeMail.lastGenerateTime = c.generated;
        data.fakeMail.fakeMailInfo.push_back({1, 11, "n2"});
        mail->Init();
        EXPECT_EQ(data.fakeMail.lastGenerateTime, c.generates ? c.ping : c.generated) << c.what;
        // The counts tell the two paths apart: a full generation gives 5 letters, a rebuild gives
        // the single saved one.
        EXPECT_EQ(mail->LettersCount(), c.generates ? 5 : 1) << c.what;
    }
}

TEST_F(MailControllerTest, RemovingALetterRewritesTheSavedList)
{
    Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(MIDNIGHT_MS + DAY_MS));
    mail->Init();
    ASSERT_EQ(mail->LettersCount(), 5);
    // A copy, because it is used again after the letter has left the list. It is the request
    // addressed to g0.
    const Letter second = mail->GetLetter(1);
    saves = 0;
    mail->RemoveLetter(second);
    EXPECT_EQ(LetterUids(), (std::vector<std::string>{"n0", "n1", "g1", "n2"}));
    EXPECT_EQ(SavedUids(), LetterUids());
    EXPECT_EQ(saves, 1);
    // A second removal finds no match and leaves the other letters alone.
    mail->RemoveLetter(second);
    EXPECT_EQ(mail->LettersCount(), 4) << "no letter from that friend is left";
}

TEST_F(MailControllerTest, NoTemplatesMakeNothing)
{
    Load(R"({"control":{"client":{"postbox":{"postboxLimit":10}}}})");
    Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(MIDNIGHT_MS + DAY_MS));
    data.fakeMail.fakeMailInfo.push_back({1, 11, "n0"});
    mail->Init();
    EXPECT_EQ(mail->LettersCount(), 0);
    // Without templates Init stops before both paths: the new day does not clear the saved entry,
    // and that entry is not rebuilt into a letter.
    EXPECT_EQ(data.fakeMail.fakeMailInfo.size(), 1u);
    EXPECT_EQ(saves, 0);
}

TEST_F(MailControllerTest, TwoTemplatesOnOneActionKeepTheFirst)
{
    std::string json = MAIL_DOCUMENT;
    const std::string from = R"("platformAction":12})";
    // Both templates now name action 11. The second is logged and skipped, so only invites are
    // made, one for each of the three friends who do not play.
    json.replace(json.find(from), from.size(), R"("platformAction":11})");
    Load(json);
    TestSupport::LogCapture log;
    Norvellan::Game::Server::PingController::OnPing_Done(static_cast<std::uint64_t>(MIDNIGHT_MS + DAY_MS));
    mail->Init();
    EXPECT_EQ(LetterUids(), (std::vector<std::string>{"n0", "n1", "n2"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "used by more than one fake mail"), 1);
}

TEST_F(MailControllerTest, TheAutomaticWindowOncePerVisitUpToTheSessionCount)
{
    // Two shows in the session ("showCountInSession"), one a visit.
    const struct {
        bool newVisit;
        bool canShow;
        bool show;
    } steps[] = {{false, true, true}, {false, false, false}, {true, true, true}, {true, false, true}, {true, false, false}};
    // The shows in steps 0 and 2 use up the session's two, with step 1 refused because its visit
    // already had one. Step 3 is a new visit but is refused by the session count.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (steps[i].newVisit)
            mail->ResetQuillmereWindowsFlags();
        EXPECT_EQ(mail->CanShowAutomaticMailWindow(), steps[i].canShow) << "step " << i;
        // Step 3 reports a show although the check refused it. That sets the flag once more, so
        // the reset in step 4 has something to clear before the final check.
        if (steps[i].show) {
            mail->OnAutomaticWindowShowed();
            EXPECT_TRUE(mail->AutomaticMailWindowShowed);
        }
    }
    EXPECT_FALSE(mail->AutomaticMailWindowShowed) << "the last visit showed nothing";
}

} // namespace

} // namespace MailControllerTests
