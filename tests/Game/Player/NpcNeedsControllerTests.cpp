/*
 * Checks how character records in the save are matched with the library, how skins are owned and
 * worn, and when a completed quest makes a character's new fact appear. Tests write the save
 * directly and then reload the controller concerned, which takes up the new data. The locations'
 * NpcsManager links the quest controller to the character controller: while it follows the quests,
 * a completed one updates the facts. The last test checks needs that name quest chains against the
 * player's current position in the chapter.
 */
#include "Game/Player/Controllers/NeedsController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/QuestController.h"

#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Items/QuestChainData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace NpcNeedsControllerTests {

namespace {

using namespace Norvellan::Game;
using State = QuestData::QuestState;

// The shipped characters: 1 "Location/Hall/Npc1" (default skin 1, bought
// skin 2, a wardrobe, a fact on quest 1), 2 "Location/Hall/Npc2" (default
// skin 3), 3 "Location/Hall/Npc3" (no skin).
class NpcControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
    }
    NpcController& Npc() { return *player->Npc; }
    // A reference into the save itself, so edits made through it are seen by the controller
    // without a copy back.
    std::vector<NpcData::NpcStateItem>& Saved() { return player->GetData()->npcData.npcs; }
    void Reload(PlayerSubcontroller& controller)
    {
        // The same controller object is used again, so its old state is cleared before the data is
        // handed over, and Init runs last, on the new data.
        controller.Clear();
        controller.ReloadData(player->GetData());
        controller.Init();
    }
    // Replaces the whole quest progress; the reload at the end is what makes the quest controller
    // take it up.
    void LoadQuests(int order, std::vector<QuestData::QuestItem> current, std::vector<QuestData::QuestItem> completed)
    {
        player->GetData()->quests.currentChapterOrder = order;
        player->GetData()->quests.currentQuests = std::move(current);
        player->GetData()->quests.completedQuests = std::move(completed);
        Reload(*player->Quests);
    }
    // Every character shown, quest 1 (character 1's fact) about to complete.
    void ShownCharactersBeforeQuestOne()
    {
        // Comes first, because the load adds the library's characters that the save lacks, and the
        // loop can only show records that exist.
        Reload(Npc());
        for (NpcData::NpcStateItem& npc : Saved())
            npc.enabled = true;
        // A fact needs a bought skin besides the default one, so character 1 is given skin 2.
        Npc().AddSkin(1, 2);
        LoadQuests(0, {{1, State::After}}, {{10, State::After}});
    }
};

