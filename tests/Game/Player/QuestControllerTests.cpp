/*
 * Runs the quest controller inside a test player world and checks what it reports, what it leaves
 * in the save and which events it raises. A typical test swaps in small chapters with Use, then
 * writes quests into the save and reloads the controller with Load; that order matters, because
 * Load makes the controller read the save against the library in force. Tests that skip Use run on
 * the shipped content. Record turns controller events into text and Take hands over and empties
 * that list, so comparing it also proves the order and that nothing extra was raised. Chapter
 * orders count from zero and chapter ids from one, so order 1 is the chapter with id 2.
 */
#include "Game/Player/Controllers/QuestController.h"

#include "Game/Ftue/FtueLogController.h"
#include "Game/Ftue/FtuePlace.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Items/QuestChainData.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/PlayerWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuestControllerTests {

namespace {

using namespace Norvellan::Game;
using State = QuestData::QuestState;
using Json = nlohmann::json;

// One quest chain of a test chapter. The quests run in the order listed; needs holds zero-based
// positions of chains in the same chapter that must finish first, and an empty list means the
// chain is free to start with the chapter.
struct Chain {
    std::vector<int> quests;
    std::vector<int> needs;
};
using Chapter = std::vector<Chain>;

// Shared fixture: builds libraries and saves, shortens access to the controller and records its
// events. The player, library and log used here come from PlayerWorld.
class QuestControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // Leaves a started player on the shipped library, which is the state a test sees if it
        // calls neither Use nor Load.
        Start();
    }

    // The shipped library with these chapters (ids 1, 2, ... in order), a
    // quest for every id they name (with pre-after steps for those listed)
    // and lastChapter.
    void Use(const std::vector<Chapter>& chapters, int lastChapter, const std::vector<int>& withPreAfter = {})
    {
        // A missing or unreadable file makes the parse throw, so a wrong source path fails the
        // test at once instead of giving an empty library.
        Json document = Json::parse(
            std::ifstream(std::filesystem::path(QM_SOURCE_DIR) / "content/library/src/Library_en.json"));
        // The templates must be copied before the two arrays are emptied below. They supply the
        // fields a generated quest or chapter does not set itself.
        const Json questTemplate = document["quest"][0];
        const Json chapterTemplate = document["questChapter"][0];
        document["quest"] = Json::array();
        document["questChapter"] = Json::array();
        for (std::size_t c = 0; c < chapters.size(); ++c) {
            Json chapter = chapterTemplate;
            // Ids follow position: chapters[0] gets id 1 and is addressed by the controller as
            // order 0.
            chapter["id"] = c + 1;
            chapter["quests"] = Json::array();
            for (const Chain& chain : chapters[c]) {
                // The id is 0 for each chain here, yet the tests expect events such as "chain 3",
                // so the ids seen later reflect the chain's position and not this value.
                Json entry = {{"id", 0}, {"list", Json::array()}, {"need", Json::array()}};
                for (int id : chain.quests) {
                    entry["list"].push_back({{"questId", id}, {"mergeNext", false}});
                    Json quest = questTemplate;
                    quest["id"] = id;
                    // The decor and skin links of the copied quest are reset so that generated
                    // quests do not share the template's.
                    quest["decor"] = 0;
                    quest["changeSkin"] = Json::array();
                    const bool preAfter = std::find(withPreAfter.begin(), withPreAfter.end(), id) != withPreAfter.end();
                    // The template's "before" steps are borrowed as pre-after steps. Their content
                    // is not what matters to the tests, only whether the list has steps or is
                    // empty.
                    quest["preAfter"] = preAfter ? questTemplate["before"] : Json::array();
                    document["quest"].push_back(quest);
                }
                // Each need becomes its own condition that names a chain by index. In the chapter
                // {10, 11, 12}, {13}, {14}, {15}, a need of 1 on the last chain makes 15 wait for
                // 13.
                for (int need : chain.needs)
                    entry["need"].push_back({{"_id", 1}, {"data", {{"questChain", {{{"index", need}}}}}}});
                chapter["quests"].push_back(entry);
            }
            document["questChapter"].push_back(chapter);
        }
        // This may differ from the number of chapters given, which lets tests cover both a library
        // with chapters past the limit and a limit past the library.
        document["control"]["client"]["lastChapter"] = lastChapter;
        // Goes through text and FromJson so the test data takes the library's own parsing route.
        // The controller is not reloaded here, so a call to Load should follow.
        library->SetData(LibrariesData::FromJson(document.dump()), false, "", LibrarySource::Server, true);
    }

    // The save's quests as given, then the controller loaded from them.
    void Load(int order, std::vector<QuestData::QuestItem> current, std::vector<QuestData::QuestItem> completed = {})
    {
        // The save is filled before the controller is reloaded, since the reload reads it. Leaving
        // out the completed argument empties that list, so nothing from an earlier Load in the
        // same test carries over.
        QuestData& data = player->GetData()->quests;
        data.currentChapterOrder = order;
        data.currentQuests = std::move(current);
        data.completedQuests = std::move(completed);
        // Clear drops the previous progress first, which lets one test call Load several times.
        Quests().Clear();
        Quests().ReloadData(player->GetData());
        Quests().Init();
    }

    // Fetched from the player on each call and not cached, so tests can go on using it after
    // Restart.
    QuestController& Quests() { return *player->Quests; }
    QuestData& Saved() { return player->GetData()->quests; }
    // Turns an unknown id into an exception instead of a null reference, so a mistake in a test's
    // own ids is reported with the id.
    static const QuestLibItem& Quest(int id)
    {
        const QuestLibItem* quest = QuestLibrary::Instance()->GetItem(id);
        if (!quest)
            throw std::logic_error("no quest " + std::to_string(id));
        return *quest;
    }
    // Ids in the controller's order, not sorted: comparisons also check that newly started quests
    // are added at the end.
    std::vector<int> CurrentIds()
    {
        std::vector<int> ids;
        for (const QuestController::QuestItemPair& pair : Quests().CurrentQuests())
            ids.push_back(pair.questId);
        return ids;
    }
    // Valid for current quests only. For others FindQuest returns a pair whose questDataItem is
    // null.
    State StateOf(int id) { return Quests().FindQuest(id).questDataItem->state; }

    // Every event of the controller as text, in the order raised.
    void Record()
    {
        // The handles are kept in the fixture for as long as events should be recorded. Calling
        // Record again without clearing them would write each event twice.
        subscriptions.push_back(Quests().OnQuestStateChanged().Subscribe([this](std::int32_t id, State state) {
            // States are written as their enum numbers, for example 1 for During, so renumbering
            // the enum changes the expected texts.
            events.push_back("state " + std::to_string(id) + " " + std::to_string(static_cast<int>(state)));
        }));
        // The second number is the next quest of the same chain, or 0 when the chain has ended.
        subscriptions.push_back(Quests().OnQuestComplete().Subscribe([this](const QuestLibItem& quest, std::int32_t next) {
            events.push_back("complete " + std::to_string(quest.id) + " next " + std::to_string(next));
        }));
        subscriptions.push_back(Quests().OnChainComplete().Subscribe(
            [this](const QuestChainData& chain, const std::vector<const QuestChainData*>& others) {
                // The suffix appears only if the list of other chains is not empty. Expected texts
                // without it, such as "chain 0", therefore also check that the list was empty.
                events.push_back("chain " + std::to_string(chain.id) + (others.empty() ? "" : " with others"));
            }));
        subscriptions.push_back(Quests().OnChapterComplete().Subscribe(
            [this](const QuestChapterLibItem& chapter) { events.push_back("chapter " + std::to_string(chapter.id)); }));
    }
    // Empties the list while returning it, so the next Take holds only what was raised since this
    // one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<Engine::EventSubscription> subscriptions;
    std::vector<std::string> events;
};

