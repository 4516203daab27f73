#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace GridDirTests {

namespace {

using namespace Norvellan::Match3Core;

// The stored table of directions: ids, names, vectors and every link.
struct DirRow {
    GridDir dir;
    int id;
    const char* name;
    GridVector vector;
    bool main, diagonal;
    GridOrient orient;
    GridDir ccw90, ccw45, cw90, cw45, back;
};

const DirRow DIR_TABLE[] = {
    {GridDir::ZERO, 0, "zero", {0, 0}, false, false, GridOrient::NONE, GridDir::ZERO, GridDir::ZERO, GridDir::ZERO, GridDir::ZERO, GridDir::ZERO},
    {GridDir::RIGHT, 1, "right", {0, 1}, true, false, GridOrient::HOR, GridDir::UP, GridDir::UP_RIGHT, GridDir::DOWN, GridDir::DOWN_RIGHT, GridDir::LEFT},
    {GridDir::DOWN, 2, "down", {1, 0}, true, false, GridOrient::VER, GridDir::RIGHT, GridDir::DOWN_RIGHT, GridDir::LEFT, GridDir::DOWN_LEFT, GridDir::UP},
    {GridDir::LEFT, 3, "left", {0, -1}, true, false, GridOrient::HOR, GridDir::DOWN, GridDir::DOWN_LEFT, GridDir::UP, GridDir::UP_LEFT, GridDir::RIGHT},
    {GridDir::UP, 4, "up", {-1, 0}, true, false, GridOrient::VER, GridDir::LEFT, GridDir::UP_LEFT, GridDir::RIGHT, GridDir::UP_RIGHT, GridDir::DOWN},
    {GridDir::DOWN_RIGHT, 5, "downRight", {1, 1}, false, true, GridOrient::NONE, GridDir::UP_RIGHT, GridDir::RIGHT, GridDir::DOWN_LEFT, GridDir::DOWN, GridDir::UP_LEFT},
    {GridDir::DOWN_LEFT, 6, "downLeft", {1, -1}, false, true, GridOrient::NONE, GridDir::DOWN_RIGHT, GridDir::DOWN, GridDir::UP_LEFT, GridDir::LEFT, GridDir::UP_RIGHT},
    {GridDir::UP_LEFT, 7, "upLeft", {-1, -1}, false, true, GridOrient::NONE, GridDir::DOWN_LEFT, GridDir::LEFT, GridDir::UP_RIGHT, GridDir::UP, GridDir::DOWN_RIGHT},
    {GridDir::UP_RIGHT, 8, "upRight", {-1, 1}, false, true, GridOrient::NONE, GridDir::UP_LEFT, GridDir::UP, GridDir::DOWN_RIGHT, GridDir::RIGHT, GridDir::DOWN_LEFT},
};

TEST(GridDirTest, MatchesTheStoredTable)
{
    for (const DirRow& row : DIR_TABLE) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.dir.Id(), row.id);
        EXPECT_EQ(GridDir::FromId(row.id), row.dir);
        EXPECT_EQ(row.dir.ToString(), row.name);
        EXPECT_EQ(row.dir.Vector(), row.vector);
        EXPECT_EQ(row.dir.IsMain(), row.main);
        EXPECT_EQ(row.dir.IsDiagonal(), row.diagonal);
        EXPECT_EQ(row.dir.Orient(), row.orient);
        EXPECT_EQ(row.dir.Ccw90Dir(), row.ccw90);
        EXPECT_EQ(row.dir.Ccw45Dir(), row.ccw45);
        EXPECT_EQ(row.dir.Cw90Dir(), row.cw90);
        EXPECT_EQ(row.dir.Cw45Dir(), row.cw45);
        EXPECT_EQ(row.dir.BackDir(), row.back);
        EXPECT_EQ(row.dir.Vector().MainDir() == row.dir, row.main || row.id == 0);
    }
}

TEST(GridDirTest, IterationOrders)
{
    EXPECT_EQ(GridDir::MAIN_4_DIRS, (std::array<GridDir, 4>{GridDir::RIGHT, GridDir::DOWN, GridDir::LEFT, GridDir::UP}));
    EXPECT_EQ(GridDir::DIAG_4_DIRS, (std::array<GridDir, 4>{GridDir::DOWN_RIGHT, GridDir::DOWN_LEFT, GridDir::UP_LEFT, GridDir::UP_RIGHT}));
    // Clockwise from the right: each is the previous turned 45 degrees clockwise.
    for (std::size_t i = 0; i < GridDir::ALL_8_DIRS.size(); ++i)
        EXPECT_EQ(GridDir::ALL_8_DIRS[(i + 1) % 8], GridDir::ALL_8_DIRS[i].Cw45Dir()) << i;
    EXPECT_EQ(GridDir::ALL_8_DIRS[0], GridDir::RIGHT);
}

TEST(GridDirTest, FromToBetweenPlaces)
{
    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridCell(2, 3)), GridDir::ZERO);
    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridCell(3, 4)), GridDir::DOWN_RIGHT);
    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridCell(9, 3)), GridDir::DOWN);
    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridCell(0, 9)), GridDir::UP_RIGHT);
    EXPECT_EQ(GridDir::FromTo(GridNode(1, 1), GridNode(1, 0)), GridDir::LEFT);
    EXPECT_EQ(GridDir::FromTo(GridPoint(1.5f, 1.5f), GridPoint(0.5f, 0.5f)), GridDir::UP_LEFT);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(GridDir::FromTo(0.0f, nan, 1.0f, 3.0f), GridDir::DOWN);

    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridEdge(2, 4, true)), GridDir::RIGHT);
    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridEdge(3, 3, false)), GridDir::DOWN);
    EXPECT_EQ(GridDir::FromTo(GridEdge(2, 4, true), GridCell(2, 3)), GridDir::LEFT);
    EXPECT_EQ(GridDir::FromTo(GridEdge(2, 3, false), GridCell(1, 3)), GridDir::UP);
    EXPECT_EQ(GridDir::FromTo(GridCell(2, 3), GridNode(3, 4)), GridDir::DOWN_RIGHT);
    EXPECT_EQ(GridDir::FromTo(GridNode(3, 4), GridCell(2, 3)), GridDir::UP_LEFT);
    EXPECT_EQ(GridDir::FromTo(GridNode(3, 4), GridCell(3, 4)), GridDir::DOWN_RIGHT);
}

