/*
 * Tests the drawing of a match-3 board as a picture by sampling single pixels at positions worked
 * out from the layout. Some tests run the whole command through Shot, which writes a PNG into the
 * temporary folder and gives back an exit code; others hand DrawBoard a small board written as
 * JSON and look at the texture it returns. The fixture first points the process-wide content path
 * at an empty folder, so expected colours come from TileColor, except where a test builds a
 * package of art of its own.
 */
#include "M3Shot.h"

#include "Assets/Assets.h"
#include "ContentBuilder.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Render/Texture2D.h"
#include "Storage/DataPaths.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace M3ShotTests {

namespace {

using namespace Norvellan::Match3;

const std::string REFERENCE = std::string(QM_SOURCE_DIR) + "/content/levels/reference-9x9.json";

// Shots draw their own placeholders unless a test gives them a content
// folder with a shipped m3 package.
class M3ShotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "no-content");
        Engine::DataPaths::SetContentPath(dir / "no-content");
    }
    // The content path outlives the fixture, so it is put back even after a test that moved it on
    // to its own built content.
    void TearDown() override { Engine::DataPaths::SetContentPath(previousContent); }

    // Read while the fixture is constructed, before SetUp changes the path. GoogleTest makes a new
    // fixture for each test, so this holds what the TearDown before it put back.
    const std::filesystem::path previousContent = Engine::DataPaths::ContentPath();
    M3 engine;
    TestSupport::TempDir dir;
    std::ostringstream err;

    int Shot(std::vector<std::string> args) { return M3Shot::Run(args, err); }
};

TEST_F(M3ShotTest, CellCentresShowTheColoursOfTheRunsBoard)
{
    const std::string png = (dir.Path() / "board.png").string();
    // Both runs take seed 1: the picture and the JSON can only be compared cell by cell if they
    // come from the same board.
    ASSERT_EQ(Shot({REFERENCE, "--seed", "1", "--out", png}), M3Host::EXIT_OK) << err.str();
    std::ostringstream json;
    ASSERT_EQ(M3Host::Run({"run", REFERENCE, "--seed", "1"}, json, err), M3Host::EXIT_OK);
    // The copy matters: at returns a reference into the parsed temporary, which is gone at the end
    // of this statement.
    const auto board = nlohmann::json::parse(json.str()).at("board");

    std::string error;
    const auto shot = Engine::Texture2D::LoadPng(png, &error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->Width(), M3Shot::DEFAULT_WIDTH);
    ASSERT_EQ(shot->Height(), M3Shot::DEFAULT_HEIGHT);
    // The board is centred and fits the height with half a cell to spare.
    const int rows = static_cast<int>(board.size());
    const int cols = static_cast<int>(board[0].size());
    // Nine rows make a cell a tenth of the height, with half a cell left above the board and half
    // below.
    const float cell = shot->Height() / (rows + 1.0f);
    int checked = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Boosters are passed over because their centres need not show the tile's colour, as
            // with the white bar of a line. A cell whose tile is not an object is skipped too, but
            // the cell itself must be an object with a tile key, since at throws on null.
            const auto& tile = board[r][c].at("tile");
            if (!tile.is_object() || tile.at("name") != "simple-tile")
                continue;
            unsigned char rgb[3];
            M3Shot::TileColor(tile.at("color").get<int>(), rgb);
            // The middle column lands on the picture's middle: of 9 columns, c = 4 gives an offset
            // of 0 and c = 0 one of 4 cells to the left. Rows work the same way, with row 0 at the
            // top.
            const int x = static_cast<int>(shot->Width() / 2.0f + (c - (cols - 1) / 2.0f) * cell);
            const int y = static_cast<int>(shot->Height() / 2.0f + (r - (rows - 1) / 2.0f) * cell);
            const Engine::Color32 p = shot->GetPixel(x, y);
            EXPECT_EQ((std::vector<int>{p.r, p.g, p.b}), (std::vector<int>{rgb[0], rgb[1], rgb[2]}))
                << "cell " << r << "," << c;
            ++checked;
        }
    }
    // Keeps the test from passing on a board where nearly everything was skipped; a 9 by 9 board
    // has 81 cells.
    EXPECT_GT(checked, 60);
}