TEST_F(QuestControllerTest, ANewPlayerStartsTheFirstChapterWithQuestTenBefore)
{
    EXPECT_EQ(Quests().CurrentChapterOrder(), 0);
    ASSERT_NE(Quests().CurrentChapter(), nullptr);
    EXPECT_EQ(Quests().CurrentChapter()->id, 1);
    EXPECT_EQ(CurrentIds(), std::vector<int>{10});
    EXPECT_EQ(StateOf(10), State::Before);
    EXPECT_TRUE(Quests().HasActiveQuestChapter());
    EXPECT_TRUE(Quests().HasStartedQuestChains());
    // The shipped first chapter: [10, 1, 2] and [4] after it.
    EXPECT_EQ(Quests().CurrentChains().size(), 2u);
    // Three quests of the first chain plus one of the second; quests whose chain has not started
    // count too.
    EXPECT_EQ(Quests().CurrentChapterTotalQuestCount(), 4);
    EXPECT_EQ(Quests().CurrentChapterCompletedQuestCount(), 0);
    EXPECT_FALSE(Quests().IsChapterComplete());
}

// Chapter 1: [10, 11, 12]; [13] and [14] after the first; [15] after [13].
TEST_F(QuestControllerTest, ChainsRunInOrderStartWhenTheirNeedsAreDoneAndEndTheChapter)
{
    // Needs are local to their chapter: the 0 on quest 21 means the chain of quest 20, not the
    // first chain of chapter 1.
    Use({{{{10, 11, 12}, {}}, {{13}, {0}}, {{14}, {0}}, {{15}, {1}}}, {{{20}, {}}, {{21}, {0}}}}, 3);
    Load(0, {{10, State::After}});
    Record();

    Quests().AddCompletedQuest(Quest(10));
    // The successor's state event comes before the completion event, so a listener for completion
    // already finds quest 11 current.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 11 0", "complete 10 next 11"}));
    EXPECT_TRUE(Quests().IsQuestComplete(10));
    EXPECT_FALSE(Quests().IsQuestComplete(11)) << "the current quest itself";
    EXPECT_FALSE(Quests().IsQuestComplete(13));
    EXPECT_FALSE(Quests().IsQuestComplete(20)) << "a later chapter";

    // The second-to-last quest announces the last one before its completion.
    Quests().AddCompletedQuest(Quest(11));
    // Quest 11 was still in its starting state when it was completed: AddCompletedQuest does not
    // require After first.
    EXPECT_EQ(Take(), (std::vector<std::string>{"state 12 0", "complete 11 next 12"}));
    EXPECT_TRUE(Quests().IsQuestComplete(11));

    // The chain's end starts both chains waiting for it, without a state event.
    Quests().AddCompletedQuest(Quest(12));
    // Next is 0 although 13 and 14 have just started, because it looks only along the finished
    // chain.
    EXPECT_EQ(Take(), (std::vector<std::string>{"chain 0", "complete 12 next 0"}));
    EXPECT_EQ(CurrentIds(), (std::vector<int>{13, 14}));
    EXPECT_EQ(StateOf(13), State::Before);
    // The argument is the chain being waited for, not the chain that waits: chain 1 gives false
    // until quest 13 is done, while the finished chain 0 gives true.
    EXPECT_FALSE(Quests().IsChainNeedMeets(1)) << "chain 1 is under way";
    EXPECT_TRUE(Quests().IsChainNeedMeets(0));

    Quests().AddCompletedQuest(Quest(13));
    EXPECT_EQ(Take(), (std::vector<std::string>{"chain 1", "complete 13 next 0"}));
    // Quest 15 becomes current while 14 is still open, so chains of one chapter progress
    // independently.
    EXPECT_EQ(CurrentIds(), (std::vector<int>{14, 15}));
    Quests().AddCompletedQuest(Quest(14));
    EXPECT_EQ(Take(), (std::vector<std::string>{"chain 2", "complete 14 next 0"}));
    Quests().AddCompletedQuest(Quest(15));
    // The chapter event is raised between the chain event and the quest's own completion event.
    // The finished chapter stays the current one, as the counts below show, until
    // ProcessGetNewChapter is called.
    EXPECT_EQ(Take(), (std::vector<std::string>{"chain 3", "chapter 1", "complete 15 next 0"}));
    EXPECT_EQ(Quests().CurrentChapterCompletedQuestCount(), 6);
    EXPECT_EQ(Quests().CurrentChapterTotalQuestCount(), 6);
    EXPECT_EQ(Saved().lastCompletedQuestId, 15);
    EXPECT_EQ(Quests().CompletedQuestsCount(), 6);
    // Only successors within a chain were noted. Quests 13, 14 and 15, started by the end of
    // another chain, are not listed.
    EXPECT_EQ(Quests().NewQuestsForReminder(), (std::vector<std::int32_t>{11, 12}));

    // After the chapter's presentation the next chapter's free chains start.
    Quests().NewQuestsForReminder().clear();
    Quests().ProcessGetNewChapter();
    EXPECT_EQ(Quests().CurrentChapterOrder(), 1);
    EXPECT_EQ(Quests().CurrentChapter()->id, 2);
    // Quest 21 waits for the chain of quest 20, so it does not start with the chapter.
    EXPECT_EQ(CurrentIds(), std::vector<int>{20});
    EXPECT_EQ(Quests().NewQuestsForReminder(), std::vector<std::int32_t>{20});
    EXPECT_TRUE(Quests().IsQuestComplete(15)) << "an earlier chapter";
    // A start through a new chapter raises a state event, unlike the start of a waiting chain
    // above.
    EXPECT_EQ(Take(), std::vector<std::string>{"state 20 0"});
}

