/*
 * Indexes the library's levels whose data files are on disk and turns the index into JSON text.
 * Build passes both level lists through the same filter, keeping their order, and Write lays out
 * the text around the JSON of each entry.
 */
#include "Game/Scenes/Match3/ShippedLevelsIndex.h"

#include "Game/Library/Core/LibrariesData.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Json/Json.h"

#include <system_error>
#include <vector>

namespace Norvellan::Game {

namespace {

std::vector<Helpers::LevelsCacheInfo::LevelInfo> Shipped(const std::vector<LevelLibItem>& items,
                                                         const std::filesystem::path& folder)
{
    std::vector<Helpers::LevelsCacheInfo::LevelInfo> shipped;
    for (const LevelLibItem& item : items) {
        // With an error_code the lookup does not throw: a file whose status can't be read is left
        // out like a missing one.
        std::error_code error;
        // The name is checked before it is joined to the folder, so a refused name is never looked
        // up.
        if (item.file.empty() || !LevelImporterFactory::IsSafeFileName(item.file)
            || !std::filesystem::is_regular_file(folder / LevelImporterFactory::BuildDataFileName(item.file), error))
            continue;
        shipped.push_back({item.order, item.file});
    }
    return shipped;
}

std::string Lines(const char* key, const std::vector<Helpers::LevelsCacheInfo::LevelInfo>& entries)
{
    std::string text = std::string("  \"") + key + "\": [";
    // The separator goes before an entry, so no comma follows the last one.
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += std::string(i == 0 ? "\n" : ",\n") + "    " + Engine::Json::ToJson(entries[i]);
    return text + (entries.empty() ? "]" : "\n  ]");
}

} // namespace

Helpers::LevelsCacheInfo ShippedLevelsIndex::Build(const LibrariesData& library,
                                                   const std::filesystem::path& buildDataFolder)
{
    Helpers::LevelsCacheInfo index;
    index.levels = Shipped(library.level, buildDataFolder);
    index.eventLevels = Shipped(library.eventLevel, buildDataFolder);
    return index;
}

std::string ShippedLevelsIndex::Write(const Helpers::LevelsCacheInfo& index)
{
    return "{\n" + Lines("levels", index.levels) + ",\n" + Lines("eventLevels", index.eventLevels) + "\n}\n";
}

} // namespace Norvellan::Game