TEST_F(M3ShotTest, ElementsLayersAndHolesHaveTheirOwnLooks)
{
    // One row: a simple red tile under two layers, a disabled cell, a box, a
    // vertical line booster.
    const auto board = nlohmann::json::parse(R"([[
        {"tile": {"name": "simple-tile", "color": 1, "sub": 0}, "layers": [{"name": "ice", "level": 2}, {"name": "chain", "level": 1}]},
        null,
        {"tile": {"name": "box", "color": 0, "sub": 0}, "layers": []},
        {"tile": {"name": "line", "color": 5, "sub": 2, "orient": "ver"}, "layers": []}]])");
    std::string error;
    // Wide boards fit by width: four cells and half a cell each side across
    // 200 pixels, 40 pixels a cell, centres at 40, 80, 120 and 160.
    const auto shot = M3Shot::DrawBoard(board, 200, 100, error);
    ASSERT_TRUE(shot) << error;
    ASSERT_TRUE(shot->SavePng((dir.Path() / "row.png").string()));
    auto rgb = [&](int x, int y) {
        const Engine::Color32 p = shot->GetPixel(x, y);
        return std::vector<int>{p.r, p.g, p.b};
    };
    unsigned char red[3], blue[3];
    M3Shot::TileColor(1, red);
    M3Shot::TileColor(5, blue);
    // The tile's own colour still shows in the middle, although two layers lie on this cell.
    EXPECT_EQ(rgb(40, 50), (std::vector<int>{red[0], red[1], red[2]}));
    // x = 24 is 4 pixels inside the cell, which runs from 20 to 60.
    const auto frame = rgb(40 - 16, 50); // the layers' frame near the cell's edge
    EXPECT_GT(frame[2], frame[0] + 60);
    // The board covers x 20 to 180 and y 30 to 70, so (2, 2) lies outside it.
    EXPECT_EQ(rgb(80, 50), rgb(2, 2)); // a hole shows the background
    const auto box = rgb(120 - 10, 50 - 10);
    EXPECT_LT(box[0], box[2]); // a blue-grey block, no tile colour
    EXPECT_LT(box[2] - box[0], 40);
    EXPECT_EQ(rgb(160, 50), (std::vector<int>{255, 255, 255})); // the line's bar
    // The bar is vertical, so 10 pixels to its side the tile's colour 5 shows again.
    EXPECT_EQ(rgb(160 - 10, 50), (std::vector<int>{blue[0], blue[1], blue[2]}));
}

