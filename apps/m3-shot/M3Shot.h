#pragma once

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace Norvellan::Match3 {

// The picture of a round's end: plays the level as "m3 run" does, then draws
// the final board offscreen (cells, tiles by kind and colour, layers with
// their levels) and writes it as a PNG. Exit codes are m3's.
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
    // camera frames it, over the default background.
    static std::shared_ptr<Engine::Texture2D> DrawBoard(const nlohmann::json& board, int width, int height,
        std::string& error, bool framed = false);

    // The effect colour of a tile colour id (1 red .. 6 purple), as 8-bit RGB;
    // grey for any other id.
    static void TileColor(int colorId, unsigned char rgb[3]);
};

} // namespace Norvellan::Match3
