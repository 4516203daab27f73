/*
 * Draws the final board of a played level into a PNG, with no window. Run takes its own options
 * out of the arguments, plays the round through M3Host, parses the JSON that prints and passes the
 * board to DrawBoard. DrawBoard builds a scene of game objects, renders it offscreen and reads the
 * pixels back; that scene is global state in SceneManager, so it is reset before and after each
 * picture. BoardArt supplies the sprites and must live until the scene is built. Usage and drawing
 * errors travel to Run as ShotExit, which becomes a message and an exit code.
 */
#include "M3Shot.h"

#include "Assets/Assets.h"
#include "Assets/PlaceholderArt.h"
#include "CommandLine/CommandLine.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Engines/Match3Host/M3Host.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Storage/DataPaths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace Norvellan::Match3 {

namespace {

using Engine::Color;
using nlohmann::json;

// Used both as the side of a placeholder and as its pixels per unit, so a placeholder at scale 1
// is one unit wide, which is one cell.
constexpr int ART_PIXELS = 128;

// Thrown to leave Run early with a chosen exit code. It does not derive from std::exception, so
// the general handler, which reports an engine fault, cannot take it.
struct ShotExit {
    int code;
    std::string message;
};

// The package's sprites where it has them, else placeholder sprites by
// what they show, drawn once per shot.
class BoardArt {
public:
    // The package is borrowed and may be null; it must outlive this object.
    explicit BoardArt(Engine::Assets* package) : _package(package) {}

    // The package's sprite of the name; null without one.
    std::shared_ptr<const Engine::Sprite> Packaged(const std::string& name)
    {
        // An empty name is answered here, so SpriteNameOf can return "" to mean that a tile has no
        // picture.
        return _package && !name.empty() ? _package->GetSprite(name, true) : nullptr;
    }

    // Asking twice for the same look returns the same sprite, so a board with many equal tiles
    // draws each placeholder once.
    std::shared_ptr<const Engine::Sprite> Get(const std::string& shape, Color color, const std::string& label,
        bool labelAtBottom = false)
    {
        std::ostringstream key;
        // The key must hold every argument that changes the picture, or two looks would share a
        // sprite. An odd cell's ground gives "square|0.74,0.71,0.65,1||0": shape, colour, empty
        // label, label not at the bottom.
        key << shape << '|' << color.r << ',' << color.g << ',' << color.b << ',' << color.a << '|' << label << '|'
            << labelAtBottom;
        // operator[] adds a null entry for a new key, and the reference lets the drawn sprite be
        // stored without a second lookup. If drawing throws, the entry stays null and the next
        // request tries again.
        auto& slot = _sprites[key.str()];
        if (!slot) {
            Engine::PlaceholderRequest request;
            request.name = key.str();
            request.shape = shape;
            request.color = color;
            request.label = label;
            request.width = request.height = ART_PIXELS;
            request.labelAtBottom = labelAtBottom;
            slot = std::make_shared<Engine::Sprite>(_art.Draw(request), Engine::RectInt{0, 0, ART_PIXELS, ART_PIXELS},
                Engine::Vector2{0.5f, 0.5f}, static_cast<float>(ART_PIXELS));
        }
        return slot;
    }