TEST_F(M3ShotTest, CellsPlainTilesAndBoostersShowTheShippedPackagesArt)
{
    // A shipped m3 package with red tiles, bombs and cells drawn from fixture
    // SVGs: a red square in a clear tile, a navy cell.
    std::filesystem::create_directories(dir / "packages");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before BuildShipped reads it.
    std::ofstream(dir / "packages" / "m3.json") << R"({"package": "m3", "pixelsPerUnit": 32, "rows": [
        {"name": "simpleTile-red", "svg": "tile.svg"}, {"name": "bomb", "svg": "tile.svg"},
        {"name": "board-skin1-1", "svg": "cell.svg"}, {"name": "board-skin1-0", "svg": "cell.svg"}]})";
    std::ofstream(dir / "packages" / "shipped.json")
        << R"({"bundles": [{"id": 1880, "fileName": "m3/main-00", "table": "m3.json"}]})";
    ASSERT_EQ(Norvellan::Tools::ContentBuilder::BuildShipped(dir / "packages" / "shipped.json", dir / "content", err,
                                                             std::filesystem::path(QM_FIXTURES_DIR) / "art"),
              0)
        << err.str();
    EXPECT_EQ(M3Shot::ShippedBoardArt(dir / "packages"), nullptr) << "no shipped list there";
    const auto package = M3Shot::ShippedBoardArt(dir / "content");
    ASSERT_NE(package, nullptr);

    // A red tile, an empty cell, a blue tile the package has no art for, a bomb.
    const auto board = nlohmann::json::parse(R"([[
        {"tile": {"name": "simple-tile", "color": 1, "sub": 0}, "layers": []},
        {"layers": []},
        {"tile": {"name": "simple-tile", "color": 5, "sub": 0}, "layers": []},
        {"tile": {"name": "bomb", "color": 0, "sub": 0}, "layers": []}]])");
    std::string error;
    const auto shot = M3Shot::DrawBoard(board, 200, 100, error, false, package.get());
    ASSERT_TRUE(shot) << error;
    ASSERT_TRUE(shot->SavePng((dir.Path() / "packaged.png").string()));
    auto rgb = [&](int x, int y) {
        const Engine::Color32 p = shot->GetPixel(x, y);
        return std::vector<int>{p.r, p.g, p.b};
    };
    const std::vector<int> red{255, 0, 0};
    const std::vector<int> navy{0, 0, 128};
    unsigned char blue[3];
    M3Shot::TileColor(5, blue);
    EXPECT_EQ(rgb(40, 50), red);
    EXPECT_EQ(rgb(40 - 16, 50), navy) << "the cell's art round the tile's";
    EXPECT_EQ(rgb(80, 50), navy);
    EXPECT_EQ(rgb(120, 50), (std::vector<int>{blue[0], blue[1], blue[2]})) << "a placeholder where there is no art";
    // x = 101 is one pixel into the third cell, outside the smaller placeholder, so even a tile
    // without art sits on the package's cell.
    EXPECT_EQ(rgb(120 - 19, 50), navy);
    EXPECT_EQ(rgb(160, 50), red);

    // "m3 shot" draws with the content folder's package.
    const auto redPixels = [&](const std::string& png) {
        const auto picture = Engine::Texture2D::LoadPng(png, &error);
        int count = 0;
        for (int y = 0; picture && y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                count += picture->GetPixel(x, y) == Engine::Color32{255, 0, 0, 255};
        return count;
    };
    const std::string plain = (dir.Path() / "plain.png").string();
    // Has to run before the path moves to the built content: with the same seed and size, the
    // package is then the only difference between the two pictures.
    ASSERT_EQ(Shot({REFERENCE, "--seed", "1", "--out", plain, "--size", "320x180"}), M3Host::EXIT_OK) << err.str();
    Engine::DataPaths::SetContentPath(dir / "content");
    const std::string drawn = (dir.Path() / "drawn.png").string();
    ASSERT_EQ(Shot({REFERENCE, "--seed", "1", "--out", drawn, "--size", "320x180"}), M3Host::EXIT_OK) << err.str();
    // The placeholders hold no pure red, so pure red in the second picture can only come from the
    // package's art.
    EXPECT_EQ(redPixels(plain), 0);
    EXPECT_GT(redPixels(drawn), 100);
}

