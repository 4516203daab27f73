#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/ISpreadableElementLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/Importers/Json/SpreadableElementBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// A bush or foliage block importer over its record TData, made with the
// element's mech id: the listed elements, then the weak bushes at level 1.
// An index off the board area fails the import (code 2).
template <class TData>
class SpreadableElementBlockImporter : public Match3Core::BlockImporter<TData>,
                                       public ISpreadableElementLevelMechImporter {
public:
    explicit SpreadableElementBlockImporter(int mechId) : Match3Core::BlockImporter<TData>(mechId) {}

    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        if (const TData* data = this->SourceData()) {
            for (const SpreadableElementBlockRecord::Element& element : data->elements)
                Match3Core::CheckBlockCellIndex(GetM3SenderTitle(), "Spreading element", element.p, boardArea);
            for (const int index : data->weakBushes)
                Match3Core::CheckBlockCellIndex(GetM3SenderTitle(), "Spreading element", index, boardArea);
        }
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    std::vector<SpreadableElementLevelMech::Element> EnumerateElements() const override
    {
        std::vector<SpreadableElementLevelMech::Element> elements;
        const TData* data = this->SourceData();
        if (!data)
            return elements;
        for (const SpreadableElementBlockRecord::Element& element : data->elements)
            elements.push_back({this->BoardArea().GetCellByIndex(element.p), element.l});
        for (const int index : data->weakBushes)
            elements.push_back({this->BoardArea().GetCellByIndex(index), 1});
        return elements;
    }

    std::string GetM3SenderTitle() const
    {
        return "SpreadableElementBlockImporterV" + std::to_string(TData().Version()) + "("
            + std::to_string(this->RelatedMechId()) + ")";
    }
};

// A version that still carries the element's goal, standing in for the goal
// block a level of that age lacks.
template <class TData>
class SpreadableElementGoalBlockImporter final : public SpreadableElementBlockImporter<TData>,
                                                 public GoalMechMissingBlockImporter::IGoalProvider {
public:
    explicit SpreadableElementGoalBlockImporter(int mechId) : SpreadableElementBlockImporter<TData>(mechId) {}

    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        const TData* data = this->SourceData();
        return data ? data->LegacyGoals() : std::vector<GoalMechMissingBlockImporter::LegacyGoal>{};
    }
};

} // namespace Norvellan::Match3
