/*
 * Works out which bundles a document needs for the player's current state or for the chapters
 * ahead. Each query clears the marks on the document's bundles, marks what is needed through
 * several passes, then collects the marked ones, so a bundle needed twice is returned once. The
 * marks, the bundle index and the chapter order are all stored in the document itself, so queries
 * change it and must not overlap on the same one. Comparing two documents uses the index but no
 * marks.
 */
#include "Game/Library/Core/LibrariesDataUtil.h"

#include "CommonCore/Utils/TextCase.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

const PlayerData* PlayerRecord()
{
    const Player* player = Player::Instance();
    return player ? player->GetData() : nullptr;
}

} // namespace

Core::BundleLibItem* LibrariesDataUtil::GetBundleById(LibrariesData& document, std::int32_t bundleId)
{
    // The index is built on first use and points into the bundle vector, so bundles must not be
    // added, removed or reordered afterwards. If two share an id, the later one is found.
    if (document.internalBundlesById.empty())
        for (Core::BundleLibItem& bundle : document.bundle)
            document.internalBundlesById[bundle.id] = &bundle;
    const auto found = document.internalBundlesById.find(bundleId);
    return found == document.internalBundlesById.end() ? nullptr : found->second;
}

std::vector<Core::BundleLibItem*> LibrariesDataUtil::GetBundlesForStart(LibrariesData& document)
{
    // Marks from an earlier query are still on the bundles and would leak into this result.
    ClearMarks(document);
    MarkBuildBundles(document);
    MarkPlayerProgressBundles(document);
    return CollectMarked(document);
}

std::vector<Core::BundleLibItem*> LibrariesDataUtil::GetBundlesForStartPlusNextChapters(LibrariesData& document,
                                                                                      int chapterCount)
{
    ClearMarks(document);
    const PlayerData* record = PlayerRecord();
    // Without a quest save the look-ahead starts at the first chapter.
    if (!record)
        Engine::Log::Warning("quests is null");
    // The saved order can be -1, which is raised to 0 so the look-ahead begins at the first
    // chapter.
    const int from = record ? std::max(0, static_cast<int>(record->quests.currentChapterOrder)) : 0;
    MarkBuildBundles(document);
    // With a count of 0 or less, just the bundles flagged as in the build are returned.
    if (chapterCount > 0)
        MarkChaptersBundles(document, from, chapterCount);
    return CollectMarked(document);
}

std::vector<Core::BundleLibItem*> LibrariesDataUtil::GetDifferentBundles(LibrariesData& fromLibrariesData,
                                                                        LibrariesData& relatedLibrariesData)
{
    std::vector<Core::BundleLibItem*> different;
    // The comparison runs one way. If this side has ids 1, 2 and 3 with crc 5, 7 and 9, and the
    // other has 1 and 2 with crc 5 and 8, the result is 2 and 3. Bundles found only on the other
    // side are not reported.
    for (Core::BundleLibItem& bundle : fromLibrariesData.bundle) {
        const Core::BundleLibItem* related = GetBundleById(relatedLibrariesData, bundle.id);
        if (!related || related->file.crc != bundle.file.crc)
            different.push_back(&bundle);
    }
    return different;
}

void LibrariesDataUtil::MarkChaptersBundles(LibrariesData& document, int fromChapterOrder, int chapterCount)
{
    // Positions below index the list in id order, so sorting has to come before any lookup.
    SortChapters(document);
    if (chapterCount < 1)
        return;
    // lastChapter counts chapters; a document naming more than it has stops at its end.
    const int end = std::min(static_cast<int>(document.control.client.lastChapter),
                             static_cast<int>(document.questChapter.size()));
    int done = 0;
    // With lastChapter 10, 12 chapters, a start of 8 and a count of 5, end is 10 and positions 8
    // and 9 are marked. A start at or past the end marks nothing.
    for (int position = std::max(0, fromChapterOrder); position < end && done < chapterCount; ++position, ++done)
        MarkChapterBundles(document.questChapter[static_cast<std::size_t>(position)], document);
}

void LibrariesDataUtil::MarkChapterBundles(const QuestChapterLibItem& chapter, LibrariesData& document)
{
    const auto location = std::find_if(document.location.begin(), document.location.end(),
                                       [&chapter](const LocationLibItem& item) { return item.id == chapter.location; });
    // A missing location costs only its own bundle; the chapter's bundle and its quests are still
    // marked.
    if (location != document.location.end())
        MarkBundle(document, location->bundle);
    else
        Engine::Log::Warning(Engine::CompositeFormat("MarkChapterBundles, location with id {0} not found in chapter id {1}",
                                                     {chapter.location, chapter.id}));
    MarkBundle(document, chapter.bundle);
    for (const QuestChainData& chain : chapter.quests) {
        for (const ChainInfo& entry : chain.list) {
            const auto quest = std::find_if(document.quest.begin(), document.quest.end(),
                                            [&entry](const QuestLibItem& item) { return item.id == entry.questId; });
            if (quest == document.quest.end()) {
                Engine::Log::Warning(
                    Engine::CompositeFormat("MarkChapterBundles, quest with id {0} not found", {entry.questId}));
                // One unknown quest id is skipped with a warning, and the rest of the chain goes
                // on.
                continue;
            }
            MarkBundle(document, quest->bundle);
            MarkQuestNpcSkinBundles(document, quest->id);
            const auto decor = std::find_if(document.decor.begin(), document.decor.end(),
                                            [&quest](const DecorLibItem& item) { return item.id == quest->decor; });
            // Not finding a decor is not logged, unlike a missing quest or location, and only ends
            // the work for this quest.
            if (decor == document.decor.end())
                continue;
            // No break here: if several skins of the decor are flagged as default, each one's
            // bundle is marked.
            for (const DecorSkinLibItem& skin : document.decorSkins)
                if (skin.decorId == decor->id && skin.defaultDecor)
                    MarkBundle(document, skin.bundleId);
        }
    }
}

