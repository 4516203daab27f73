#pragma once

#include "Engines/Match3Host/M3Bot.h"

namespace Norvellan::Game {
class Match3Scene;
}

namespace Norvellan::Quillmere {

// The script's "bot" line on the running level: plays the round to its end
// with the choices of the round host's bot ("m3 bot"), its pick stream
// seeded from the given seed. It moves only when the board rests and the
// player may act; an offer of more turns is the window's to answer.
class ScriptBot {
public:
    // On the scene's loaded round; both must outlive the bot.
    ScriptBot(Game::Match3Scene& scene, int seed);
    // One frame's turn, before the round advances: a move when the board
    // rests, nothing while it moves. True once the round has ended.
    bool Update();

    // What any scripted gesture waits for: the board's mechs stable, the
    // scene's interactions allowed, the round's and the input view's input on.
    static bool PlayerMayAct(Game::Match3Scene& scene);

private:
    Game::Match3Scene& _scene;
    Match3::M3Bot::RoundPlayer _player;
};

} // namespace Norvellan::Quillmere
