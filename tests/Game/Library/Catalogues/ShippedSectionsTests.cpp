/*
 * Reads the shipped English and German library texts and checks them in two ways: the content
 * sections must survive reading and writing unchanged, and the ids and paths that records hold
 * must lead to other records. The second test validates the libraries against the document before
 * it loads any of them, then walks quests, chapters, skins, decor, rooms, passes, tournaments and
 * events through the shared library instances. Loaded items stay in those instances, so the
 * fixture clears them after each test.
 */
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/DialogLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Catalogues/HideBoxPathLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Library/Catalogues/LootboxLibrary.h"
#include "Game/Library/Catalogues/NpcLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Catalogues/RoomLibrary.h"
#include "Game/Library/Catalogues/TournamentsLibrary.h"
#include "Storage/File.h"
#include "Support/LogCapture.h"
#include "Support/ShippedLibrarySource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ShippedSectionsTests {

namespace {

using namespace Norvellan::Game;

class ShippedSectionsTests : public ::testing::TestWithParam<const char*> {
protected:
    ~ShippedSectionsTests() override { LibraryList::Instance().ClearData(); }
};

TEST_P(ShippedSectionsTests, ReadAndWrittenBackUnchanged)
{
    const std::string source = TestSupport::ShippedLibrarySource(GetParam());
    const auto written = nlohmann::json::parse(LibrariesData::FromJson(source)->ToJson());
    const auto original = nlohmann::json::parse(source);
    // Both sides are parsed values, so key order and spacing don't count, while any difference
    // inside a section does.
    for (const char* section :
         {"level", "eventLevel", "levelHardness", "quest", "questChapter", "npc", "npcSkins", "avatars", "dialog",
          "decor", "decorSkins", "decorType", "hideBoxPath", "location", "room", "lootBox", "event", "battlepass",
          "bpQuest", "tournaments", "bots", "botNames"})
        EXPECT_EQ(written.at(section), original.at(section)) << section;
}

TEST_P(ShippedSectionsTests, ValidAndTheirReferencesResolve)
{
    auto document = LibrariesData::FromJson(TestSupport::ShippedLibrarySource(GetParam()));
    // A library that doesn't support validation passes without its TestDataValidity being called.
    for (const auto& library : LibraryList::Instance().Items())
        EXPECT_TRUE(!library->SupportsValidation() || library->TestDataValidity(*document)) << library->Name();
    // References are followed through other libraries' instances, so all are loaded before the
    // first item is checked: a quest, for one, is resolved against decor, bundles and chapters.
    for (const auto& library : LibraryList::Instance().Items())
        library->Load(*document);

    for (QuestLibItem* quest : QuestLibrary::Instance()->EnumerateItems()) {
        // The braces hold pointers to the three step lists, which avoids copying them.
        for (const auto* steps : {&quest->before, &quest->after, &quest->preAfter})
            for (const QuestStep& step : *steps) {
                // Dialogue info is asked of dialog steps alone; steps of other kinds have nothing
                // to resolve here.
                if (step.StepType() == QuestStepType::dialog) {
                    EXPECT_NE(step.GetDialogueInfo().dialog, nullptr) << quest->id;
                }
            }
        // Fatal, because the scene path is read through this pointer below.
        ASSERT_NE(quest->DecorItem(), nullptr) << quest->id;
        EXPECT_NE(quest->BundleLibItem(), nullptr) << quest->id;
        EXPECT_NE(QuestChapterLibrary::Instance()->GetByQuest(quest), nullptr) << quest->id;
        // The path must lead back to the same quest, so two quests whose decor share one scene
        // path would fail: the lookup can return just one of them.
        EXPECT_EQ(QuestLibrary::Instance()->GetQuestByDecorPath(quest->DecorItem()->scenePath), quest);
    }
    for (QuestChapterLibItem* chapter : QuestChapterLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(chapter->LocationLib(), nullptr) << chapter->id;
        // Needs are compared by chain id: chain 3 may wait for 1 and 2, while a need of 3 or 4
        // fails the strict comparison.
        for (const QuestChainData& chain : chapter->quests) {
            for (const ChainInfo& entry : chain.list)
                EXPECT_NE(QuestLibrary::Instance()->GetItem(entry.questId), nullptr) << entry.questId;
            // A chain can wait only for chains before it, or it never starts.
            for (std::int32_t need : chain.GetNeeds().questChainIDs)
                EXPECT_LT(need, chain.id) << "chapter " << chapter->id;
        }
    }
    for (NpcSkinLibItem* skin : NpcSkinLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(skin->GetNpcLibItem(), nullptr) << skin->id;
        EXPECT_NE(skin->AssetBundle(), nullptr) << skin->id;
    }
    for (NpcLibItem* npc : NpcLibrary::Instance()->EnumerateItems())
        EXPECT_EQ(NpcLibrary::Instance()->GetItemByPath(npc->scenePath), npc);

    for (DecorLibItem* decor : DecorLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(decor->Location(), nullptr) << decor->id;
        // The default skin is looked up by the decor's id, so every decor must have one.
        EXPECT_NE(DecorSkinLibrary::Instance()->GetDefaultItem(decor->id), nullptr) << decor->id;
        for (const DecorLibItem::SetupHideableBox& box : decor->setupHideableBoxes)
            EXPECT_NE(HideBoxPathLibrary::Instance()->GetItem(box.hideableBoxPath), nullptr) << decor->id;
    }
    for (DecorSkinLibItem* skin : DecorSkinLibrary::Instance()->EnumerateItems()) {
        ASSERT_NE(skin->Decor(), nullptr) << skin->id;
        EXPECT_NE(skin->Bundle(), nullptr) << skin->id;
        EXPECT_NO_THROW(skin->GetStateByPaidMethodType()) << skin->id;
    }
    for (RoomLibItem* room : RoomLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(QuestLibrary::Instance()->GetItem(room->quest), nullptr) << room->id;
        EXPECT_NE(room->GetInitialBundle(), nullptr) << room->id;
    }
    for (LocationLibItem* location : LocationLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(location->AssetBundle(), nullptr) << location->id;
        EXPECT_NE(location->DuringBundle(), nullptr) << location->id;
    }
    for (LootboxLibItem* lootbox : LootboxLibrary::Instance()->EnumerateItems())
        EXPECT_NE(lootbox->Bundle(), nullptr) << lootbox->id;
    for (BattlePassLibItem* pass : BattlePassLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(pass->UIBundleLibItem(), nullptr) << pass->id;
        EXPECT_NE(pass->ArtBundleLibItem(), nullptr) << pass->id;
        for (const auto& quests : {pass->GetBattlePassDailyQuestLibItems(), pass->GetBattlePassLongQuestLibItems()})
            for (const BattlePassQuestLibItem* quest : quests)
                EXPECT_NE(quest, nullptr) << pass->id;
        // A fresh capture for each pass keeps one pass's messages from counting against the next.
        // The colours themselves are dropped; a logged message is what fails the pass.
        TestSupport::LogCapture log;
        pass->GetColors();
        EXPECT_TRUE(log.Messages.empty()) << pass->id;
    }
    for (TournamentsLibItem* tournament : TournamentsLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(tournament->typeCompetition.tournamentType(), TournamentKind::Invalid) << tournament->id;
        EXPECT_NE(tournament->UIBundleLibItem(), nullptr) << tournament->id;
    }
    // The event must come first among the active items of its type, so a second event of the same
    // type would fail: front() can equal just one of the two.
    for (EventLibItem* event : EventLibrary::Instance()->EnumerateItems())
        EXPECT_EQ(EventLibrary::Instance()->GetAllActiveLibItems(event->event.type).front(), event) << event->id;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedSectionsTests, ::testing::Values("en", "de"));

} // namespace

} // namespace ShippedSectionsTests