    // The default screen background: 1024 pixels square at 100 a unit, as
    // the scene expects; a plain gradient, so that its fit shows at the edges.
    std::shared_ptr<const Engine::Sprite> Background()
    {
        // Made on first demand, since the unframed picture has no use for it.
        if (!_background) {
            auto texture =
                std::make_shared<Engine::Texture2D>("background-default", BACKGROUND_PIXELS, BACKGROUND_PIXELS);
            for (int y = 0; y < BACKGROUND_PIXELS; ++y) {
                // Dividing by the last row's index makes t run from exactly 0 at row 0 to exactly
                // 1 at row 1023, so the colour goes from (0.16, 0.3, 0.48) to (0.36, 0.52, 0.38).
                const float t = static_cast<float>(y) / (BACKGROUND_PIXELS - 1);
                const Engine::Color32 row =
                    Engine::Color32::From({0.16f + 0.2f * t, 0.3f + 0.22f * t, 0.48f - 0.1f * t, 1.0f});
                for (int x = 0; x < BACKGROUND_PIXELS; ++x)
                    texture->SetPixel(x, y, row);
            }
            _background = std::make_shared<Engine::Sprite>(std::move(texture),
                Engine::RectInt{0, 0, BACKGROUND_PIXELS, BACKGROUND_PIXELS}, Engine::Vector2{0.5f, 0.5f}, 100.0f);
        }
        return _background;
    }

private:
    static constexpr int BACKGROUND_PIXELS = 1024;
    Engine::Assets* _package;
    std::shared_ptr<const Engine::Sprite> _background;
    // Must stay declared before _art, which is initialised with it: members are constructed in the
    // order of their declaration.
    Engine::TextRasterizer _text;
    Engine::PlaceholderArt _art{_text};
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> _sprites;
};

// Goes through TileColor's 8-bit values, so both give the same colours, and an id outside 1 to 6
// becomes the same grey: 128 / 255, about 0.5 in each channel.
Color EffectColor(int colorId)
{
    unsigned char rgb[3];
    M3Shot::TileColor(colorId, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Position and scale are relative to the parent. The order decides what covers what within a cell:
// 0 is the ground, 2 the tile, 3 the mark of a line's direction and 4 the frame of the layers.
void Place(const std::string& name, Engine::Transform& parent, Engine::Vector3 position, float scale, int order,
    std::shared_ptr<const Engine::Sprite> sprite)
{
    auto* object = Engine::GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale({scale, scale, 1.0f});
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
}

// The package's picture of a tile: plain tiles by colour, the boosters.
std::string SpriteNameOf(const json& tile)
{
    // value() falls back to its default when the key is absent, but throws when the key holds
    // another type; Run then reports an engine fault.
    const std::string name = tile.value("name", "");
    const int colorId = tile.value("color", 0);
    // The range check comes before NameOf, so only ids 1 to 6 reach it. A simple tile of any other
    // id falls through to "" and gets a placeholder.
    if (name == "simple-tile" && colorId >= 1 && colorId <= 6)
        return "simpleTile-" + std::string(Game::M3ColorSprites::NameOf(colorId));
    if (name == "line") {
        // A line that is neither "ver" nor "hor" has no packaged picture; PlaceTile then draws it
        // with a cross.
        const std::string orient = tile.value("orient", "none");
        return orient == "ver" ? "Line_Element-ver" : (orient == "hor" ? "Line_Element-hor" : "");
    }
    if (name == "bomb")
        return "bomb";
    if (name == "jet")
        return "bee";
    if (name == "color-bomb")
        return "spinner";
    return "";
}

// A tile by its kind: the package's picture when it has one (a unit in a
// cell of CELL_SIZE units, as the scene shows it); else simple tiles are
// plain colours, boosters add their shape, any other element is a grey block
// with its name.
void PlaceTile(BoardArt& art, const json& tile, Engine::Transform& cell)
{
    const std::string name = tile.value("name", "");
    const int colorId = tile.value("color", 0);
    // An id of 0 or less means no colour and gives a near white; an id above 6 still goes to
    // EffectColor and comes back grey.
    const Color color = colorId > 0 ? EffectColor(colorId) : Color{0.92f, 0.92f, 0.92f, 1.0f};
    if (auto sprite = art.Packaged(SpriteNameOf(tile))) {
        // In the framed picture the board's root is scaled by CELL_SIZE, which cancels this
        // division, so the sprite shows at its own size. Unframed, the root keeps scale 1 and the
        // division alone fits the sprite to a one-unit cell.
        Place(name, cell, {}, 1.0f / Game::Match3SceneSizeHelper::CELL_SIZE, 2, std::move(sprite));
    } else if (name == "simple-tile") {
        Place(name, cell, {}, 0.82f, 2, art.Get("rounded", color, ""));
    } else if (name == "line") {
        const std::string orient = tile.value("orient", "none");
        Place(name, cell, {}, 0.82f, 2, art.Get("rounded", color, ""));
        // The mark is a second object above the tile. It is white on a coloured tile and dark on a
        // colourless one, where white would not show.
        Place("orient", cell, {}, 0.6f, 3,
            art.Get(orient == "ver" ? "vline" : (orient == "hor" ? "hline" : "cross"),
                colorId > 0 ? Color::White() : Color{0.2f, 0.2f, 0.25f, 1.0f}, ""));
    } else if (name == "bomb") {
        Place(name, cell, {}, 0.9f, 2, art.Get("star", color, ""));
    } else if (name == "jet") {
        Place(name, cell, {}, 0.86f, 2, art.Get("diamond", color, ""));
    } else if (name == "color-bomb") {
        // The tile's colour id is ignored here: this kind always gets the same dark circle.
        Place(name, cell, {}, 0.86f, 2, art.Get("circle", Color{0.25f, 0.2f, 0.3f, 1.0f}, "@"));
    } else {
        // The name doubles as the label, so a kind with no case above can still be told apart in
        // the picture.
        Place(name, cell, {}, 0.82f, 2, art.Get("square", Color{0.55f, 0.55f, 0.58f, 1.0f}, name));
    }
}

// Cells one unit apart under root: centred on it, or (framed) from its
// top-left corner as the scene's board lays them out.
void BuildCells(BoardArt& art, const json& board, Engine::Transform& root, bool fromTopLeft, int rows, int cols)
{
    const Color even{0.86f, 0.83f, 0.76f, 1.0f};
    const Color odd{0.74f, 0.71f, 0.65f, 1.0f};
    for (int r = 0; r < rows; ++r) {
        // Each row is walked to its own length, so rows may differ in size. cols, the widest row,
        // serves only to centre the board, and shorter rows stay aligned at the left.
        for (int c = 0; c < static_cast<int>(board[r].size()); ++c) {
            const json& cell = board[r][c];
            // An entry that is not an object, such as null, is a hole: nothing is drawn, but c
            // still counts it, so the cells after it keep their columns.
            if (!cell.is_object())
                continue;
            // y points up, so later rows get smaller values. For 3 rows and 4 columns, the first
            // cell lies at (0.5, -0.5) when laid from the top-left corner and at (-1.5, 1) when
            // centred.
            const Engine::Vector3 position = fromTopLeft
                ? Engine::Vector3{c + 0.5f, -(r + 0.5f), 0.0f}
                : Engine::Vector3{c - (cols - 1) * 0.5f, (rows - 1) * 0.5f - r, 0.0f};
            auto* cellObject = Engine::GameObject::Create("cell", &root);
            cellObject->GetTransform().SetLocalPosition(position);
            // The first skin's cells, as the board view draws them.
            auto ground = art.Packaged((r + c) % 2 ? "board-skin1-0" : "board-skin1-1");
            Place("ground", cellObject->GetTransform(), {}, 1.0f, 0,
                  ground ? ground : art.Get("square", (r + c) % 2 ? odd : even, ""));
            // find() rather than at(), because a cell may have no tile, and a tile that is null or
            // otherwise not an object is passed over too.
            if (const auto tile = cell.find("tile"); tile != cell.end() && tile->is_object())
                PlaceTile(art, *tile, cellObject->GetTransform());
            std::string layers;
            // The layers are joined into one label in list order. One named "a" at level 2 and one
            // named "b" without a level give "a 2 b 0"; a layer without a name shows as "?".
            if (const auto list = cell.find("layers"); list != cell.end() && list->is_array())
                for (const json& layer : *list)
                    if (layer.is_object())
                        layers += (layers.empty() ? "" : " ") + layer.value("name", std::string("?")) + " "
                            + std::to_string(layer.value("level", 0));
            // Layers frame the cell and name themselves below the tile's centre.
            if (!layers.empty())
                Place("layers", cellObject->GetTransform(), {}, 1.0f, 4,
                    art.Get("frame", Color{0.1f, 0.45f, 0.85f, 0.9f}, layers, true));
        }
    }
}

int ColumnCount(const json& board)
{
    // Starts at 0, so an empty board has no columns and std::max is never asked about an empty
    // range.
    int cols = 0;
    for (const json& row : board)
        cols = std::max(cols, static_cast<int>(row.size()));
    return cols;
}

// The board centred; the camera fits it with half a cell to spare.
void BuildBoard(BoardArt& art, const json& board, float aspect)
{
    const int rows = static_cast<int>(board.size());
    const int cols = ColumnCount(board);
    auto* root = Engine::GameObject::Create("Board");
    BuildCells(art, board, root->GetTransform(), false, rows, cols);
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::SceneCamera>();
    camera->SetBackgroundColor({0.13f, 0.15f, 0.2f, 1.0f});
    // The orthographic size is half the visible height. A 9 by 9 board needs 5 for its rows; at
    // 1280x720 its columns need 5 / 1.78, about 2.8, so the rows decide, while at 720x1280 the
    // columns need about 8.9 and win. The floor of 1 matters for an empty board.
    camera->SetOrthographicSize(std::max({1.0f, rows * 0.5f + 0.5f, (cols * 0.5f + 0.5f) / aspect}));
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
}

// What the level screen shows: the default background fitted by its camera,
// and over it the board at the scene's cell size through the board camera,
// framed as the scene frames it on a screen that is all match-3 area.
void BuildFramedBoard(BoardArt& art, const json& board, int width, int height)
{
    using Game::Match3SceneSizeHelper;
    // Layer 1 keeps the two cameras apart: the background camera's mask, 1 << 1 = 2, takes this
    // layer alone, and the board camera's mask is its complement. Without that split each camera
    // would draw the other's objects too.
    constexpr int BACKGROUND_LAYER = 1;
    const int rows = static_cast<int>(board.size());
    const int cols = ColumnCount(board);

    auto* bgCamera = Engine::GameObject::Create("BgCamera")->AddComponent<Engine::SceneCamera>();
    bgCamera->SetBackgroundColor({0.05f, 0.05f, 0.08f, 1.0f});
    bgCamera->SetCullingMask(1u << BACKGROUND_LAYER);
    bgCamera->SetDepth(0.0f);
    bgCamera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* background = Engine::GameObject::Create("ScreenBg");
    auto* renderer = background->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(art.Background());
    // Puts the sprite in the one layer the background camera sees and the board camera leaves out.
    renderer->SetRenderingLayer(BACKGROUND_LAYER);
    Match3SceneSizeHelper::ResizeBgCamera(*bgCamera, background->GetTransform(),
        Game::Match3Scene::SCREEN_BG_SPRITE_HEIGHT, {width, height, 1.0f, 1.0f});

    auto* root = Engine::GameObject::Create("Board");
    // BuildCells spaces cells one unit apart, so scaling the root sets both their spacing and
    // their size to CELL_SIZE.
    root->GetTransform().SetLocalScale({Match3SceneSizeHelper::CELL_SIZE, Match3SceneSizeHelper::CELL_SIZE, 1.0f});
    BuildCells(art, board, root->GetTransform(), true, rows, cols);
    auto* boardCamera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
    // The board camera must not clear, or it would wipe the background already in the frame. Its
    // greater depth places it after the background camera.
    boardCamera->SetClearFlags(Engine::SceneCamera::EClearFlags::Nothing);
    boardCamera->SetCullingMask(~(1u << BACKGROUND_LAYER));
    boardCamera->SetDepth(1.0f);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    Match3SceneSizeHelper::SetBoardCameraSize(*boardCamera, rows, cols, true, {w, h, w, h, {0.0f, 0.0f}, {0.0f, 0.0f}});
    const float cell = Match3SceneSizeHelper::CELL_SIZE;
    // With its top-left corner at the origin, the board extends right and down, so its centre is
    // half its width across and half its height below: for 9 columns and 8 rows, 4.5 cells right
    // and 4 down. The helper's offsets are added to that.
    boardCamera->GetTransform().SetPosition({cols * cell * 0.5f + Match3SceneSizeHelper::boardCameraDx,
        -rows * cell * 0.5f + Match3SceneSizeHelper::boardCameraDy, -10.0f});
}

// Splits at the first 'x': "800x600" gives "800" and "600". Text without an 'x' leaves both
// numbers empty and is refused with the same message as a side out of range.
void ParseSize(const std::string& text, int& width, int& height)
{
    const auto x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : Engine::CommandLine::ParseWholeNumber(text.substr(0, x), 16);
    const auto h = x == std::string::npos ? std::nullopt : Engine::CommandLine::ParseWholeNumber(text.substr(x + 1), 16);
    if (!w || !h || *w > M3Shot::MAX_SIDE || *h > M3Shot::MAX_SIDE)
        throw ShotExit{M3Host::EXIT_USAGE, "--size takes WIDTHxHEIGHT, each 16 to 8192, not \"" + text + "\""};
    // Written only after both sides have passed, so a refused size changes neither value.
    width = *w;
    height = *h;
}

} // namespace

// rgb must have room for three bytes; the array bound in a parameter is not enforced by the
// language.
void M3Shot::TileColor(int colorId, unsigned char rgb[3])
{
    static constexpr float COLORS[6][3] = {{0.871f, 0.2f, 0.255f}, {0.953f, 0.678f, 0.247f}, {1.0f, 0.886f, 0.016f},
        {0.322f, 0.859f, 0.322f}, {0.267f, 0.675f, 0.796f}, {0.835f, 0.486f, 0.898f}};
    // Ids count from 1 and the table from 0, so id 2 reads row 1. The range check must come first,
    // as it guards that index.
    const Engine::Color32 c = colorId >= 1 && colorId <= 6
        ? Engine::Color32::From({COLORS[colorId - 1][0], COLORS[colorId - 1][1], COLORS[colorId - 1][2], 1.0f})
        : Engine::Color32{128, 128, 128, 255};
    rgb[0] = c.r;
    rgb[1] = c.g;
    rgb[2] = c.b;
}

// The caller owns the result. A missing list, a list without the bundle and a bundle that does not
// mount all end in null, which callers take as a board drawn with placeholders.
std::unique_ptr<Engine::Assets> M3Shot::ShippedBoardArt(const std::filesystem::path& contentFolder)
{
    std::ifstream in(contentFolder / "BundlesCacheInfo.txt", std::ios::binary);
    if (!in)
        return nullptr;
    json list;
    try {
        list = json::parse(in);
        // The first matching bundle that mounts wins; one that fails to mount is dropped and the
        // search goes on. A missing key or a wrong type throws, which ends the whole search, even
        // if a good entry follows.
        for (const json& bundle : list.at("bundles"))
            if (bundle.at("id").get<int>() == Game::GameAssetsController::MAIN_M3_BUNDLE_ID) {
                auto assets = std::make_unique<Engine::Assets>();
                if (assets->Mount(contentFolder
                                  / Core::LocalAssetBundleLoader::GetLocalBundleFileName(
                                      bundle.at("fileName").get<std::string>())))
                    return assets;
            }
    } catch (const std::exception&) {
        // An unreadable list ships no art: the shot draws its placeholders.
    }
    return nullptr;
}

// height must not be 0, as the aspect ratio divides by it; Run's size check sees to that. On
// failure error holds the reason and the result is null.
std::shared_ptr<Engine::Texture2D> M3Shot::DrawBoard(const nlohmann::json& board, int width, int height,
                                                     std::string& error, bool framed, Engine::Assets* package)
{
    // The scene is built for this picture alone.
    Engine::SceneManager::Reset();
    BoardArt art(package);
    if (framed)
        BuildFramedBoard(art, board, width, height);
    else
        BuildBoard(art, board, static_cast<float>(width) / static_cast<float>(height));
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(width, height, &error);
    std::shared_ptr<Engine::Texture2D> pixels;
    if (backend) {
        Engine::SceneRenderer renderer;
        renderer.Render(*backend);
        pixels = backend->ReadPixels();
        if (!pixels)
            error = "the frame cannot be read";
    } else {
        // CreateOffscreen has put its reason in error; this only says which step failed.
        error = "offscreen renderer: " + error;
    }
    // Reached with or without a renderer, so no objects of this board remain for the next picture.
    // An exception skips this line, and Run's handler makes up for it.
    Engine::SceneManager::Reset();
    return pixels;
}

std::string M3Shot::HelpText()
{
    // The sizes and exit codes are written out by hand here: a change to the default size,
    // MAX_SIDE or M3Host's codes needs the same change in this text.
    return R"(m3 shot - the picture of a round's end

Usage:
  m3 shot LEVEL.json --out FILE.png [--size WxH] [--framed]
          [--seed N] [--replay TEXT | --replay-file FILE] [--debug] [--verbose]
      Plays the level as "m3 run" does (the same options) and draws the final
      board offscreen to FILE.png: cells, tiles by kind and colour, layers
      with their levels.
      --size WxH   the picture's size, each side 16 to 8192 (default 1280x720)
      --framed     the board as the level screen's cameras show it, at the
                   scene's cell size, over the default background
  m3 shot --help
      Prints this text.

Exit codes are m3's: 0 success, 1 engine fault, 2 the level does not load,
3 the replay does not decode, 64 the command line is wrong.
)";
}

int M3Shot::Run(const std::vector<std::string>& args, std::ostream& err)
{
    try {
        // M3Host::Run expects its command word first, so it is put there before any of the user's
        // arguments.
        std::vector<std::string> runArgs{"run"};
        std::string outFile;
        int width = DEFAULT_WIDTH;
        int height = DEFAULT_HEIGHT;
        bool framed = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            // "--out=FILE" is "--out FILE", as m3's own options read.
            const std::size_t equals = arg.find('=');
            // Without an '=', equals is npos and substr returns the whole argument, so both
            // spellings give the same name.
            const std::string name = arg.substr(0, equals);
            // Compares the whole argument, not the name: "--framed=1" is not taken here and goes
            // on to "run".
            if (arg == "--framed") {
                framed = true;
            } else if (name == "--out" || name == "--size") {
                if (equals == std::string::npos && i + 1 >= args.size())
                    throw ShotExit{M3Host::EXIT_USAGE, arg + " needs a value"};
                // The separate form moves i on, so the value is not read again as an option. The
                // next word is taken whatever it looks like: "--out --framed" names a file
                // "--framed".
                const std::string value = equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
                if (name == "--out")
                    outFile = value;
                else
                    ParseSize(value, width, height);
            } else {
                runArgs.push_back(arg);
            }
        }
        // Checked before the round is played, so a missing file name is reported without that
        // work. "--out=" also ends here, with its empty value.
        if (outFile.empty())
            throw ShotExit{M3Host::EXIT_USAGE, "shot needs --out FILE.png"};

        std::ostringstream roundJson;
        // The round's output is caught in a string, since it is input for the drawing, while its
        // messages go straight to err.
        const int played = M3Host::Run(runArgs, roundJson, err);
        // The round's own failure code is passed on as it is, and no picture is written.
        if (played != M3Host::EXIT_OK)
            return played;
        const json round = json::parse(roundJson.str());

        std::string error;
        // Held in a local so that the package stays alive for the whole of DrawBoard, which only
        // borrows it; a null package is fine.
        const auto package = ShippedBoardArt(Engine::DataPaths::ContentPath());
        const auto pixels = DrawBoard(round.at("board"), width, height, error, framed, package.get());
        if (!pixels)
            throw ShotExit{M3Host::EXIT_ENGINE_FAULT, error};
        if (!pixels->SavePng(outFile, &error))
            throw ShotExit{M3Host::EXIT_ENGINE_FAULT, "cannot write \"" + outFile + "\": " + error};
        return M3Host::EXIT_OK;
    } catch (const ShotExit& exit) {
        err << "m3 shot: " << exit.message << '\n';
        return exit.code;
    } catch (const std::exception& error) {
        // The exception may have left DrawBoard with a half-built scene, before its closing reset.
        Engine::SceneManager::Reset();
        err << "m3 shot: engine fault: " << error.what() << '\n';
        return M3Host::EXIT_ENGINE_FAULT;
    }
}

} // namespace Norvellan::Match3
