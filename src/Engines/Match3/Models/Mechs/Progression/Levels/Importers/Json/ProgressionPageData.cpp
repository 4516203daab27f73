/*
 * Reads the page entries shared by the progression block versions and widens each stored corner to
 * a page of fixed size.
 */
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionPageData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechDescriptor.h"

namespace Norvellan::Match3 {

Match3Core::GridRect ProgressionPageData::ToPage() const
{
    // Only the corner comes from the level: row 9, col 0 gives {9, 0, 9, 11}, directly below the
    // default page.
    return {row, col, ProgressionMechDescriptor::PAGE_ROW_COUNT, ProgressionMechDescriptor::PAGE_COL_COUNT};
}

std::vector<ProgressionPageData> ProgressionPageData::ReadPages(std::string_view text, int* single)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    // With a null pointer the key is ignored, even if the text has it.
    if (single != nullptr)
        Fields::Read(object, "single", *single);
    std::vector<ProgressionPageData> pages;
    BlockJsonFields::ReadObjects(object, "pages", pages, [](const nlohmann::json& record, ProgressionPageData& page) {
        Fields::Read(record, "row", page.row);
        Fields::Read(record, "col", page.col);
    });
    return pages;
}

} // namespace Norvellan::Match3
