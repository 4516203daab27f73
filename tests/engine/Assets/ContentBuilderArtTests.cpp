/*
 * Runs the content builder against fixture SVG art in a temporary folder and checks what lands on
 * disk. Successful builds are mounted through Assets, so pixels, borders, prefabs, scenes and data
 * documents are judged as the engine would read them back. Failing builds follow a good one in the
 * same output folder, whose files must then read the same as before. The atlas packer is also
 * called directly, with sizes chosen so that page limits and padding can be checked by arithmetic.
 * The code is compiled when QM_CONTENT_PACKAGES_DIR is defined.
 */
#ifdef QM_CONTENT_PACKAGES_DIR
#include "Assets/Assets.h"
#include "Assets/PackageArchive.h"
#include "ContentBuilder.h"
#include "Crypto/Crc32.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Support/FileSizeLimit.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"
#include "Support/TextFiles.h"
#include "SvgArt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

namespace ContentBuilderArtTests {

using namespace Engine;
using Norvellan::Tools::ContentBuilder;

// The folder handed to the builder as its art root. One expected error message spells out this
// same path, QM_FIXTURES_DIR plus "/art/", so the two must change together.
const std::filesystem::path ART = std::filesystem::path(QM_FIXTURES_DIR) / "art";

using TestSupport::Write;
using TestSupport::ReadAll;

// Pixels are compared for exact equality, alpha included, so the colours here must match the
// fixture drawings to the last unit. A blended edge pixel would fail the comparison.
constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 NAVY{0, 0, 128, 255};
constexpr Color32 YELLOW{255, 255, 0, 255};

// A pixel of a sprite, in its own rect, from its top-left corner.
Color32 PixelOf(const Sprite& sprite, int x, int y)
{
    // The sprite may sit anywhere on a shared page, so its rect's corner is added to reach the
    // texture's own coordinates. Nothing checks x and y against the rect: a value past its width
    // or height would read padding or a neighbour.
    return sprite.Texture()->GetPixel(sprite.TextureRect().x + x, sprite.TextureRect().y + y);
}

// GoogleTest makes a new fixture object for each test, so each starts with an empty error stream
// and a TempDir of its own. Within one test the folder persists between builds, which the failure
// tests rely on.
class ContentBuilderArtTest : public ::testing::Test {
protected:
    // The scene manager's state is static and outlives a fixture, so it is reset on both sides of
    // a test. Objects instantiated in one test would otherwise still be there in the next.
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }

    // The table's package built from the fixture art, 0 or 1 as the builder answers.
    int Build(const std::string& table)
    {
        // The table and output paths are the same on each call, so a second Build in a test works
        // over the package left by the first.
        Write(dir / "table.json", table);
        // Clearing the text first means that errors holds the messages of the latest build alone.
        // Without it a search for an expected message could match one from an earlier case.
        errors.str({});
        return ContentBuilder::Build(dir / "table.json", dir / "out", errors, ART);
    }

    TestSupport::TempDir dir;
    std::ostringstream errors;
};