TEST_F(QuestControllerTest, ALoadCountsTheQuestsBeforeTheCurrentOnesAndMarksEarlierChaptersDone)
{
    Use({{{{1, 2}, {}}}, {{{10, 11, 12}, {}}, {{13}, {0}}}}, 3);
    Load(1, {{12, State::During}});
    // The save lists no completed quests, so the 2 comes from position: 10 and 11 stand before the
    // current quest 12. The total is 3 + 1 = 4.
    EXPECT_EQ(Quests().CurrentChapterCompletedQuestCount(), 2);
    EXPECT_EQ(Quests().CurrentChapterTotalQuestCount(), 4);
    // Quests of earlier chapters count as done, and quest 120 is always done past the first chapter.
    std::vector<int> completed;
    for (const QuestData::QuestItem& item : Saved().completedQuests) {
        completed.push_back(item.id);
        EXPECT_EQ(item.state, State::After);
    }
    // Quests 10 and 11 count as done without being written to the list. Quest 120 is added even
    // though this library has no such quest.
    EXPECT_EQ(completed, (std::vector<int>{1, 2, 120}));
    EXPECT_TRUE(Quests().IsQuestComplete(11)) << "before the chain's current quest";
    EXPECT_FALSE(Quests().IsQuestComplete(12));
    EXPECT_FALSE(Quests().IsQuestComplete(13));
}

