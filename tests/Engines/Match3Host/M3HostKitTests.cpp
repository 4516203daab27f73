#include "Engines/Match3Host/M3HostKit.h"

#include <gtest/gtest.h>

namespace M3HostKitTests {

namespace {

using Norvellan::Match3::M3HostKit;

using CellText = M3HostKit::CellText;

CellText Tile(std::string tile, int color = 0, std::string orient = {})
{
    CellText cell;
    cell.tile = std::move(tile);
    cell.color = color;
    cell.orient = std::move(orient);
    return cell;
}

CellText Disabled()
{
    CellText cell;
    cell.enabled = false;
    return cell;
}

bool Same(const CellText& a, const CellText& b)
{
    return a.enabled == b.enabled && a.tile == b.tile && a.color == b.color && a.orient == b.orient;
}

// Every symbol of the board text (the README's and "m3 --help"'s list), read
// back to the cell it stands for and printed again as the same text.
TEST(M3HostKitTest, BoardTextSymbolsReadBackAndPrintAgain)
{
    const std::vector<std::string> text = {"R O Y G B P x", "- | + * ^ @ ?", ". # R"};
    const std::vector<std::vector<CellText>> expected = {
        {Tile("simple-tile", 1), Tile("simple-tile", 2), Tile("simple-tile", 3), Tile("simple-tile", 4),
         Tile("simple-tile", 5), Tile("simple-tile", 6), Tile("simple-tile", 0)},
        {Tile("line", 0, "hor"), Tile("line", 0, "ver"), Tile("line", 0, "none"), Tile("bomb"), Tile("jet"),
         Tile("color-bomb"), Tile("?")},
        {CellText{}, Disabled(), Tile("simple-tile", 1)},
    };
    const auto cells = M3HostKit::ParseBoardText(text);
    ASSERT_TRUE(cells.has_value());
    ASSERT_EQ(cells->size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        ASSERT_EQ((*cells)[row].size(), expected[row].size()) << row;
        std::string printed;
        for (std::size_t col = 0; col < expected[row].size(); ++col) {
            EXPECT_TRUE(Same((*cells)[row][col], expected[row][col])) << row << "," << col;
            printed += std::string(col > 0 ? " " : "") + M3HostKit::CellSymbol((*cells)[row][col]);
        }
        EXPECT_EQ(printed, text[row]);
    }
}

// What the text does not tell apart prints by its element: a booster's
// colour does not show, an element the text does not name is '?'.
TEST(M3HostKitTest, BoardTextNamesTilesByElementShapeAndColour)
{
    const struct {
        CellText cell;
        char symbol;
    } cases[] = {
        {Tile("bomb", 3), '*'},
        {Tile("line", 2, "ver"), '|'},
        {Tile("simple-tile", 7), '?'},
        {Tile("box"), '?'},
        {Disabled(), '#'},
        {CellText{}, '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M3HostKit::CellSymbol(c.cell), c.symbol) << c.cell.tile;
}

TEST(M3HostKitTest, BoardTextRefusesLinesOutsideTheGrammar)
{
    for (const std::string line : {"RO", "R  O", "R O ", "R Q", " R"})
        EXPECT_FALSE(M3HostKit::ParseBoardText({line}).has_value()) << '"' << line << '"';
    EXPECT_TRUE(M3HostKit::ParseBoardText({"R O", ""}).has_value());
}

} // namespace

} // namespace M3HostKitTests