TEST_F(ContentBuilderArtTest, SvgRowsAreDrawnIntoAtlasPagesAtTheirPixels)
{
    // Each row exercises a different way to get a picture: a plain drawing, a resized one, a
    // bordered UI panel, a sheet cut into frames, one named group, and a labelled shape with no
    // SVG. The table's pixelsPerUnit of 32 applies unless a row has its own, as panel does with
    // 100.
    ASSERT_EQ(Build(R"({"package": "p", "pixelsPerUnit": 32, "rows": [
        {"name": "tile", "svg": "tile.svg", "aliases": ["old-tile"], "order": 4},
        {"name": "big", "svg": "tile.svg", "size": [64, 64], "pivot": [0.5, 0]},
        {"name": "panel", "svg": "panel.svg", "ui": true, "border": [4, 4, 4, 4], "pixelsPerUnit": 100},
        {"name": "blow", "svg": "sheet.svg", "frames": 2},
        {"name": "Looks/Second.png", "svg": "sheet.svg", "group": "f1"},
        {"name": "label", "shape": "circle", "label": "x", "size": [16, 16]}]})"),
              0)
        << errors.str();
    // Capturing starts before the mount, so messages from mounting, sprite lookups and
    // instantiation all count against the empty-log check at the end of the test.
    TestSupport::LogCapture log;
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir / "out"));

    const auto tile = assets.GetSprite("tile");
    EXPECT_EQ(tile->TextureRect().width, 32);
    EXPECT_EQ(tile->TextureRect().height, 32);
    // 32 pixels at 32 pixels per unit give a side of 1 unit.
    EXPECT_EQ(tile->Size(), (Vector2{1.0f, 1.0f})) << "the table's pixels per unit";
    // The samples pin the square's edges to the pixel: 8 is red and 7 is clear, while column 24 is
    // clear again. An offset of one pixel in drawing or in copying to the page would turn one of
    // them.
    EXPECT_EQ(PixelOf(*tile, 16, 16), RED) << "inside the square";
    EXPECT_EQ(PixelOf(*tile, 8, 8), RED) << "its first pixel";
    EXPECT_EQ(PixelOf(*tile, 7, 7), CLEAR) << "just outside";
    EXPECT_EQ(PixelOf(*tile, 0, 31), CLEAR);
    EXPECT_EQ(PixelOf(*tile, 24, 16), CLEAR);

    // A size of its own scales the drawing; the pivot is the row's.
    const auto big = assets.GetSprite("big");
    // The drawing is 32 pixels wide, so a size of 64 doubles its coordinates: the square's first
    // pixel moves from 8 to 16, and 15 must still be clear.
    EXPECT_EQ(big->TextureRect().width, 64);
    EXPECT_EQ(big->Pivot(), (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(PixelOf(*big, 16, 16), RED);
    EXPECT_EQ(PixelOf(*big, 15, 15), CLEAR);

    // The 9-slice edges are where the drawing has them.
    const auto panel = assets.GetSprite("panel");
    // The panel is 32x16 with a border of 4, so the inner area starts at 4 and ends before 32 - 4
    // = 28 across and 16 - 4 = 12 down. The samples lie on either side of those edges: 3 and 4, 27
    // and 28, then rows 3 and 12.
    EXPECT_EQ(panel->Border(), (SpriteBorder{4, 4, 4, 4}));
    EXPECT_EQ(panel->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(PixelOf(*panel, 3, 8), NAVY);
    EXPECT_EQ(PixelOf(*panel, 4, 8), YELLOW);
    EXPECT_EQ(PixelOf(*panel, 27, 8), YELLOW);
    EXPECT_EQ(PixelOf(*panel, 28, 8), NAVY);
    EXPECT_EQ(PixelOf(*panel, 16, 3), NAVY);
    EXPECT_EQ(PixelOf(*panel, 16, 12), NAVY);

    // Each frame of a sheet is drawn alone.
    const auto frame0 = assets.GetSprite("blow-0");
    const auto frame1 = assets.GetSprite("blow-1");
    // The two frames paint different spots, green at (4, 1) and blue at (4, 6). Each is also
    // sampled at the other's spot, where it must be clear, so a frame drawn with its sibling
    // showing would fail.
    EXPECT_EQ(PixelOf(*frame0, 4, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelOf(*frame0, 4, 6), CLEAR);
    EXPECT_EQ(PixelOf(*frame1, 4, 1), CLEAR);
    EXPECT_EQ(PixelOf(*frame1, 4, 6), (Color32{0, 0, 255, 255}));
    // With true as second argument, a missing sprite must come back null without logging, since
    // the log has to be empty at the end.
    EXPECT_EQ(assets.GetSprite("blow", true), nullptr) << "a sheet's sprites are its frames";
    // A sheet still has a prefab under the row's plain name, although no sprite has that name. It
    // starts out showing frame 0.
    EXPECT_EQ(assets.Instantiate("blow")->GetComponent<SpriteRenderer>()->GetSprite(), frame0);
    // A named group is one look drawn alone, under a path name of its own.
    const auto second = assets.GetSprite("Looks/Second.png");
    EXPECT_EQ(PixelOf(*second, 4, 1), CLEAR);
    EXPECT_EQ(PixelOf(*second, 4, 6), (Color32{0, 0, 255, 255}));
    ASSERT_NE(assets.Instantiate("Looks/Second.png"), nullptr);

    // The SVG sprites share one page; a placeholder row keeps its own picture.
    EXPECT_EQ(tile->Texture(), panel->Texture());
    // Sprites are on the same page exactly when they hold the same texture, so comparing textures
    // shows the sharing without opening the page files.
    EXPECT_EQ(tile->Texture(), frame1->Texture());
    EXPECT_NE(assets.GetSprite("label")->Texture(), tile->Texture());

    // An alias is the same picture and a prefab of its own name showing it.
    EXPECT_EQ(assets.GetSprite("old-tile")->Texture(), tile->Texture());
    // Equal textures alone would hold for two different pictures on one page. The rect's corner
    // has to match too before the alias can be said to show the same picture.
    EXPECT_EQ(assets.GetSprite("old-tile")->TextureRect().x, tile->TextureRect().x);
    EXPECT_EQ(assets.GetSprite("old-tile")->TextureRect().y, tile->TextureRect().y);
    GameObject* old = assets.Instantiate("old-tile");
    ASSERT_NE(old, nullptr);
    // The row's "order": 4 must reach the prefab made for the alias, not just the one under the
    // row's main name.
    EXPECT_EQ(old->GetComponent<SpriteRenderer>()->SortingOrder(), 4);
    EXPECT_EQ(old->GetComponent<SpriteRenderer>()->GetSprite()->Texture(), tile->Texture());
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    // The package is assembled in this sibling folder, which must be gone once the build has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.building"));
}

TEST_F(ContentBuilderArtTest, AtlasRectsNeverOverlapAndFitTheirPages)
{
    // The fixed seed gives the same numbers on each run, so a failure can be repeated. Sides range
    // from 1 to 90 pixels.
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 300; ++i)
        sizes.emplace_back(1 + static_cast<int>(random() % 90), 1 + static_cast<int>(random() % 90));
    sizes.emplace_back(252, 252); // a whole page with its padding
    constexpr int PAGE = 256;
    // Padding is kept on each side of a picture, so it costs 4 pixels per axis. That is why 252
    // fills a page: 2 + 252 + 2 = 256.
    constexpr int PAD = 2;
    std::vector<std::pair<int, int>> pages;
    const auto placed = Norvellan::Tools::PackAtlas(sizes, PAGE, PAD, pages);
    // Placements come back in the order of the input, with placed[i] belonging to sizes[i]. The
    // checks below index both lists together, so a length mismatch has to stop the test here.
    ASSERT_EQ(placed.size(), sizes.size());
    EXPECT_GT(pages.size(), 2u) << "more than one page's worth";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& a = placed[i];
        // This is an ASSERT because a.page is used as an index into pages just below.
        ASSERT_LT(a.page, static_cast<int>(pages.size()));
        EXPECT_GE(a.x, PAD);
        EXPECT_GE(a.y, PAD);
        // Pages report the size they ended up with, which may be smaller than PAGE. The picture
        // and its far padding must fit that real size, not just the limit.
        EXPECT_LE(a.x + sizes[i].first + PAD, pages[a.page].first) << i;
        EXPECT_LE(a.y + sizes[i].second + PAD, pages[a.page].second) << i;
        EXPECT_LE(pages[a.page].first, PAGE);
        EXPECT_LE(pages[a.page].second, PAGE);
        // Starting at i + 1 visits each pair once. Two pictures are apart if they are on different
        // pages or if their padded boxes are separated along one axis. For example, a picture at x
        // = 2 and 10 wide ends, padded, at 14, so a neighbour to its right must start at 16 or
        // later.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& b = placed[j];
            // Padding included: one picture's padding never covers another.
            const bool apart = a.page != b.page || a.x + sizes[i].first + PAD <= b.x - PAD
                               || b.x + sizes[j].first + PAD <= a.x - PAD || a.y + sizes[i].second + PAD <= b.y - PAD
                               || b.y + sizes[j].second + PAD <= a.y - PAD;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    // One pixel more than the largest picture that fits: 253 + 4 = 257 exceeds 256. The packer
    // must throw rather than place it or leave it out.
    EXPECT_THROW(Norvellan::Tools::PackAtlas({{253, 10}}, PAGE, PAD, pages), std::runtime_error);
}

// A group that fits a page is never split across two, a page with room
// takes later groups, and what a group cannot fit on one page fills pages
// of its own; no grouping packs as one group.
TEST_F(ContentBuilderArtTest, AtlasGroupsStayTogetherOnAsFewPagesAsHoldThem)
{
    // With 2 pixels of padding on each side, 124 is the largest side a page of 128 can take. The
    // sizes in the cases are built around that.
    constexpr int PAGE = 128;
    constexpr int PAD = 2;
    // groups runs parallel to sizes, one group number per picture, or is empty to pack without
    // grouping. The numbers are labels and need not start at 0 or be consecutive.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
        std::vector<int> groups;
        std::vector<int> pages; // expected page of each picture
    };
    // Add 4 to each side to follow the cases. In the second, heights become 96, 64 and 32: 96 + 64
    // overflows 128, but 96 + 32 fills page 0 exactly, so the last picture returns there. In the
    // fourth, group 5 needs 64 + 48 + 32 = 144 and spills its third picture to page 1. The 30x30
    // picture needs 34 rows, more than the 16 left on page 0, so it joins page 1.
    const std::vector<Case> cases = {
        // 0 and 2 fill a page together; 1 (half a page) would fit beside 0
        // alone, but then group 0 would be split.
        {"a group kept whole", {{60, 124}, {60, 124}, {60, 124}}, {0, 1, 0}, {0, 1, 0}},
        {"later groups fill a page's room", {{124, 92}, {124, 60}, {124, 28}}, {0, 1, 2}, {0, 1, 0}},
        {"ungrouped as before", {{124, 92}, {124, 60}, {124, 28}}, {}, {0, 1, 0}},
        {"a group larger than a page", {{124, 60}, {124, 44}, {124, 28}, {30, 30}}, {5, 5, 5, 7}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, int>> pages;
        const auto placed = Norvellan::Tools::PackAtlas(c.sizes, PAGE, PAD, pages, c.groups);
        ASSERT_EQ(placed.size(), c.pages.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].page, c.pages[i]) << i;
            // A wrong page number does not end the loop, as the check above is an EXPECT. pages.at
            // then throws for a page that does not exist instead of reading past the list.
            EXPECT_LE(placed[i].x + c.sizes[i].first + PAD, pages.at(placed[i].page).first) << i;
            EXPECT_LE(placed[i].y + c.sizes[i].second + PAD, pages.at(placed[i].page).second) << i;
            for (std::size_t j = 0; j < i; ++j) {
                const bool apart = placed[i].page != placed[j].page
                                   || placed[i].x + c.sizes[i].first + PAD <= placed[j].x - PAD
                                   || placed[j].x + c.sizes[j].first + PAD <= placed[i].x - PAD
                                   || placed[i].y + c.sizes[i].second + PAD <= placed[j].y - PAD
                                   || placed[j].y + c.sizes[j].second + PAD <= placed[i].y - PAD;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    }
}

TEST_F(ContentBuilderArtTest, BadArtStopsTheBuildNamingTheFileAndLeavesThePackageAsItWas)
{
    // This good package is the baseline. The failing builds below aim at the same folder, and its
    // manifest and first atlas page are compared with the copies taken here.
    ASSERT_EQ(Build(R"({"package": "p", "rows": [{"name": "kept", "svg": "tile.svg"}]})"), 0) << errors.str();
    const std::string manifest = ReadAll(dir / "out" / "manifest.json");
    const std::string page = ReadAll(dir / "out" / "atlases" / "0.png");
    // rows is spliced into the table's row list, so it may hold two rows when the fault lies
    // between them. message is matched as a substring of the error text. The borders are too large
    // by sum: 20 + 20 = 40 against a width of 32, 10 + 7 = 17 against a height of 16. In the name
    // clashes, "a-1" collides because a sheet "a" with two frames claims "a-0" and "a-1" as well
    // as "a".
    const struct {
        const char* rows;
        const char* message;
    } cases[] = {
        {R"({"name": "a", "svg": "broken.svg"})", "row a: " QM_FIXTURES_DIR "/art/broken.svg: does not parse"},
        {R"({"name": "a", "svg": "sheet.svg", "frames": 3})", "sheet.svg: no frame group id \"f2\""},
        {R"({"name": "a", "svg": "tile.svg", "border": [20, 0, 20, 0]})",
         "tile.svg: border [20,0,20,0] is wider than the image (32x32)"},
        {R"({"name": "a", "svg": "panel.svg", "border": [0, 10, 0, 7]})", "is wider than the image (32x16)"},
        {R"({"name": "a", "shape": "square", "size": [8, 8], "border": [0, 0, 9, 0]})",
         "is wider than the image (8x8)"},
        {R"({"name": "a", "svg": "tile.svg"}, {"name": "a", "svg": "panel.svg"})", "row a: a second row of this name"},
        {R"({"name": "a", "svg": "tile.svg"}, {"name": "b", "svg": "tile.svg", "aliases": ["a"]})",
         "row b: the name \"a\" is used twice"},
        {R"({"name": "a-1", "svg": "tile.svg"}, {"name": "a", "svg": "sheet.svg", "frames": 2})",
         "row a: the name \"a-1\" is used twice"},
        {R"({"name": "a", "svg": "tile.svg"}, {"name": "b", "svg": "sheet.svg", "frames": 2, "aliases": ["a"]})",
         "row b: the name \"a\" is used twice"},
        {R"({"name": "a", "svg": "missing.svg"})", "missing.svg: no such SVG file"},
        {R"({"name": "a", "svg": "../art/tile.svg"})", "is not a path inside the art folder"},
        {R"({"name": "a", "svg": "sheet.svg", "frames": 0})", "frames is a count"},
        {R"({"name": "a", "svg": "tile.svg", "pixelsPerUnit": 0})",
         "row a: pixelsPerUnit is a number of pixels above 0"},
        {R"({"name": "a", "shape": "square", "pixelsPerUnit": -64})",
         "row a: pixelsPerUnit is a number of pixels above 0"},
        {R"({"name": "a", "svg": "sheet.svg", "group": "f9"})", "sheet.svg: no frame group id \"f9\""},
        {R"({"name": "a", "svg": "sheet.svg", "group": "f1", "frames": 2})", "group is the id of one element"},
        {R"({"name": "a", "type": "scene"})", "a scene row lists its root objects in \"roots\""},
        {R"({"name": "a", "type": "scene", "roots": [3]})", "a scene's root is an object node"},
        {R"({"name": "a", "type": "data"})", "a data row gives its JSON as \"document\""},
    };
    for (const auto& c : cases) {
        // A good row "z" comes first, so the builder meets valid work before the bad row. This
        // shows that a late failure does not leave half of the new package in the output folder.
        EXPECT_EQ(Build(std::string(R"({"package": "p", "rows": [{"name": "z", "svg": "tile.svg"}, )") + c.rows + "]}"),
                  1)
            << c.rows;
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.rows << "\n" << errors.str();
        EXPECT_EQ(ReadAll(dir / "out" / "manifest.json"), manifest) << c.rows;
        EXPECT_EQ(ReadAll(dir / "out" / "atlases" / "0.png"), page) << c.rows;
        EXPECT_FALSE(std::filesystem::exists(dir / "out" / "prefabs" / "z.json")) << "drawn before the bad row";
        EXPECT_FALSE(std::filesystem::exists(dir / "out.building")) << c.rows;
    }

    // A package replaces only a package (or an empty folder), never a folder of other files.
    Write(dir / "notes" / "keep.txt", "mine");
    Write(dir / "table.json", R"({"package": "p", "rows": [{"name": "kept", "svg": "tile.svg"}]})");
    errors.str({});
    // The builder is called directly because the fixture's Build writes to "out". The trailing "."
    // makes the path's last component a dot, yet the message must still name the folder "notes".
    EXPECT_EQ(ContentBuilder::Build(dir / "table.json", dir / "notes" / ".", errors, ART), 1);
    EXPECT_NE(errors.str().find("notes is neither empty nor a package"), std::string::npos) << errors.str();
    EXPECT_EQ(ReadAll(dir / "notes" / "keep.txt"), "mine");
}

// The scene's second root mixes an inline child with one that refers to the prefab "tile" from the
// same package, so loading has to resolve that reference as well as keep the order.
TEST_F(ContentBuilderArtTest, SceneRowsLoadByNameWithTheirRootsInOrder)
{
    ASSERT_EQ(Build(R"({"package": "p", "rows": [
        {"name": "tile", "svg": "tile.svg"},
        {"name": "Level", "type": "scene", "roots": [
          {"name": "Camera", "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera", "depth": 2}]},
          {"name": "Board", "children": [{"name": "back"}, {"prefab": "tile", "name": "first"}]}]}]})"),
              0)
        << errors.str();
    TestSupport::LogCapture log;
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir / "out"));
    // Scenes are registered after the mount and before LoadScene, which finds the scene by name
    // alone.
    assets.RegisterScenes();
    Scene* scene = SceneManager::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->RootCount(), 2u);
    // Index 0 must be the camera and index 1 the board, as listed in "roots". The count is
    // asserted first so that these lookups stay in range.
    EXPECT_EQ(scene->GetRootAt(0)->GetComponent<SceneCamera>()->Depth(), 2.0f);
    EXPECT_EQ(scene->GetRootAt(0)->GetTransform().LocalPosition().z, -10.0f);
    GameObject* board = scene->GetRootAt(1);
    ASSERT_EQ(board->ChildCount(), 2u);
    EXPECT_EQ(board->GetChildAt(0)->Name(), "back");
    // The child's name was overridden to "first", but its sprite still has to come from the "tile"
    // prefab.
    EXPECT_NE(board->GetChildAt(1)->GetComponent<SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    // A scene is no prefab.
    EXPECT_EQ(assets.GetPrefab("Level", true), nullptr);
}