TEST_F(QuestControllerTest, StatesAreStoredEvenDownwardsAndPreAfterWithoutStepsSelectsTheVariant)
{
    // Only quest 11 gets pre-after steps, which is what separates the two cases further down.
    Use({{{{10, 11}, {}}}}, 3, {11});
    Load(0, {{10, State::After}, {11, State::During}});
    Record();
    Take();

    int done = 0;
    // Going from After back to During is logged as an error but still carried out: the state is
    // stored, the event raised and the callback run once, before the call returns.
    Quests().SetQuestState(Quest(10), State::During, [&done] { ++done; });
    EXPECT_EQ(StateOf(10), State::During);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Mentions(
        "QuestController -> SetQuestState: can't decrease quest state! Quest id: 10 prev state: 5 new state: 1"));
    EXPECT_EQ(Take(), std::vector<std::string>{"state 10 1"});
    EXPECT_TRUE(Quests().NeedPayForQuest(Quest(10)));

    struct Case {
        int quest;
        State state;
    };
    // Quest 10 has no pre-after steps, quest 11 has.
    for (const Case c : {Case{10, State::SelectVariant}, Case{11, State::PreAfter}}) {
        SCOPED_TRACE(c.quest);
        Quests().StartQuestCompletion(Quest(c.quest));
        EXPECT_EQ(StateOf(c.quest), c.state);
        EXPECT_EQ(Take(), std::vector<std::string>{"state " + std::to_string(c.quest) + " "
                                                   + std::to_string(static_cast<int>(c.state))});
        // Payment is due in During, as checked above for quest 10, and no longer once completion
        // has started.
        EXPECT_FALSE(Quests().NeedPayForQuest(Quest(c.quest)));
    }

    Quests().SetQuestSelectedVariant(Quest(11), "Var_1");
    EXPECT_EQ(Quests().FindQuest(11).questDataItem->selectedVariantName, "Var_1");
    Quests().ResumeQuest(Quest(11));
    EXPECT_EQ(Take(), std::vector<std::string>{"state 11 2"});
}

