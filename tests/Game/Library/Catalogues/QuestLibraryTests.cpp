/*
 * Tests quest chain queries, quest step types, and the lookups that lead from quests to chapters,
 * decors and dialogs, all on small JSON texts. The first two tests parse the data types directly.
 * The fixture's tests build one LibrariesData document and load each library of LibraryList from
 * it, because the lookups cross library borders. Those libraries are reached through shared
 * instances, so the fixture clears them after each test and none sees another's items.
 */
#include "Game/Library/Catalogues/DialogLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace QuestLibraryTests {

namespace {

using namespace Norvellan::Game;

QuestChainData Chain(const std::string& text)
{
    return nlohmann::json::parse(text).get<QuestChainData>();
}

TEST(QuestChainDataTests, QueriesOfAChain)
{
    // The chain runs 4, 8, 2, at positions 0, 1 and 2, and quest 7 is not in it. Its needs hold
    // two entries with _id 1 around one with _id 2.
    const QuestChainData chain = Chain(
        R"({"list":[{"questId":4,"mergeNext":true},{"questId":8},{"questId":2}],"need":[
            {"_id":1,"data":{"questChain":[{"index":3}]}},{"_id":2,"data":{"questChain":[{"index":9}]}},
            {"_id":1,"data":{"questChain":[{"index":5},{"index":6}]}}]})");
    EXPECT_EQ(chain.TryGetNextQuestID(4), 8);
    // The last quest has no next one and an unknown quest has no place, and both answer -1, so a
    // caller can't tell the two cases apart by this value.
    EXPECT_EQ(chain.TryGetNextQuestID(2), -1);
    EXPECT_EQ(chain.TryGetNextQuestID(7), -1);
    EXPECT_EQ(chain.GetQuestOrder(2), 2);
    EXPECT_EQ(chain.GetPreviousQuestCount(7), -1);
    EXPECT_TRUE(chain.CheckContainsQuest(8));
    EXPECT_FALSE(chain.CheckContainsQuest(7));
    // One entry stands before quest 8. For quest 7, which the chain lacks, the result holds the
    // whole chain of three, not an empty list.
    EXPECT_EQ(chain.TryGetPreviousChainInfo(8).size(), 1u);
    EXPECT_EQ(chain.TryGetPreviousChainInfo(7).size(), 3u);
    EXPECT_TRUE(chain.IsMergedQuest(4));
    EXPECT_FALSE(chain.IsMergedQuest(8));
    EXPECT_FALSE(chain.IsMergedQuest(7));
    EXPECT_EQ(chain.TotalQuestCount(), 3);
    EXPECT_EQ(chain.FirstQuestId(), 4);
    // Just the entries with _id 1 give chain ids: 3 from the first, 5 and 6 from the third. The 9
    // under _id 2 is left out, and a list holding nothing but _id 2 counts as empty.
    EXPECT_EQ(chain.GetNeeds().questChainIDs, (std::vector<std::int32_t>{3, 5, 6}));
    EXPECT_TRUE(Chain(R"({"need":[{"_id":2,"data":{"questChain":[{"index":1}]}}]})").GetNeeds().IsEmptyNeeds());
}

TEST(QuestStepTests, StepTypeDecidedWhenFirstAsked)
{
    // The third step's type is unknown, yet parsing it succeeds; the failure comes from
    // StepType(), when the type is asked for.
    const auto steps = nlohmann::json::parse(
                           R"([{"type":"dialog","stepDialog":{"dialog":3,"closeDialog":true}},{"type":"cutscene","stepCutscene":["a","b"]},{"type":"dialogue"}])")
                           .get<std::vector<QuestStep>>();
    EXPECT_EQ(steps[0].StepType(), QuestStepType::dialog);
    EXPECT_EQ(steps[1].StepType(), QuestStepType::cutscene);
    EXPECT_EQ(steps[1].Replics().size(), 2u);
    // Caught by hand so that the message can be compared too; ADD_FAILURE reports the case where
    // the call returns normally.
    try {
        steps[2].StepType();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "QuestStep -> GetQuestStepType: unknown step type!");
    }
    const QuestStep made = QuestStep::CreateCutsceneStep({"line"});
    EXPECT_EQ(made.StepType(), QuestStepType::cutscene);
    EXPECT_EQ(made.Replics(), std::vector<std::string>{"line"});
}

class QuestLibraryTests : public ::testing::Test {
protected:
    QuestLibraryTests() { LibraryList::Instance(); }
    // This body runs before the members are destroyed, so the libraries are cleared while
    // _document still holds the document they were loaded from.
    ~QuestLibraryTests() override { LibraryList::Instance().ClearData(); }