TEST_F(ContentBuilderArtTest, DataRowsAreDocumentsReadByName)
{
    ASSERT_EQ(Build(R"({"package": "p", "rows": [
        {"name": "tile", "svg": "tile.svg"},
        {"name": "Colours", "type": "data", "document": {"red": [1, 0, 0, 1], "names": ["a", "b"]}}]})"),
              0)
        << errors.str();
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir / "out"));
    // The document is returned as parsed JSON. The at() calls below throw if a key or index is
    // missing, so a document that lost its nesting or array order fails the test.
    const auto document = assets.GetDataAsset("Colours");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->at("red").at(0).get<int>(), 1);
    EXPECT_EQ(document->at("names").at(1).get<std::string>(), "b");
    EXPECT_EQ(assets.GetPrefab("Colours", true), nullptr);
}

TEST_F(ContentBuilderArtTest, AShippedListWithBadArtOrTwoPackagesOfOneFolderShipsNothing)
{
    Write(dir / "packages" / "good.json", R"({"package": "good", "rows": [{"name": "t", "svg": "tile.svg"}]})");
    Write(dir / "packages" / "bad.json", R"({"package": "bad", "rows": [{"name": "t", "svg": "broken.svg"}]})");
    // The first bundle stays fixed while the caller supplies the second, so a failure can be tied
    // to that entry. Bundle folders derive from the file name: "ui/main-00" becomes
    // bundles_ui_main, with the slash turned into an underscore and the ending after the dash
    // dropped.
    const auto shipped = [&](const std::string& second) {
        Write(dir / "packages" / "shipped.json",
              R"({"bundles": [{"id": 1, "fileName": "ui/main-00", "table": "good.json"}, )" + second + "]}");
        errors.str({});
        return ContentBuilder::BuildShipped(dir / "packages" / "shipped.json", dir / "content", errors, ART);
    };
    // Two bundles may use the same table as long as their folders differ. This good run supplies
    // the list and manifests that the failures are compared with.
    ASSERT_EQ(shipped(R"({"id": 2, "fileName": "m3/main-00", "table": "good.json"})"), 0) << errors.str();
    const std::string list = ReadAll(dir / "content" / "BundlesCacheInfo.txt");
    const std::string manifest = ReadAll(dir / "content" / "bundles_m3_main" / "manifest.json");
    EXPECT_NE(manifest.find("\"good\""), std::string::npos);
    const std::string uiManifest = ReadAll(dir / "content" / "bundles_ui_main" / "manifest.json");

    // "ui/main-01" differs from the first's file name only in the part the folder drops.
    const std::pair<const char*, const char*> failures[] = {
        {R"({"id": 2, "fileName": "m3/main-00", "table": "bad.json"})", "broken.svg: does not parse"},
        {R"({"id": 2, "fileName": "ui/main-01", "table": "good.json"})",
         "a second package in the folder bundles_ui_main"},
    };
    for (const auto& [second, reason] : failures) {
        SCOPED_TRACE(second);
        EXPECT_EQ(shipped(second), 1);
        // The message is prefixed with the id of the bundle at fault, here the second entry's id
        // of 2.
        EXPECT_NE(errors.str().find("package 2: "), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(reason), std::string::npos) << errors.str();
        EXPECT_EQ(ReadAll(dir / "content" / "BundlesCacheInfo.txt"), list);
        // The "ui/main-01" case no longer lists an m3 bundle, yet the m3 folder of the last good
        // run must survive, since a failed run replaces and removes nothing.
        EXPECT_EQ(ReadAll(dir / "content" / "bundles_m3_main" / "manifest.json"), manifest);
        EXPECT_EQ(ReadAll(dir / "content" / "bundles_ui_main" / "manifest.json"), uiManifest);
        // Here the working folder lies inside the content folder, unlike the "out.building"
        // sibling used for a single package.
        EXPECT_FALSE(std::filesystem::exists(dir / "content" / ".building"));
    }
}