TEST_F(QuestControllerTest, OperationsOnAQuestThatIsNotCurrentAreProgrammingErrors)
{
    Use({{{{10, 11}, {}}}}, 3);
    Load(0, {{10, State::Before}});
    // Looked up outside the EXPECT_THROW lines because Quest() throws logic_error as well; inside
    // them, an unknown id would pass for the controller's error.
    const QuestLibItem& stray = Quest(11);
    EXPECT_THROW(Quests().SetQuestState(stray, State::During), std::logic_error);
    EXPECT_THROW(Quests().SetQuestSelectedVariant(stray, "Var_1"), std::logic_error);
    EXPECT_THROW(Quests().ResumeQuest(stray), std::logic_error);
    EXPECT_THROW(Quests().AddCompletedQuest(stray), std::logic_error);
    // Caught by hand to compare the message, which EXPECT_THROW cannot do. The comparison is
    // exact, so a change to the controller's text has to be repeated here.
    try {
        (void)Quests().NeedPayForQuest(stray);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QuestController -> NeetPayForQuest: quest id:11 not found in current!");
    }
    // The lookup itself does not throw; it answers with a null data item and id 0, which callers
    // can test for.
    EXPECT_EQ(Quests().FindQuest(11).questDataItem, nullptr);
    EXPECT_EQ(Quests().FindQuest(11).questId, 0);
}

