#pragma once

// Small level files for the import tests, built in the container format.

#include <string>
#include <vector>

namespace Norvellan::Match3::LevelTexts {

struct Block {
    std::string id;
    int reqVer;
    std::string data;
};

// A board block of version 3: a 9 x 11 area with two enabled cells.
Block Board();
// The blocks every level must have besides the board: generator, turn, progression.
std::vector<Block> RequiredBlocks();
// The board followed by RequiredBlocks(), then the extra blocks.
std::vector<Block> WithBoard(std::vector<Block> extra = {});

// A container of the current core layout (buildCoreVer 3, buildVer 84).
std::string Level(const std::vector<Block>& blocks, int buildCoreVer = 3);
// A container with every header key given; an empty project is left out.
std::string Level(const std::string& project, int buildVer, int buildCoreVer, const std::vector<Block>& blocks);

// The text of a file in tests/fixtures/levels.
std::string Fixture(const std::string& fileName);

} // namespace Norvellan::Match3::LevelTexts
