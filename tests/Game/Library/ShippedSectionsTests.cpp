/*
 * Reads the shipped library files, one run per language, and checks that they survive being
 * written back and that the ids in them lead to existing items. The second test validates a
 * document, loads it into all libraries of the shared list and then follows the references from
 * item to item.
 */
#include "Game/Library/DialogLibrary.h"
#include "Game/Library/LibrariesData.h"
#include "Game/Library/LibraryList.h"
#include "Game/Library/NpcLibrary.h"
#include "Game/Library/NpcSkinLibrary.h"
#include "Game/Library/QuestChapterLibrary.h"
#include "Game/Library/QuestLibrary.h"
#include "Storage/File.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Norvellan::Game;

// The path starts at the source directory set at build time, not at the working directory, so the
// test can be started from anywhere. The code "en" leads to Library_en.json.
std::string ShippedSource(const std::string& code)
{
    return Engine::File::ReadAllText(std::filesystem::path(QM_SOURCE_DIR) / "content" / "library" / "src"
                                     / ("Library_" + code + ".json"));
}

class ShippedSectionsTests : public ::testing::TestWithParam<const char*> {
protected:
    // Both languages load into the same process-wide list, so it is emptied after each run to keep
    // one language's items out of the next.
    ~ShippedSectionsTests() override { LibraryList::Instance().ClearData(); }
};

TEST_P(ShippedSectionsTests, ReadAndWrittenBackUnchanged)
{
    const std::string source = ShippedSource(GetParam());
    // Both texts are parsed before comparing, so spacing and the order of keys do not count. The
    // at() calls below throw if a section is missing on either side, which fails the test instead
    // of comparing two absent values.
    const auto written = nlohmann::json::parse(LibrariesData::FromJson(source)->ToJson());
    const auto original = nlohmann::json::parse(source);
    for (const char* section : {"level", "eventLevel", "levelHardness", "quest", "questChapter", "npc", "npcSkins",
                                "avatars", "dialog"})
        EXPECT_EQ(written.at(section), original.at(section)) << section;
}

TEST_P(ShippedSectionsTests, ValidAndTheirReferencesResolve)
{
    auto document = LibrariesData::FromJson(ShippedSource(GetParam()));
    for (const auto& library : LibraryList::Instance().Items())
        EXPECT_TRUE(!library->SupportsValidation() || library->TestDataValidity(*document)) << library->Name();
    // All libraries are loaded before the first lookup, because items refer to items of other
    // libraries.
    for (const auto& library : LibraryList::Instance().Items())
        library->Load(*document);

    for (QuestLibItem* quest : QuestLibrary::Instance()->EnumerateItems()) {
        for (const auto* steps : {&quest->before, &quest->after, &quest->preAfter})
            for (const QuestStep& step : *steps) {
                if (step.StepType() == QuestStepType::dialog) {
                    EXPECT_NE(step.GetDialogueInfo().dialog, nullptr) << quest->id;
                }
            }
        // An ASSERT, since the decor item is dereferenced a few lines further down.
        ASSERT_NE(quest->DecorItem(), nullptr) << quest->id;
        EXPECT_NE(quest->BundleLibItem(), nullptr) << quest->id;
        EXPECT_NE(QuestChapterLibrary::Instance()->GetByQuest(quest), nullptr) << quest->id;
        // Looking the quest up by its decor path must lead back to the same quest. Two quests
        // sharing a path would fail here, as one of them would get the other as its answer.
        EXPECT_EQ(QuestLibrary::Instance()->GetQuestByDecorPath(quest->DecorItem()->scenePath), quest);
    }
    for (QuestChapterLibItem* chapter : QuestChapterLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(chapter->LocationLib(), nullptr) << chapter->id;
        for (const QuestChainData& chain : chapter->quests)
            for (const ChainInfo& entry : chain.list)
                EXPECT_NE(QuestLibrary::Instance()->GetItem(entry.questId), nullptr) << entry.questId;
    }
    for (NpcSkinLibItem* skin : NpcSkinLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(skin->GetNpcLibItem(), nullptr) << skin->id;
        EXPECT_NE(skin->AssetBundle(), nullptr) << skin->id;
    }
    for (NpcLibItem* npc : NpcLibrary::Instance()->EnumerateItems())
        EXPECT_EQ(NpcLibrary::Instance()->GetItemByPath(npc->scenePath), npc);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedSectionsTests, ::testing::Values("en", "de"));

} // namespace