// A damaged save's extra current quests (one of the next chapter, one saved
// twice) neither end the chapter before its own last quest nor come back as
// current once completed.
TEST_F(QuestControllerTest, ExtraSavedCurrentQuestsDoNotEndTheChapterEarly)
{
    // Chapter 1: [10, 11, 12] and [13] after it; chapter 2: [20].
    Use({{{{10, 11, 12}, {}}, {{13}, {0}}}, {{{20}, {}}}}, 3);
    struct Case {
        const char* name;
        std::vector<QuestData::QuestItem> current;
        std::vector<QuestData::QuestItem> completed;
        std::vector<int> toComplete; // up to the chain's end, quest 13 then current
        int countAfter;
    };
    // Both cases end at 3. In the first, four quests are completed but 20 belongs to chapter 2,
    // leaving 10, 11 and 12. In the second, 10 is loaded as done and the doubled 11 counts once,
    // giving 10, 11 and 12 again.
    const std::vector<Case> cases{
        {"a quest of the next chapter", {{20, State::During}, {10, State::During}}, {}, {20, 10, 11, 12}, 3},
        {"a quest saved twice", {{11, State::During}, {11, State::During}}, {{10, State::After}}, {11, 12}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(0, c.current, c.completed);
        Record();
        for (int id : c.toComplete) {
            Quests().AddCompletedQuest(Quest(id));
            // Checked after each completion, so with quest 11 saved twice both copies must be gone
            // after a single call.
            for (const QuestData::QuestItem& saved : Saved().currentQuests)
                EXPECT_NE(saved.id, id) << "a completed quest is still saved as current";
        }
        EXPECT_EQ(CurrentIds(), std::vector<int>{13});
        EXPECT_EQ(Quests().CurrentChapterCompletedQuestCount(), c.countAfter);
        EXPECT_FALSE(Quests().IsChapterComplete());
        const std::vector<std::string> events = Take();
        // Counts one event and ignores the rest, because the two cases complete different quests
        // and so record different lists.
        EXPECT_EQ(std::count(events.begin(), events.end(), "chapter 1"), 0) << "with quest 13 still to do";
        Quests().AddCompletedQuest(Quest(13));
        EXPECT_EQ(Take(), (std::vector<std::string>{"chain 1", "chapter 1", "complete 13 next 0"}));
        // Ends this pass's subscriptions, so the Record of the next pass does not log events
        // twice.
        subscriptions.clear();
    }
}

TEST_F(QuestControllerTest, TheLastPlayableChapterStartsNoOtherAndAMissingNextChapterKeepsTheSavedOrder)
{
    const std::vector<Chapter> five{{{{10}, {}}}, {{{20}, {}}}, {{{30}, {}}}, {{{40}, {}}}, {{{50}, {}}}};
    // The limit compares with chapter ids, not orders. At order 3 the next chapter has id 5, which
    // 5 still allows; at order 4 it would be id 6, so no active chapter is left.
    Use(five, 5);
    Load(3, {{40, State::After}});
    EXPECT_TRUE(Quests().HasActiveQuestChapter());
    Load(4, {{50, State::After}});
    EXPECT_FALSE(Quests().HasActiveQuestChapter());
    Quests().AddCompletedQuest(Quest(50));
    Quests().ProcessGetNewChapter();
    EXPECT_EQ(Quests().CurrentChapterOrder(), 4);
    EXPECT_TRUE(Quests().CurrentQuests().empty());

    // A build that promises more chapters than its library holds.
    Use(five, 9);
    Load(4, {{50, State::After}});
    Quests().AddCompletedQuest(Quest(50));
    Quests().ProcessGetNewChapter();
    EXPECT_EQ(Quests().CurrentChapterOrder(), 4);
    ASSERT_NE(Quests().CurrentChapter(), nullptr);
    EXPECT_EQ(Quests().CurrentChapter()->id, 5);
    // The controller's own order is the save's: the next chapter is still ahead of it.
    EXPECT_TRUE(Quests().HasActiveQuestChapter());
}

TEST_F(QuestControllerTest, ASavedChapterTheLibraryLacksLeavesNoChapterAndTheSaveAsItWas)
{
    // Written straight into the save and followed by ForceSave and Restart, so the bad order
    // passes through a real start instead of the fixture's Load.
    Saved().currentChapterOrder = 7;
    Saved().currentQuests = {{3, State::During}};
    Saved().completedQuests.clear();
    player->ForceSave();
    Restart();
    EXPECT_TRUE(log.Mentions("QuestController -> FindCurrentChapter: chapter not found by order:7"));
    EXPECT_EQ(Quests().CurrentChapter(), nullptr);
    EXPECT_TRUE(Quests().CurrentQuests().empty());
    // The save must come through untouched: neither earlier chapters' quests nor quest 120 are
    // added when the chapter cannot be found, so the progress remains available.
    EXPECT_EQ(Saved().currentChapterOrder, 7);
    ASSERT_EQ(Saved().currentQuests.size(), 1u);
    EXPECT_EQ(Saved().currentQuests[0].id, 3);
    EXPECT_TRUE(Saved().completedQuests.empty());
    // The saved quest was not taken up: there is nothing to resume.
    EXPECT_NO_THROW(player->ResumeCurrentQuest());
}

TEST_F(QuestControllerTest, TheUserSaveRepairs)
{
    // Thirteen chapters; the thirteenth holds [102, 103, 104].
    std::vector<Chapter> chapters;
    // Twelve one-quest fillers take orders 0 to 11 with quests 200 to 211, which puts the chapter
    // under test at order 12.
    for (int order = 0; order < 12; ++order)
        chapters.push_back({{{200 + order}, {}}});
    chapters.push_back({{{102, 103, 104}, {}}});
    Use(chapters, 14);
    // Matches id and state together, so an entry with the right id in another state does not
    // count.
    const auto has = [](const std::vector<QuestData::QuestItem>& list, int id, State state) {
        return std::any_of(list.begin(), list.end(),
                           [&](const QuestData::QuestItem& item) { return item.id == id && item.state == state; });
    };

    // With no current quest saved, the chain is resumed after its completed part: 102 and 103 are
    // done, so 104 is added to the save in its starting state.
    Load(12, {}, {{102, State::After}, {103, State::After}});
    EXPECT_TRUE(has(Saved().currentQuests, 104, State::Before));
    EXPECT_EQ(CurrentIds(), std::vector<int>{104});
    EXPECT_TRUE(has(Saved().completedQuests, 120, State::After));

    Load(1, {{201, State::Before}});
    EXPECT_TRUE(has(Saved().completedQuests, 120, State::After));
    Load(0, {{200, State::Before}});
    EXPECT_FALSE(has(Saved().completedQuests, 120, State::After)) << "not in the first chapter";
}

TEST_F(QuestControllerTest, CompletingAQuestLogsItsFirstTimeStep)
{
    // Each quest has a chain of its own without needs, so any one of them can be loaded as the
    // only current quest.
    Use({{{{8}, {}}, {{9}, {}}, {{10}, {}}, {{11}, {}}, {{12}, {}}, {{13}, {}}, {{14}, {}}}}, 3);
    FtueLogController ftue;
    struct Case {
        int quest;
        FtuePlace place;
    };
    for (const Case c : {Case{8, FtuePlace::FifthQuestDone}, Case{9, FtuePlace::SixthQuestDone},
                         Case{10, FtuePlace::None}, Case{11, FtuePlace::SecondQuestDone},
                         Case{12, FtuePlace::ThirdQuestDone}, Case{13, FtuePlace::FourthQuestDone},
                         Case{14, FtuePlace::None}}) {
        SCOPED_TRACE(c.quest);
        Load(0, {{c.quest, State::After}});
        // Both lists are emptied for each case; otherwise a line from an earlier quest could
        // satisfy the check or raise the count.
        log.Messages.clear();
        log.entries.clear();
        Quests().AddCompletedQuest(Quest(c.quest));
        // A quest without a step of its own still logs one line, with the name of None. The count
        // that follows matches any place name, so it rules out a second line for a different
        // place.
        EXPECT_TRUE(log.Mentions("ftue place " + std::string(FtuePlaceName(c.place)) + " is"));
        EXPECT_EQ(std::count_if(log.Messages.begin(), log.Messages.end(),
                                [](const std::string& line) { return line.find("ftue place ") != std::string::npos; }),
                  1);
    }
    // Pins the numeric value, so inserting or reordering enum entries before it fails here.
    EXPECT_EQ(static_cast<int>(FtuePlace::FifthQuestDone), 47);
    // Only the newest entry is compared; it belongs to quest 14, the last case of the loop.
    EXPECT_EQ(player->Hooks().crashReporterMetadata.back(),
              (std::pair<std::string, std::string>{"lastCompletedQuestId", "14"}));
}

TEST_F(QuestControllerTest, SetQuestMovesTheProgressToTheQuestsChapterWithoutMarkingTheSave)
{
    Use({{{{10, 11}, {}}}, {{{20, 21}, {}}, {{22}, {}}, {{23}, {0}}}}, 3);
    Load(0, {{10, State::During}});
    // Jumps from quest 10 in chapter 1 to the second quest of a chain in chapter 2. Quest 10 stops
    // being current, and quest 20 is passed over without becoming current.
    Quests().SetQuest(21);
    EXPECT_EQ(Quests().CurrentChapterOrder(), 1);
    EXPECT_EQ(Quests().CurrentChapter()->id, 2);
    // The free chain's start joins it; the chain waiting for its own chain does not.
    EXPECT_EQ(CurrentIds(), (std::vector<int>{21, 22}));
    EXPECT_EQ(Saved().currentQuests.size(), 2u);
    EXPECT_EQ(Quests().CurrentChains().size(), 3u);
}

TEST_F(QuestControllerTest, NextQuestsFollowTheChainThenTheNextPlayableChapter)
{
    Use({{{{10, 11}, {}}}, {{{20}, {}}, {{21}, {0}}}, {{{30}, {}}}}, 2);
    Load(0, {{10, State::Before}});
    const auto ids = [](const std::vector<QuestLibItem*>& quests) {
        std::vector<int> result;
        for (const QuestLibItem* quest : quests)
            result.push_back(quest->id);
        return result;
    };
    EXPECT_EQ(ids(Quests().GetNextQuests(10)), std::vector<int>{11});
    // The first quest of each chain in the next chapter is returned, including 21, although its
    // chain would still have to wait for the one with 20.
    EXPECT_EQ(ids(Quests().GetNextQuests(11)), (std::vector<int>{20, 21}));
    EXPECT_TRUE(Quests().GetNextQuests(20).empty()) << "chapter 3 is past lastChapter";
    // An id the library does not know gives an empty list, not an error.
    EXPECT_TRUE(Quests().GetNextQuests(999).empty());
}

// The shipped chapters: [10, 1, 2] and [4] after it; then [3].
TEST_F(QuestControllerTest, TheDebugFillCompletesWhatPrecedesTheQuest)
{
    struct Case {
        int quest;
        std::vector<int> completed;
    };
    const Case cases[] = {
        {10, {}},
        {2, {10, 1}},
        {4, {10, 1, 2}},
        {3, {10, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        // Starts each case from progress that must disappear: quest 3 as current, and 99 as
        // completed, which is in none of the expected lists.
        Load(1, {{3, State::During}}, {{99, State::After}});
        Quests().FillCompletedQuestList(Quest(c.quest));
        std::vector<int> completed;
        for (const QuestData::QuestItem& item : Saved().completedQuests)
            completed.push_back(item.id);
        // The list is rebuilt in chapter and chain order and stops before the given quest. For
        // quest 3 it takes in the whole first chapter: 10, 1, 2, then 4.
        EXPECT_EQ(completed, c.completed);
        EXPECT_TRUE(Saved().currentQuests.empty());
        // The order is left at -1 with no current quests, so the fill alone does not make the
        // given quest current.
        EXPECT_EQ(Saved().currentChapterOrder, -1);
    }
}

} // namespace

} // namespace QuestControllerTests
