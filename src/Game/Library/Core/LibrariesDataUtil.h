#pragma once

#include "CommonCore/Library/BundleLibItem.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

class LibrariesData;
class QuestChapterLibItem;

// Which content packages of a library document a player needs: the shipped
// ones, those of the current progress and those of the chapters ahead. Works
// on any document, not only the current one, by setting the packages'
// isMarked flags and collecting the marked packages in document order; each
// collecting operation first clears the document's marks. The player's state
// is read from Player::Instance() when there is one.
class LibrariesDataUtil {
public:
    LibrariesDataUtil() = delete;

    // The package with the id, or null; of two packages with one id, the later.
    static Core::BundleLibItem* GetBundleById(LibrariesData& document, std::int32_t bundleId);

    // The shipped packages and those of the player's current quests, chapter and decor variants.
    static std::vector<Core::BundleLibItem*> GetBundlesForStart(LibrariesData& document);
    // The shipped packages and those of chapterCount chapters from the current one.
    static std::vector<Core::BundleLibItem*> GetBundlesForStartPlusNextChapters(LibrariesData& document,
                                                                              int chapterCount);
    // The packages of the first document, in its order, that the second lacks
    // or lists with another file.crc text (compared exactly).
    static std::vector<Core::BundleLibItem*> GetDifferentBundles(LibrariesData& fromLibrariesData,
                                                                LibrariesData& relatedLibrariesData);

    // Marks the packages of up to chapterCount chapters from position
    // fromChapterOrder, never past the control value lastChapter.
    static void MarkChaptersBundles(LibrariesData& document, int fromChapterOrder, int chapterCount);
    static void MarkChapterBundles(const QuestChapterLibItem& chapter, LibrariesData& document);

private:
    static void ClearMarks(LibrariesData& document);
    static void MarkBuildBundles(LibrariesData& document);
    static void MarkPlayerProgressBundles(LibrariesData& document);
    static void MarkBundle(LibrariesData& document, std::int32_t bundleId);
    static void MarkQuestNpcSkinBundles(LibrariesData& document, std::int32_t questId);
    static void SortChapters(LibrariesData& document);
    static std::vector<Core::BundleLibItem*> CollectMarked(LibrariesData& document);
};

} // namespace Norvellan::Game