void LibrariesDataUtil::ClearMarks(LibrariesData& document)
{
    for (Core::BundleLibItem& bundle : document.bundle)
        bundle.isMarked = false;
}

void LibrariesDataUtil::MarkBuildBundles(LibrariesData& document)
{
    // Marks are only ever added here, so this pass can run before or after the others with the
    // same result.
    for (Core::BundleLibItem& bundle : document.bundle)
        if (bundle.inBuild)
            bundle.isMarked = true;
}

void LibrariesDataUtil::MarkPlayerProgressBundles(LibrariesData& document)
{
    const PlayerData* record = PlayerRecord();
    // Without player data no progress is marked, and the start set is whatever the build pass
    // marked.
    if (!record)
        return;
    for (const QuestData::QuestItem& current : record->quests.currentQuests) {
        const auto quest = std::find_if(document.quest.begin(), document.quest.end(),
                                        [&current](const QuestLibItem& item) { return item.id == current.id; });
        // A quest in the save that this document doesn't have is passed over, so a save can name
        // quests the library lacks.
        if (quest == document.quest.end())
            continue;
        MarkBundle(document, quest->bundle);
        MarkQuestNpcSkinBundles(document, quest->id);
    }
    const std::int32_t chapterOrder = record->quests.currentChapterOrder;
    if (chapterOrder != -1) {
        SortChapters(document);
        // The order is a position in the sorted list, not a chapter id: with chapters 10, 20 and
        // 30, order 1 picks chapter 20. An order past the end marks nothing.
        if (chapterOrder >= 0 && static_cast<std::size_t>(chapterOrder) < document.questChapter.size())
            MarkBundle(document, document.questChapter[static_cast<std::size_t>(chapterOrder)].bundle);
    }
    for (const DecorData::DecorItem& item : record->decorData.decorItems) {
        // Stages ("State_N") ship with the decor; only chosen variants have packages of their own.
        if (item.state.empty() || Core::ToLowerInvariant(item.state).find("state") != std::string::npos)
            continue;
        // The save names a decor by scene path, not by id, so this lookup supplies the id that the
        // skin search needs.
        const auto decor = std::find_if(document.decor.begin(), document.decor.end(), [&item](const DecorLibItem& d) {
            return Core::EqualsIgnoringCase(d.scenePath, item.decorPath);
        });
        if (decor == document.decor.end())
            continue;
        const auto skin = std::find_if(document.decorSkins.begin(), document.decorSkins.end(),
                                       [&](const DecorSkinLibItem& s) {
                                           return s.decorId == decor->id && Core::EqualsIgnoringCase(s.systemId, item.state);
                                       });
        if (skin != document.decorSkins.end() && skin->defaultDecor)
            MarkBundle(document, skin->bundleId);
    }
}

void LibrariesDataUtil::MarkBundle(LibrariesData& document, std::int32_t bundleId)
{
    // An id without a bundle is ignored, so callers can pass a record's bundle field without
    // checking it.
    if (Core::BundleLibItem* bundle = GetBundleById(document, bundleId))
        bundle->isMarked = true;
}

void LibrariesDataUtil::MarkQuestNpcSkinBundles(LibrariesData& document, std::int32_t questId)
{
    // Goes from the quest to its characters and on to their default skins; a quest may have
    // several characters, and each is handled.
    for (const NpcLibItem& npc : document.npc) {
        if (npc.quest != questId)
            continue;
        for (const NpcSkinLibItem& skin : document.npcSkins)
            if (skin.npc == npc.id && skin.defaultSkin)
                MarkBundle(document, skin.bundle);
    }
}

void LibrariesDataUtil::SortChapters(LibrariesData& document)
{
    // The flag belongs to the document, so the sort runs once for each. Sorting moves the records,
    // so don't keep a reference into questChapter from before the first call.
    if (document.internalQuestChapterIsSortedById)
        return;
    // Stable, as the chapter section sorts when it loads: a loaded list stays as it is.
    std::stable_sort(document.questChapter.begin(), document.questChapter.end(),
                     [](const QuestChapterLibItem& a, const QuestChapterLibItem& b) { return a.id < b.id; });
    document.internalQuestChapterIsSortedById = true;
}

std::vector<Core::BundleLibItem*> LibrariesDataUtil::CollectMarked(LibrariesData& document)
{
    // The result follows the document's bundle order, not the order of marking. Its pointers refer
    // to the document's own records, so the document has to outlive the list.
    std::vector<Core::BundleLibItem*> marked;
    for (Core::BundleLibItem& bundle : document.bundle)
        if (bundle.isMarked)
            marked.push_back(&bundle);
    return marked;
}

} // namespace Norvellan::Game
