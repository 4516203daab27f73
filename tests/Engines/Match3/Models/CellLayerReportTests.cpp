/*
 * Checks which layers CellLayerReport gives for single cells of shipped levels, with their levels
 * and colours. Each case plays its level with a fixed seed until the board is at rest, looks up
 * one cell by row and column, and turns the report into plain Layer values to compare with the
 * expected list. The expected values describe the board at rest, so a change to a level file, to
 * the random sequence or to the rules of play can alter them.
 */
#include "Engines/Match3/Models/CellLayerReport.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Host/M3HostKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace CellLayerReportTests {

using namespace Norvellan::Match3;

struct Layer {
    std::string name;
    int level = 0;
    int color = 0;
    // Compares name, level and colour. A case that names no colour therefore also demands that the
    // report gives 0.
    bool operator==(const Layer&) const = default;
};

// Lets the test library print readable layers when a comparison fails: "grass:2", or
// "color-box:2:c2" when the colour is not 0.
std::ostream& operator<<(std::ostream& out, const Layer& layer)
{
    return out << layer.name << ':' << layer.level << (layer.color ? ":c" + std::to_string(layer.color) : "");
}

// A shipped level played as "m3 run" plays it: loaded with seed 1, then the
// clock until the board is at rest.
class PlayedLevel {
public:
    explicit PlayedLevel(const std::string& levelName)
    {
        const std::string file = (std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels" / levelName).string();
        _level = M3HostKit::ImportLevel(M3HostKit::ReadLevelFile(file), file);
        // The seed has to be set before the round is loaded from the level, so that each run gets
        // the same board.
        _level->LoadRandomSeed(1);
        _round = std::make_unique<LevelRound>(_engine.CreateMechApi());
        M3HostKit::LoadRound(*_round, *_level);
        // A named local, so that it stays alive until the playback below has finished.
        const M3ViewAnswers answers(*_round);
        M3HostKit::PlayBack(*_round);
    }

    const LevelRound& Round() const { return *_round; }
    // Throws for a position outside the board or without a cell, so a mistaken case fails with an
    // error instead of reading through a null pointer. The rows hold pointers, so the returned
    // reference does not refer to the local list.
    const BoardCell& Cell(int row, int col) const
    {
        const auto rows = CellLayerReport::BoardRows(*_round);
        const BoardCell* cell = rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
        if (!cell)
            throw std::runtime_error("no cell there");
        return *cell;
    }

private:
    // Destroyed in reverse order: the round goes first, then the level it was loaded from, then
    // the engine that made its mech API.
    M3 _engine;
    std::unique_ptr<Level> _level;
    std::unique_ptr<LevelRound> _round;
};

// Keeps the order of the report, since the comparison covers the order of layers as well as their
// content.
std::vector<Layer> ReportOf(const PlayedLevel& played, int row, int col)
{
    std::vector<Layer> layers;
    for (const CellLayer& layer : CellLayerReport(played.Round()).Layers(played.Cell(row, col)))
        layers.push_back({std::string(layer.name), layer.level, layer.color});
    return layers;
}

TEST(CellLayerReportTest, EveryElementKindReportsItselfWithItsLevel)
{
    struct Case {
        const char* level;
        int row, col;
        std::vector<Layer> expected;
    };
    // An empty list means that the cell must report nothing. The optional third value of a layer
    // is its colour, which only the colour box and the towel have here.
    const Case cases[] = {
        {"grass-9x9.json", 4, 4, {{"grass", 2}}},
        {"grass-9x9.json", 2, 1, {{"grass", 1}}},
        {"grass-9x9.json", 0, 0, {}},
        {"parquet-7x7.json", 6, 3, {{"parquet", 0}}},
        // A button cell shows the button's level, another covered cell 0.
        {"blankets-9x9.json", 4, 0, {{"blanket", 1}}},
        {"mixed-9x9.json", 6, 0, {{"blanket", 0}}},
        {"jam-hollows-9x9.json", 7, 0, {{"hollow", 0}}},
        {"jam-hollows-9x9.json", 5, 2, {{"jam", 0}}},
        {"foliage-conveyor-9x9.json", 3, 3, {{"conveyor", 0}}},
        {"bush-9x9.json", 4, 4, {{"bush", 2}}},
        {"foliage-conveyor-9x9.json", 8, 0, {{"foliage", 1}}},
        {"ice-9x9.json", 4, 4, {{"ice", 2}}},
        {"ice-9x9.json", 3, 1, {{"ice", 1}}},
        {"chains-9x9.json", 6, 4, {{"chain", 2}}},
        {"ice-blocks-9x9.json", 6, 3, {{"ice-block", 2}}},
        {"popcorn-9x9.json", 4, 2, {{"popcorn", 3}}},
        {"sculpts-9x9.json", 4, 4, {{"sculpt", 3}}},
        // A camera has no levels.
        {"cameras-9x9.json", 5, 4, {{"camera", 0}}},
        {"grass-sacks-9x9.json", 6, 6, {{"grass-sack", 3}}},
        {"box-9x9.json", 4, 4, {{"box", 3}}},
        {"color-box-9x9.json", 5, 2, {{"color-box", 2, 2}}},
        {"gift-9x9.json", 5, 4, {{"gift", 3}}},
        // The envelopes the box still holds.
        {"envelope-9x9.json", 6, 3, {{"envelope", 3}}},
        {"bubbles-8x8.json", 3, 1, {{"bubble", 0}}},
        // Spent at rest: charged again by matches.
        {"kites-8x8.json", 7, 1, {{"kite", 0}}},
        // Objects standing on cells report last.
        {"wallpapers-9x9.json", 4, 0, {{"wallpaper", 0}}},
        {"towel-9x9.json", 6, 4, {{"towel", 3, 4}}},
        // A belt under ice: the floor first, whatever the mechs' order.
        {"mixed-9x9.json", 4, 3, {{"conveyor", 0}, {"ice", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + Norvellan::Match3Core::GridCell(c.row, c.col).ToString());
        // Loaded and played anew for each case, so cases that share a level file do not affect
        // each other.
        const PlayedLevel played(c.level);
        EXPECT_EQ(ReportOf(played, c.row, c.col), c.expected);
    }
}

} // namespace CellLayerReportTests
