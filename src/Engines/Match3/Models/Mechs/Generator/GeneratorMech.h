#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class GravityMech;
class IBubbleMech;
class IGeneratorMechListener;

// Owns the level's tile generators. Generation is event-driven: whenever an
// active generator's cell may take a tile (at start, after a fix-tiles notice
// for the cell, after the generator is switched), the generator chooses the
// next tile, puts it one cell behind itself and hands it to gravity, which
// moves it in; the cell's next notice triggers the next tile.
class GeneratorMech final : public Match3Core::BaseApiMech<MechApi>,
                            public IFixTilesInCellPossibilityReactMech,
                            public ITileGeneratingMech,
                            public IGeneratorMech {
public:
    // Round ms between a trigger and the generation it schedules.
    static constexpr int GENERATION_DELAY = 10;
    // The delay after a switch is drawn from 1 to this many ms.
    static constexpr int MAX_SWITCH_GENERATION_DELAY = 26;
    // Development builds prove the generator box against the generator maps,
    // and the kept timeline against the round's, on every generation they
    // schedule.
    static constexpr bool CROSS_CHECK_GENERATOR_BOX = Match3Core::CROSS_CHECKS;
    static constexpr int START_ORDER = -5;

    GeneratorMech();
    ~GeneratorMech() override;

    // Builds the generators from the level; a tile variant whose mech owns no
    // tiles is a fault ("Suitable mech is not found for id: ...").
    void Load(Match3Core::BaseLevel& level) override;
    // ZERO_WEIGHTS_IN_GENERATOR (118) for a generator without variants; else
    // the non-looped drop lists make their tiles.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    int StartOrder() const override { return START_ORDER; }
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    int ReactOnFixTilesInCellAffectedPriority() const override { return 0; }
    // Schedules a generation for the cell, generator or not.
    void ReactOnFixTilesInCellAffected(BoardCell& toCell) override;

    // One tile into the cell when it has an active generator and can take one.
    void TryGenerateForCell(BoardCell& toCell);
    // The cell's active downward generator, else its active upward one, else null.
    Generator* GetActiveGenerator(const Match3Core::GridCell& pos) const;
    // The generator of the direction class at the cell; "generator is not
    // found" when the cell has none.
    Generator& GetGenerator(const Match3Core::GridCell& pos, Match3Core::GridDir dir) const;
    // Nothing when the value is the current one; else switches, reschedules
    // the cell after a drawn 1 to 26 ms and raises GeneratorIsActiveChanged.
    void SetGeneratorActive(const Match3Core::GridCell& pos, Match3Core::GridDir dir, bool isActive);
    // Every generator makes only the six plain colours, weight 1 each; drop
    // lists, bubbles and switches stay.
    void SetAllGeneratorsAsSimpleAllColor();
    bool TestHasAnyGeneratorWithVisualItem(bool checkDownGenerators, bool checkUpGenerators) const;

    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea,
                                                     const std::optional<SubIdRange>& subIds) override;

    // ---- IGeneratorMech (what gravity reads) ----
    const std::vector<BoardCell*>& CellsWithActiveGenerator() const override { return cellsWithActiveGenerator; }
    std::optional<Match3Core::GridDir> GetActiveGeneratorDir(const Match3Core::GridCell& pos) const override;
    Engine::Event<Match3Core::GridCell, Match3Core::GridDir, bool>& GeneratorIsActiveChanged() override
    {
        return _generatorIsActiveChanged;
    }

    // In creation order: the usual generators, then the custom ones.
    const std::vector<std::unique_ptr<Generator>>& Generators() const { return _generators; }
    // The level's colours, shared with the level data.
    const std::vector<int>& GeneratableColorIds() const;

    // The cells of the downward and upward generators, in creation order.
    std::vector<BoardCell*> cellsWithDownGenerator;
    std::vector<BoardCell*> cellsWithUpGenerator;
    // The cells whose generator is active (a cell twice when both are).
    std::vector<BoardCell*> cellsWithActiveGenerator;

    Engine::Observers<IGeneratorMechListener> listeners;

private:
    void AddGenerator(const GeneratorLayout& layout, const GeneratorLevelMech::GeneratorProps& props,
                      const std::vector<TileGenerationSource*>& sources,
                      const std::vector<Match3Core::TileVariant>& tileVariants);
    // Generators stay where the level put them: in a cell without one the
    // task would find nothing to do, yet it still holds the board unsettled.
    // Kept inline: a falling tile asks at every cell it leaves, mostly far
    // from any generator.
    void ScheduleGenerationForCell(BoardCell& cell, int delay)
    {
        if constexpr (CROSS_CHECK_GENERATOR_BOX) {
            CrossCheckGeneratorBox(cell.Pos());
            CrossCheckKeptTimeLine();
        }
        if (!GeneratorsAt(cell.Pos())) {
            _timeLine->AddNoOpTask(delay);
            return;
        }
        ScheduleGenerationTask(cell, delay);
    }
    void ScheduleGenerationTask(BoardCell& cell, int delay);
    using GeneratorMap = Match3Core::M3OrderedMap<Match3Core::GridCell, Generator*>;
    const GeneratorMap& MapOfDir(Match3Core::GridDir dir) const;

    Engine::Event<Match3Core::GridCell, Match3Core::GridDir, bool> _generatorIsActiveChanged;
    GravityMech* _gravityMech = nullptr;
    IBubbleMech* _bubbleMech = nullptr;
    const std::vector<int>* _generatableColorIds = nullptr;
    GeneratorMap _downGeneratorsByPos;
    GeneratorMap _upGeneratorsByPos;
    std::vector<std::unique_ptr<Generator>> _generators;
public:
    // A cell's generators, read through the generator box.
    struct GeneratorsAtCell {
        Generator* down = nullptr;
        Generator* up = nullptr;
    };

private:
    // The rectangle around the generators' cells and, row by row, the
    // generators of its cells: asked for every cell a tile leaves, mostly far
    // from any generator, and by every generation. The entries are the
    // round's, kept for its next loads.
    Match3Core::GridCell _generatorBoxCorner;
    int _generatorBoxRows = 0;
    int _generatorBoxCols = 0;
    std::vector<GeneratorsAtCell>* _generatorBox = nullptr;
    // The round's timeline, beside the box: the no-op path reads no API.
    Match3Core::LevelRoundTimeLine* _timeLine = nullptr;
    void FillGeneratorBox();
    // The cell's generators, or null for a cell with none: kept inline.
    const GeneratorsAtCell* GeneratorsAt(const Match3Core::GridCell& pos) const
    {
        const int row = pos.row - _generatorBoxCorner.row;
        const int col = pos.col - _generatorBoxCorner.col;
        if (row < 0 || row >= _generatorBoxRows || col < 0 || col >= _generatorBoxCols)
            return nullptr;
        const GeneratorsAtCell& entry = (*_generatorBox)[static_cast<std::size_t>(row)
                                                             * static_cast<std::size_t>(_generatorBoxCols)
                                                         + static_cast<std::size_t>(col)];
        return entry.down || entry.up ? &entry : nullptr;
    }
    // Proves the box against the generator maps at the cell.
    void CrossCheckGeneratorBox(const Match3Core::GridCell& pos) const;
    // Proves the kept timeline is the round's.
    void CrossCheckKeptTimeLine() const;
};

} // namespace Norvellan::Match3