TEST_F(NpcControllerTest, ALoadTakesTheLibrarysSpellingAndDefaultSkinsAndAddsNewCharacters)
{
    // A record with id 0, other letter case and no current skin: the path, compared without regard
    // to case, is what ties it to character 1.
    NpcData::NpcStateItem old(0, "location/hall/NPC1", 0);
    old.skins = {2};
    old.enabled = true;
    Saved() = {old};
    Reload(Npc());

    ASSERT_EQ(Saved().size(), 3u);
    const NpcData::NpcStateItem& first = Saved()[0];
    EXPECT_EQ(first.npcPath, "Location/Hall/Npc1");
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.currentSkin, 1);
    // The owned skin 2 keeps its place and the missing default skin 1 is appended after it.
    EXPECT_EQ(first.skins, (std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(first.enabled);
    // Characters the save lacked wear their first default skin, hidden.
    EXPECT_EQ(Saved()[1].id, 2);
    EXPECT_EQ(Saved()[1].currentSkin, 3);
    EXPECT_EQ(Saved()[1].skins, std::vector<std::int32_t>{3});
    EXPECT_FALSE(Saved()[1].enabled);
    // Character 3 has no skin in the library, so 0 stands for wearing none.
    EXPECT_EQ(Saved()[2].currentSkin, 0);
    EXPECT_TRUE(Saved()[2].skins.empty());

    // The lookup returns the address of the saved record, not a copy, so changes made through it
    // land in the save.
    EXPECT_EQ(Npc().GetNpc("LOCATION/HALL/NPC2"), &Saved()[1]);
    EXPECT_EQ(Npc().GetNpc(3), &Saved()[2]);
    EXPECT_EQ(Npc().GetNpc("Location/Hall/Nobody"), nullptr);
    EXPECT_TRUE(Npc().HasSkin("location/hall/npc1", 2));
    EXPECT_FALSE(Npc().HasSkin(9, 1)) << "no such character";
}

TEST_F(NpcControllerTest, SkinsAreOwnedOnceAndOnlyTheIdSetterMarksTheSave)
{
    Reload(Npc());
    struct Case {
        const char* name;
        // A plain function pointer is enough, as neither lambda captures anything.
        void (*add)(NpcController&, NpcData::NpcStateItem&);
    };
    const Case cases[] = {
        {"by record", [](NpcController& npc, NpcData::NpcStateItem& record) { npc.AddSkin(record, 2); }},
        {"by id", [](NpcController& npc, NpcData::NpcStateItem&) { npc.AddSkin(1, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NpcData::NpcStateItem& record = *Npc().GetNpc(1);
        // Takes away the skin that the previous case added, so each way of adding starts without
        // it.
        Npc().RemoveSkin(1, 2);
        c.add(Npc(), record);
        // The repeated call must leave a single entry for skin 2.
        c.add(Npc(), record);
        EXPECT_EQ(std::count(record.skins.begin(), record.skins.end(), 2), 1);
    }

    int changes = 0;
    const auto handle = Npc().AddOnInternalDataChanged([&changes] { ++changes; });
    // Setting through the record changes the skin silently, so a caller that wants listeners told
    // has to use the id form.
    Npc().SetSkin(*Npc().GetNpc(1), 2);
    EXPECT_EQ(changes, 0);
    // Goes from skin 2 back to 1, so this is a real change and not a repeat of the current skin.
    Npc().SetSkin(1, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Npc().GetNpc(1)->currentSkin, 1);
    // The callback refers to a local counter and must be gone before that counter is.
    Npc().RemoveOnInternalDataChanged(handle);
}

TEST_F(NpcControllerTest, NotDefaultSkinsLeaveOutAndReportSkinsTheLibraryLacks)
{
    Reload(Npc());
    Npc().AddSkin(1, 2);
    // Ownership is not checked against the library when a skin is added; the unknown id is dropped
    // later, when the list is read. Of the skins 1, 2 and 777 just 2 remains, as 1 is a default
    // skin.
    Npc().AddSkin(1, 777);
    EXPECT_EQ(Npc().GetNotDefaultSkins(1), std::vector<std::int32_t>{2});
    EXPECT_TRUE(log.Mentions("Npc skin id=777 not found in the library, but the user has it in the save"));
    EXPECT_TRUE(Npc().GetNotDefaultSkins(42).empty());
}

// Character 1's fact is told by quest 1; its own quest is quest 1 too.
TEST_F(NpcControllerTest, AFactAppearsForAShownWardrobeCharacterWithABoughtSkin)
{
    Reload(Npc());
    for (NpcData::NpcStateItem& npc : Saved())
        npc.enabled = true;
    LoadQuests(0, {{1, State::After}}, {{10, State::After}});
    const QuestLibItem& quest = *QuestLibrary::Instance()->GetItem(1);

    // Calls the setup directly, with no quest completed, to test the conditions on the character
    // by themselves.
    Npc().SetupFactChangedNpcs(quest, 2);
    EXPECT_EQ(Npc().NewFactsNpcsCount(), 0) << "only default skins and its quest not done";
    EXPECT_TRUE(Npc().NewFactsForReminder().empty());

    // The bought skin is the one thing changed between the two calls, so it is what brings the
    // fact out.
    Npc().AddSkin(1, 2);
    Npc().SetupFactChangedNpcs(quest, 2);
    EXPECT_EQ(Npc().NewFactsNpcs(), std::vector<std::int32_t>{1});
    ASSERT_EQ(Npc().NewFactsForReminder().size(), 1u);
    EXPECT_TRUE(Npc().NewFactsForReminder()[0].showWindow);
    // Marks the reminder as shown but leaves it in the list.
    Npc().SetNewFactShowed(1);
    EXPECT_TRUE(Npc().NewFactsForReminder()[0].isShowed);

    // Another quest replaces the reminder list and keeps the flags.
    Npc().SetupFactChangedNpcs(*QuestLibrary::Instance()->GetItem(2), 0);
    EXPECT_TRUE(Npc().NewFactsForReminder().empty());
    EXPECT_TRUE(Npc().HasNewFact(1));
    Npc().RemoveNewFactNpc(1);
    EXPECT_FALSE(Npc().HasNewFact(1));

    // Character 3 leaves once quest 3 (the second chapter) is done.
    EXPECT_EQ(Npc().GetActiveNpcs().size(), 3u);
    // Chapter orders count from 0, so order 2 lies past the second chapter. Its quests count as
    // done although the completed list is empty, and character 3 drops out.
    LoadQuests(2, {}, {});
    EXPECT_EQ(Npc().GetActiveNpcs().size(), 2u);
}

TEST_F(NpcControllerTest, TheLocationsCharactersFollowCompletedQuests)
{
    ShownCharactersBeforeQuestOne();
    // The player's quests exist at this point, so the manager follows them from its construction,
    // with no Load call.
    NpcsManager npcs;
    player->Quests->AddCompletedQuest(*QuestLibrary::Instance()->GetItem(1));
    EXPECT_TRUE(Npc().HasNewFact(1));
    ASSERT_EQ(Npc().NewFactsForReminder().size(), 1u);

    npcs.Dispose();
    Npc().RemoveNewFactNpc(1);
    // Had the manager still been following, quest 2 would have replaced the list with an empty
    // one; the size of 1 shows that the completion no longer reaches it.
    player->Quests->AddCompletedQuest(*QuestLibrary::Instance()->GetItem(2));
    EXPECT_EQ(Npc().NewFactsForReminder().size(), 1u) << "no longer followed: the last list stays";
}

TEST_F(NpcControllerTest, AManagerMadeBeforeThePlayersQuestsFollowsThemOnceTheLocationLoadsIt)
{
    ShownCharactersBeforeQuestOne();
    // The start-up makes the manager before the player has set up its quests.
    std::unique_ptr<QuestController> quests = std::move(player->Quests);
    NpcsManager npcs;
    player->Quests = std::move(quests);
    // Load has to come after the quests are back and before the completion, since this is where
    // the following begins.
    npcs.Load(player->Npc.get(), nullptr);
    player->Quests->AddCompletedQuest(*QuestLibrary::Instance()->GetItem(1));
    EXPECT_TRUE(Npc().HasNewFact(1));
    EXPECT_EQ(Npc().NewFactsForReminder().size(), 1u);
    npcs.Dispose();
}

// The shipped first chapter: chain 0 [10, 1, 2], chain 1 [4] after it.
TEST_F(NpcControllerTest, NeedsAreMetByChainsBeforeEveryCurrentChain)
{
    struct Case {
        std::vector<QuestData::QuestItem> current;
        std::vector<QuestData::QuestItem> completed;
        std::vector<std::int32_t> needs;
        bool met;
    };
    // Holds all three quests of chain 0, which makes chain 1 with quest 4 the current one.
    const std::vector<QuestData::QuestItem> firstChainDone{
        {10, State::After}, {1, State::After}, {2, State::After}};
    // With quest 10 current, chain 0 is still in progress, so a need for it fails while an empty
    // list is met. With quest 4 current, chain 0 lies before it and is met, but chain 1 is itself
    // current, so {0, 1} fails as a whole.
    const Case cases[] = {
        {{{10, State::Before}}, {}, {}, true},
        {{{10, State::Before}}, {}, {0}, false},
        {{{4, State::Before}}, firstChainDone, {0}, true},
        {{{4, State::Before}}, firstChainDone, {0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needs.size());
        LoadQuests(0, c.current, c.completed);
        EXPECT_EQ(player->Needs->IsQuestChainMeets(c.needs), c.met);
        // Just the chain list is filled in, so the general check has to give the same answer as
        // the chain check.
        Needs needs;
        needs.questChainIDs = c.needs;
        EXPECT_EQ(player->Needs->IsPlayerMeets(needs), c.met);
    }
}

} // namespace

} // namespace NpcNeedsControllerTests