TEST(GridDirTest, FailuresCarryTheirTexts)
{
    const auto messageOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf([] { (void)GridDir::FromTo(GridNode(3, 4), GridCell(3, 5)); }), "cell and node must be adjacent!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromTo(GridCell(3, 5), GridNode(5, 5)); }), "cell and node must be adjacent!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromTo(GridCell(2, 3), GridEdge(2, 5, true)); }), "cell and edge must be adjacent!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromTo(GridEdge(2, 3, false), GridCell(2, 4)); }), "cell and edge must be adjacent!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromId(9); }), "unknown dir id");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromId(-1); }), "unknown dir id");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromNearbyDirs(GridDir::RIGHT, GridDir::LEFT); }), "invalid directions!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromNearbyDirs(GridDir::ZERO, GridDir::UP); }), "invalid directions!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromNearbyDirs(GridDir::UP, GridDir::UP_RIGHT); }), "invalid directions!");
    EXPECT_EQ(messageOf([] { (void)GridDir::FromNearbyDirs(GridDir::UP_LEFT, GridDir::DOWN_RIGHT); }), "invalid directions!");
}

TEST(GridDirTest, FromNearbyDirsTable)
{
    struct Case {
        GridDir a, b, expected;
    };
    const Case cases[] = {
        {GridDir::RIGHT, GridDir::UP, GridDir::UP_RIGHT},          {GridDir::RIGHT, GridDir::DOWN, GridDir::DOWN_RIGHT},
        {GridDir::DOWN, GridDir::LEFT, GridDir::DOWN_LEFT},        {GridDir::DOWN, GridDir::RIGHT, GridDir::DOWN_RIGHT},
        {GridDir::LEFT, GridDir::UP, GridDir::UP_LEFT},            {GridDir::LEFT, GridDir::DOWN, GridDir::DOWN_LEFT},
        {GridDir::UP, GridDir::LEFT, GridDir::UP_LEFT},            {GridDir::UP, GridDir::RIGHT, GridDir::UP_RIGHT},
        {GridDir::DOWN_RIGHT, GridDir::DOWN_LEFT, GridDir::DOWN},  {GridDir::DOWN_RIGHT, GridDir::UP_RIGHT, GridDir::RIGHT},
        {GridDir::DOWN_LEFT, GridDir::DOWN_RIGHT, GridDir::DOWN},  {GridDir::DOWN_LEFT, GridDir::UP_LEFT, GridDir::LEFT},
        {GridDir::UP_LEFT, GridDir::UP_RIGHT, GridDir::UP},        {GridDir::UP_LEFT, GridDir::DOWN_LEFT, GridDir::LEFT},
        {GridDir::UP_RIGHT, GridDir::UP_LEFT, GridDir::UP},        {GridDir::UP_RIGHT, GridDir::DOWN_RIGHT, GridDir::RIGHT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridDir::FromNearbyDirs(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(GridOrientTest, IdsNamesAndDerivation)
{
    EXPECT_EQ(GridOrient::NONE.Id(), 0);
    EXPECT_EQ(GridOrient::HOR.Id(), 1);
    EXPECT_EQ(GridOrient::VER.Id(), 2);
    EXPECT_EQ(GridOrient::HOR.ToString(), "hor");
    EXPECT_EQ(GridOrient::VER.OrthoOrient(), GridOrient::HOR);
    EXPECT_EQ(GridOrient::NONE.OrthoOrient(), GridOrient::NONE);
    EXPECT_EQ(GridOrient::HOR.ColCoef(), 1);
    EXPECT_EQ(GridOrient::VER.RowCoef(), 1);
    EXPECT_EQ(GridOrient::FromId(7), GridOrient::NONE);
    EXPECT_EQ(GridOrient::FromId(2), GridOrient::VER);
    EXPECT_EQ(GridOrient::From(GridCell(1, 1), GridCell(3, 3)), GridOrient::NONE);
    EXPECT_EQ(GridOrient::From(GridCell(1, 1), GridCell(1, 5)), GridOrient::HOR);
    EXPECT_EQ(GridOrient::From(GridCell(4, 2), GridCell(0, 2)), GridOrient::VER);
    EXPECT_EQ(GridOrient::From(GridNode(4, 2), GridNode(4, 2)), GridOrient::NONE);
    EXPECT_EQ(GridOrient::From(GridPoint(0.5f, 1.0f), GridPoint(0.5f, 2.0f)), GridOrient::HOR);

    const auto withoutNone = GridOrient::EnumerateOrients(false);
    EXPECT_EQ(std::vector<GridOrient>(withoutNone.begin(), withoutNone.end()), (std::vector<GridOrient>{GridOrient::HOR, GridOrient::VER}));
    const auto withNone = GridOrient::EnumerateOrients(true);
    EXPECT_EQ(std::vector<GridOrient>(withNone.begin(), withNone.end()),
              (std::vector<GridOrient>{GridOrient::HOR, GridOrient::VER, GridOrient::NONE}));
}

} // namespace

} // namespace GridDirTests