TEST_F(ContentBuilderArtTest, HostedPackagesArePackedAtTheirFileNamesWithTheirSizesAndChecksums)
{
    Write(dir / "packages" / "good.json", R"({"package": "good", "rows": [{"name": "t", "svg": "tile.svg"}]})");
    Write(dir / "packages" / "bad.json", R"({"package": "bad", "rows": [{"name": "t", "svg": "broken.svg"}]})");
    // As with shipped lists, the first entry is fixed and the caller supplies the second. Unlike
    // there, the file name is kept whole as a path below the host folder, so "ui/good-01" is a
    // file in "ui".
    const auto hosted = [&](const std::string& second) {
        Write(dir / "packages" / "hosted.json",
              R"({"bundles": [{"id": 1, "fileName": "ui/good-01", "table": "good.json"}, )" + second + "]}");
        errors.str({});
        return ContentBuilder::BuildHosted(dir / "packages" / "hosted.json", dir / "host", errors, ART);
    };
    ASSERT_EQ(hosted(R"({"id": 2, "fileName": "artdes/good-02", "table": "good.json"})"), 0) << errors.str();
    const std::string listText = ReadAll(dir / "host" / ContentBuilder::HOSTED_LIST);
    const auto list = nlohmann::json::parse(listText);
    ASSERT_EQ(list["bundles"].size(), 2u);
    for (const auto& entry : list["bundles"]) {
        // Size and checksum are worked out from the bytes on disk and compared with the list. Any
        // byte added to or changed in a package after its entry was computed would show up here.
        const std::string bytes = ReadAll(dir / "host" / entry["fileName"].get<std::string>());
        EXPECT_EQ(entry["size"].get<std::size_t>(), bytes.size()) << entry;
        EXPECT_EQ(entry["crc"].get<std::uint32_t>(),
                  Crc32::Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}))
            << entry;
    }
    EXPECT_EQ(list["bundles"][1]["fileName"], "artdes/good-02");
    // The file is the whole package, its picture drawn.
    ASSERT_EQ(PackageArchive::Unpack(dir / "host" / "ui" / "good-01", dir / "unpacked"), "");
    // The unpacked folder is mounted like one written by Build, and a pixel is read from it, so
    // the archive must carry the atlas page and not just the manifest.
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir / "unpacked"));
    const auto sprite = assets.GetSprite("t");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(PixelOf(*sprite, 16, 16), RED);

    // Bad art or a file outside the folder: nothing of the folder changes.
    const std::pair<const char*, const char*> failures[] = {
        {R"({"id": 2, "fileName": "artdes/bad-02", "table": "bad.json"})", "broken.svg: does not parse"},
        {R"({"id": 2, "fileName": "../outside", "table": "good.json"})", "is not a path below"},
        {R"({"id": 2, "fileName": "ui/good-01", "table": "good.json"})", "a second package at"},
        {R"({"id": 1, "fileName": "ui/good-03", "table": "good.json"})", "a second package of this id"},
    };
    // The last two entries each repeat one key of the first bundle, the file name "ui/good-01" or
    // the id 1, while the other key is new. File names and ids must therefore each be unique by
    // themselves.
    for (const auto& [second, reason] : failures) {
        SCOPED_TRACE(second);
        EXPECT_EQ(hosted(second), 1);
        EXPECT_NE(errors.str().find(reason), std::string::npos) << errors.str();
        EXPECT_EQ(ReadAll(dir / "host" / ContentBuilder::HOSTED_LIST), listText);
        EXPECT_FALSE(std::filesystem::exists(dir / "host.building"));
        // "../outside" taken from the host folder would land here, so the file's absence shows
        // that the name was refused before anything was written through it.
        EXPECT_FALSE(std::filesystem::exists(dir / "outside"));
    }
}

