#pragma once

// Rounds of the game's own engine object on small level files: a board drawn
// as text, the generators on top of every column, one round goal on a
// colour, a turn budget. One character a cell: a digit 1-6 starts as a
// simple tile of that colour, '?' as a colourless one the painter colours,
// '.' is left to the start fill, '-' stays empty (a no-tile cell), '#' is a
// disabled cell.

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing {

struct PlainLevel {
    std::vector<std::string> board = {".....", ".....", ".....", ".....", "....."};
    std::vector<int> colors = {1, 2, 3, 4, 5};
    int goalColor = 1;
    int goalCount = 10;
    int turns = 20;
    // The generator block (version 50) in place of the one made from the board.
    std::string generatorData;
    int generatorVersion = 50;
    // The simple tile block: left out, or given in place of the one drawn
    // from the board.
    bool withSimpleTileBlock = true;
    std::string simpleTileData;
    int simpleTileVersion = 55;
    // Without it the goals come from older element blocks.
    bool withGoalBlock = true;
    // The progression block (version 31) in place of one page at the corner.
    std::string progressionData;
};

// The level file's text.
std::string PlainLevelText(const PlainLevel& level);
// The version 50 generator block for the level: every colour at weight 1,
// a downward generator over the top enabled cell of each column.
std::string GeneratorDataForTopRow(const PlainLevel& level);

// One round of a level text, loaded and recording a replay (or playing one).
class PlainRound {
public:
    explicit PlainRound(const std::string& levelText, int seed = 1, const std::string& replayText = {});

    LevelRound& Round() { return *_round; }
    Level& GetLevel() { return _level; }
    int LoadCode() const { return _loadCode; }

    template <class T>
    T& Mech()
    {
        T* mech = _round->FindMech<T>();
        if (!mech)
            throw std::runtime_error("round has no such mech");
        return *mech;
    }

    // At rest with no recorded input waiting, or waiting for the answer to
    // the offer of more turns.
    bool IsSettled() const;
    // Advances in steps of 10 ms until the round is settled; false when it is
    // still moving after maxTime ms.
    bool Settle(int maxTime = 60000);
    // Rows top to bottom: a digit for a coloured tile, '?' colourless, '.'
    // for an empty enabled cell, '#' disabled.
    std::vector<std::string> Picture() const;

private:
    Level _level;
    std::unique_ptr<LevelRound> _round;
    int _loadCode = -1;
};

} // namespace Norvellan::Match3::Testing
