#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The base of an element's block importer over its record TData, which
// checks itself against the board area with
//   void Check(const std::string& importerName, const GridRect& boardArea) const;
// (cells outside the area and the like fail with loading code 2) when the
// area is handed over, before anything is read from it.
template <class TData>
class ElementBlockImporter : public Match3Core::BlockImporter<TData> {
public:
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        if (const TData* data = this->SourceData())
            data->Check(GetM3SenderTitle(), boardArea);
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    // "KiteMechBlockImporterV62".
    std::string GetM3SenderTitle() const { return _importerName + "V" + std::to_string(TData().Version()); }

protected:
    ElementBlockImporter(int mechId, std::string_view importerName)
        : Match3Core::BlockImporter<TData>(mechId), _importerName(importerName)
    {
    }

    const TData& Data() const
    {
        const TData* data = this->SourceData();
        if (data == nullptr)
            throw Match3Core::M3Exception(GetM3SenderTitle(), "block has no record");
        return *data;
    }

private:
    std::string _importerName;
};

// An importer of a version whose record still carries the element's goal
// (LegacyGoals, DeclaresLegacyGoal): it stands in for the goal block a level
// of that age lacks.
template <class TImporter>
class LegacyGoalBlockImporter final : public TImporter, public GoalMechMissingBlockImporter::IGoalProvider {
public:
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        const auto& data = this->Data();
        return data.LegacyGoals(data.DeclaresLegacyGoal());
    }
};

} // namespace Norvellan::Match3