TEST_F(ContentBuilderArtTest, AHostedPackageThatCannotBeWrittenWholePublishesNothing)
{
    // Small files: their bytes stay in the stream until it closes.
    Write(dir / "packages" / "hosted.json", R"({"bundles": [{"id": 1, "fileName": "data-01", "package": "data",
        "assets": [{"name": "Numbers", "type": "data", "document": {"one": 1, "two": 2, "three": 3}}]}]})");
    // The list is the same for both calls, so the file size limit is the one thing that separates
    // the good run from the failing one.
    const auto hosted = [&] {
        errors.str({});
        return ContentBuilder::BuildHosted(dir / "packages" / "hosted.json", dir / "host", errors, ART);
    };
    ASSERT_EQ(hosted(), 0) << errors.str();
    const std::string listText = ReadAll(dir / "host" / ContentBuilder::HOSTED_LIST);
    const std::string package = ReadAll(dir / "host" / "data-01");
    // A package of 64 bytes or fewer would fit under the limit set below, and the second run would
    // then have no reason to fail.
    ASSERT_GT(package.size(), 64u);

    // result is declared outside the block so that the limit ends with the block, before the
    // checks run. The files read and any test output written afterwards are then not subject to
    // it.
    int result = 0;
    {
        const TestSupport::FileSizeLimit full(64);
        result = hosted();
    }
    EXPECT_EQ(result, 1);
    EXPECT_NE(errors.str().find("cannot write"), std::string::npos) << errors.str();
    EXPECT_EQ(ReadAll(dir / "host" / ContentBuilder::HOSTED_LIST), listText);
    // The published package must still have its full length and content. A build that wrote
    // straight over it would have left at most 64 bytes.
    EXPECT_EQ(ReadAll(dir / "host" / "data-01"), package);
    EXPECT_FALSE(std::filesystem::exists(dir / "host.building"));
}

} // namespace ContentBuilderArtTests
#endif