TEST_F(M3ShotTest, FramedTheBoardCameraShowsTheBoardOverTheFittedBackground)
{
    // Two rows of three: auto-scale frames at least 7 by 7 cells, so on a
    // 700 x 700 picture a cell is 100 pixels, the board centred on it.
    const auto board = nlohmann::json::parse(R"([
        [{"tile": {"name": "simple-tile", "color": 1, "sub": 0}, "layers": []}, null,
         {"tile": {"name": "simple-tile", "color": 4, "sub": 0}, "layers": []}],
        [{"tile": {"name": "simple-tile", "color": 5, "sub": 0}, "layers": []},
         {"tile": {"name": "simple-tile", "color": 2, "sub": 0}, "layers": []},
         {"tile": {"name": "simple-tile", "color": 3, "sub": 0}, "layers": []}]])");
    std::string error;
    // The fifth argument chooses the camera's framing. Without it the 3 columns would be fitted
    // with half a cell each side, 700 / 4 = 175 pixels a cell.
    const auto shot = M3Shot::DrawBoard(board, 700, 700, error, true);
    ASSERT_TRUE(shot) << error;
    ASSERT_TRUE(shot->SavePng((dir.Path() / "framed.png").string()));
    auto rgb = [&](int x, int y) {
        const Engine::Color32 p = shot->GetPixel(x, y);
        return std::vector<int>{p.r, p.g, p.b};
    };
    auto tile = [](int colorId) {
        unsigned char c[3];
        M3Shot::TileColor(colorId, c);
        return std::vector<int>{c[0], c[1], c[2]};
    };
    // Board 300 x 200 pixels from (200, 250).
    EXPECT_EQ(rgb(250, 300), tile(1));
    // Cell centres lie at x 250, 350 and 450 and at y 300 and 400, half a cell in from the board's
    // corner.
    EXPECT_EQ(rgb(450, 300), tile(4));
    EXPECT_EQ(rgb(250, 400), tile(5));
    EXPECT_EQ(rgb(350, 400), tile(2));
    EXPECT_EQ(rgb(450, 400), tile(3));
    // The hole and everything off the board show the background, which
    // covers the whole picture and darkens nowhere to the camera's clear colour.
    const auto hole = rgb(350, 300);
    EXPECT_GT(hole[2], 90);
    for (const auto& corner : {rgb(1, 1), rgb(698, 1), rgb(1, 698), rgb(698, 698)})
        EXPECT_GT(corner[1], 60);
    // Top to bottom the background turns from blue towards green.
    EXPECT_GT(rgb(20, 20)[2], rgb(20, 680)[2]);
    // x = 20 is left of the board, which begins at 200, so both samples are background only.
    EXPECT_LT(rgb(20, 20)[1], rgb(20, 680)[1]);
}

TEST_F(M3ShotTest, SizeIsTheAskedOne)
{
    const std::string png = (dir.Path() / "small.png").string();
    ASSERT_EQ(Shot({REFERENCE, "--out", png, "--size", "320x200"}), M3Host::EXIT_OK) << err.str();
    const auto shot = Engine::Texture2D::LoadPng(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 320);
    EXPECT_EQ(shot->Height(), 200);
}

TEST_F(M3ShotTest, OutAndSizeTakeTheirValueAfterAnEqualsSign)
{
    const std::string png = (dir.Path() / "equals.png").string();
    ASSERT_EQ(Shot({REFERENCE, "--out=" + png, "--size=96x64", "--seed=2"}), M3Host::EXIT_OK) << err.str();
    const auto shot = Engine::Texture2D::LoadPng(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 96);
    EXPECT_EQ(shot->Height(), 64);
    // A size needs both numbers, and an output name must not be empty.
    EXPECT_EQ(Shot({REFERENCE, "--out=" + png, "--size=96"}), M3Host::EXIT_USAGE);
    EXPECT_EQ(Shot({REFERENCE, "--out="}), M3Host::EXIT_USAGE);
}

TEST_F(M3ShotTest, BadInputEndsInM3sExitCodes)
{
    const std::string png = (dir.Path() / "x.png").string();
    const std::string missing = (dir.Path() / "missing.json").string();
    // The codes tell apart wrong arguments, a level that does not load, a replay that does not
    // decode and a picture that cannot be written. The last case names folders that were never
    // made, and no case may leave a picture at png.
    struct Case {
        std::vector<std::string> args;
        int code;
    } const cases[] = {
        {{REFERENCE}, M3Host::EXIT_USAGE},
        {{REFERENCE, "--out"}, M3Host::EXIT_USAGE},
        {{REFERENCE, "--out", png, "--size", "12x100"}, M3Host::EXIT_USAGE},
        {{REFERENCE, "--out", png, "--size", "100"}, M3Host::EXIT_USAGE},
        {{"--out", png}, M3Host::EXIT_USAGE},
        {{missing, "--out", png}, M3Host::EXIT_LEVEL_NOT_LOADED},
        {{REFERENCE, "--out", png, "--replay", "not-a-replay"}, M3Host::EXIT_REPLAY_NOT_DECODED},
        {{REFERENCE, "--out", (dir.Path() / "no" / "such" / "dir.png").string()}, M3Host::EXIT_ENGINE_FAULT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shot(c.args), c.code) << c.args.back();
        EXPECT_FALSE(std::filesystem::exists(png));
    }
}

} // namespace

} // namespace M3ShotTests
