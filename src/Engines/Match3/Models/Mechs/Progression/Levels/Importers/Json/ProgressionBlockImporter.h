/*
 * Shared base of the progression importers, which turn a block's stored page corners into board
 * rectangles. Versions that store pages fetch the parsed record through Data and pass its list to
 * PagesOf.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/IProgressionLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionPageData.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The base of the progression block importers over their record TData.
template <class TData>
class ProgressionBlockImporter : public Match3Core::BlockImporter<TData>, public IProgressionLevelMechImporter {
public:
    // The version is read from a default-made record, so the title works even when none is loaded,
    // as the error in Data needs. Version 31 gives "ProgressionBlockImporter31".
    std::string GetM3SenderTitle() const { return "ProgressionBlockImporter" + std::to_string(TData().Version()); }

protected:
    ProgressionBlockImporter() : Match3Core::BlockImporter<TData>(MechId::PROGRESSION) {}

    const TData& Data() const
    {
        // The base class depends on TData, so the inherited name is found only through this.
        const TData* data = this->SourceData();
        if (data == nullptr)
            throw Match3Core::M3Exception(GetM3SenderTitle(), "progression block has no record");
        return *data;
    }

    std::vector<Match3Core::GridRect> PagesOf(const std::vector<ProgressionPageData>& pages) const
    {
        std::vector<Match3Core::GridRect> rects;
        rects.reserve(pages.size());
        for (const ProgressionPageData& page : pages)
            rects.push_back(page.ToPage());
        return rects;
    }
};

} // namespace Norvellan::Match3