    void Load(const std::string& text)
    {
        // Kept in a member so the document outlives this call and stays alive for the test body.
        _document = LibrariesData::FromJson(text);
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*_document);
    }

    std::shared_ptr<LibrariesData> _document;
};

TEST_F(QuestLibraryTests, ChaptersInIdOrderWithChainsNumberedByPosition)
{
    // Chapter 5 is written before chapter 2 and its chains carry the ids 7 and 3, so neither file
    // order nor written ids can pass for the expected result. Quest 99 belongs to no chapter.
    Load(R"({"questChapter":[
        {"id":5,"quests":[{"id":7,"list":[{"questId":30}]},{"id":3,"list":[{"questId":31},{"questId":32}]}]},
        {"id":2,"quests":[{"id":0,"list":[{"questId":10}]}],"drop":[{"id":3,"data":{"lives":2}}]}],
        "quest":[{"id":32,"price":[{"id":1,"data":{"currency":[{"currencyID":1,"count":40}]}}],
                  "before":[{"type":"dialog","stepDialog":{"dialog":1}}]},{"id":99}],
        "dialog":[{"id":1,"type":"common"}]})");
    QuestChapterLibrary& chapters = *QuestChapterLibrary::Instance();
    QuestChapterLibItem* first = chapters.GetByOrder(0);
    QuestChapterLibItem* second = chapters.GetByOrder(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id, 2);
    // The written ids 7 and 3 have been replaced by the positions 0 and 1.
    EXPECT_EQ(second->quests[0].id, 0);
    EXPECT_EQ(second->quests[1].id, 1);
    EXPECT_EQ(chapters.GetByOrder(2), nullptr);
    EXPECT_EQ(chapters.GetItemOrder(second), 1);
    EXPECT_EQ(chapters.GetItemOrder(nullptr), -1);
    EXPECT_EQ(first->GetDrops().lives->value, 2);

    int position = -1;
    // Quest 32 is the second entry of the chapter's second chain, hence position 1. Quest 10
    // belongs to the other chapter, so the search returns null and sets position back to -1
    // instead of leaving the old 1.
    EXPECT_EQ(second->GetChainByQuestId(32, position), &second->quests[1]);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(second->GetChainByQuestId(10, position), nullptr);
    EXPECT_EQ(position, -1);

    QuestLibItem* quest = QuestLibrary::Instance()->GetItem(32);
    EXPECT_EQ(chapters.GetByQuest(quest), second);
    EXPECT_EQ(chapters.GetByQuest(QuestLibrary::Instance()->GetItem(99)), nullptr);
    EXPECT_EQ(chapters.GetByQuest(nullptr), nullptr);
    EXPECT_EQ(quest->GetPrice().GetSoft(), 40);
    // Equal addresses show that repeated calls hand out the same price object.
    EXPECT_EQ(&quest->GetPrice(), &quest->GetPrice());
    EXPECT_EQ(quest->DecorItem(), nullptr);
    EXPECT_EQ(QuestLibrary::Instance()->GetChapterByDecorPath("Room/Lamp"), nullptr);
    EXPECT_EQ(quest->before[0].GetDialogueInfo().dialog, DialogLibrary::Instance()->GetItem(1));
}

TEST_F(QuestLibraryTests, QuestsFoundByTheirDecorsScenePath)
{
    // Quest 10 names decor 9, which has no record, quests 11 and 12 share decor 2, and no quest
    // names decor 1.
    Load(R"({"decor":[{"id":1,"scenePath":"Hall/Lamp"},{"id":2,"scenePath":"Hall/Sofa"}],
        "quest":[{"id":10,"decor":9},{"id":11,"decor":2},{"id":12,"decor":2}],
        "questChapter":[{"id":1,"quests":[{"list":[{"questId":12}]}]},{"id":2,"quests":[{"list":[{"questId":11}]}]}]})");
    QuestLibrary& quests = *QuestLibrary::Instance();
    // Of the two quests on decor 2 the first listed is returned, which here also has the lower id.
    EXPECT_EQ(quests.GetQuestByDecorPath("Hall/Sofa")->id, 11);
    EXPECT_EQ(quests.GetQuestByDecorPath("hall/sofa"), nullptr); // exact
    EXPECT_EQ(quests.GetQuestByDecorPath(""), nullptr) << "a quest whose decor is missing never matches";
    EXPECT_EQ(quests.GetQuestByDecorPath("Hall/Lamp"), nullptr);
    // The chapter follows from the quest found above: 11 stands in chapter 2, while a match on 12
    // would have given chapter 1.
    EXPECT_EQ(quests.GetChapterByDecorPath("Hall/Sofa")->id, 2);
    EXPECT_EQ(quests.GetChapterByDecorPath("Hall/Lamp"), nullptr);
}

} // namespace

} // namespace QuestLibraryTests
