#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Assets;
class Texture2D;
}

namespace Norvellan::Match3 {

// The picture of a round's end: plays the level as "m3 run" does, then draws
// the final board offscreen (cells, tiles by kind and colour, layers with
// their levels) and writes it as a PNG. Cells, plain tiles and boosters show
// the shipped m3 package's art where the content folder has it. Exit codes are m3's.
class M3Shot {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MAX_SIDE = 8192;

    // args: LEVEL.json [--seed N] [--replay TEXT | --replay-file F] --out FILE.png [--size WxH] [--framed];
    // the rest goes to "m3 run" as it stands. Messages go to err.
    static int Run(const std::vector<std::string>& args, std::ostream& err);
    static std::string HelpText();

    // The picture of a board as "m3 run" prints it; null, with the reason
    // in error, when there is no renderer. Framed, it is what the level
    // screen's cameras show: the board at the scene's cell size as the board
    // camera frames it, over the default background. package: the art to
    // draw with where it has a picture (placeholders without).
    static std::shared_ptr<Engine::Texture2D> DrawBoard(const nlohmann::json& board, int width, int height,
                                                        std::string& error, bool framed = false,
                                                        Engine::Assets* package = nullptr);

    // The shipped m3 package of the content folder, mounted; null when it ships none.
    static std::unique_ptr<Engine::Assets> ShippedBoardArt(const std::filesystem::path& contentFolder);

    // The effect colour of a tile colour id (1 red .. 6 purple), as 8-bit RGB;
    // grey for any other id.
    static void TileColor(int colorId, unsigned char rgb[3]);
};

} // namespace Norvellan::Match3
