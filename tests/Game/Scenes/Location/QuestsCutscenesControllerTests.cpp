#include "Game/Scenes/Location/QuestsCutscenesController.h"

#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace QuestsCutscenesControllerTests {

namespace {

using namespace Norvellan::Game;
using State = QuestData::QuestState;

class QuestsCutscenesControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        for (MoneyData::CurrencyCounts& entry : player->Money->Slice()->currencyCounts)
            if (entry.currencyId == 1)
                entry.count = 1000;
        player->Money->SyncDatas();
    }
    QuestController& Quests() { return *player->Quests; }
    State StateOf(int id) { return Quests().FindQuest(id).questDataItem->state; }
    std::vector<int> CurrentIds()
    {
        std::vector<int> ids;
        for (const QuestController::QuestItemPair& pair : Quests().CurrentQuests())
            ids.push_back(pair.questId);
        return ids;
    }
    void Frames(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            app->StepFrame(0.016f);
    }
    // Pays the current quest as the quest popup does, then lets the stand-in move it on.
    void Pay(int id)
    {
        ASSERT_GE(player->PayAndProcessQuest(*QuestLibrary::Instance()->GetItem(id)), 0) << id;
        player->ExecuteLastQuestProcess();
        Frames(8);
    }
};

// The shipped chapters: [10, 1, 2] and [4] after it; then [3].
TEST_F(QuestsCutscenesControllerTest, PaidQuestsRunToTheirEndAndAFinishedChapterGivesWayToTheNext)
{
    QuestsCutscenesController cutscenes;
    EXPECT_EQ(StateOf(10), State::Before) << "not inside the frame it starts in";
    Frames();
    EXPECT_EQ(StateOf(10), State::During);
    EXPECT_TRUE(player->NeedPayForQuest(*QuestLibrary::Instance()->GetItem(10)));

    std::vector<int> chapters;
    auto subscription
        = Quests().OnChapterComplete().Subscribe([&chapters](const QuestChapterLibItem& c) { chapters.push_back(c.id); });
    Pay(10);
    EXPECT_EQ(CurrentIds(), std::vector<int>{1});
    EXPECT_EQ(StateOf(1), State::During);
    ASSERT_NE(Quests().FindCompletedQuest(10), nullptr);
    // Its decor took the decor's default variant.
    EXPECT_EQ(Quests().FindCompletedQuest(10)->selectedVariantName, "State_1");
    EXPECT_EQ(Quests().FindCompletedQuest(10)->state, State::After);

    Pay(1);
    Pay(2);
    EXPECT_EQ(CurrentIds(), std::vector<int>{4});
    EXPECT_EQ(StateOf(4), State::During);
    EXPECT_TRUE(chapters.empty());
    Pay(4);
    EXPECT_EQ(chapters, std::vector<int>{1});
    EXPECT_EQ(Quests().CurrentChapterOrder(), 1);
    EXPECT_EQ(CurrentIds(), std::vector<int>{3});
    EXPECT_EQ(StateOf(3), State::During);
}

} // namespace

} // namespace QuestsCutscenesControllerTests
