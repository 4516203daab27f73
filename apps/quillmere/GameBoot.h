#pragma once

#include "GameWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Quillmere {

// The game from its start: the "App" scene, whose root enters "starting",
// runs the start-up graph behind the welcome screen and goes to the start
// location. A script's lines play in order (what a line waits for is
// awaited in game time), then the game quits as the player's device would
// end it: a pause, then the quit.
class GameBoot {
public:
    // A script line that waited in vain, an expectation not met, a game that
    // quit before the script's end.
    static constexpr int EXIT_SCRIPT_FAILED = 5;
    // Another copy of the game runs on the same data folder.
    static constexpr int EXIT_ALREADY_RUNNING = 6;
    // How long "click" and "expect state" wait, in seconds of game time.
    static constexpr float WAIT_LIMIT = 10.0f;

    struct Options {
        bool headless = false;
        int width = GameWindow::WIDTH;
        int height = GameWindow::HEIGHT;
        std::vector<GameWindow::ScriptStep> script;
        bool scripted = false;
        // Where "shot" lines write; relative file names lie below it.
        std::string shotDir = ".";
        // The last frame's PNG.
        std::string shotFile;
        // Stop after so many frames; 0: the script's end or the window's close.
        int frames = 0;
        // The game server "HOST:PORT" (the "DEBUG_HOST" preference); empty: offline.
        std::string host;
        std::string keyFile;
        std::string caFile;
        // The developer's keys (T opens the tester's scene) and the tester's
        // switches and time shift of the save.
        bool debug = false;
        // The tester's advert network, whose adverts "ad" lines end (with debug only).
        bool testAds = false;
        // With debug: the store is the scripted one that "store" lines answer.
        bool testStore = false;
        // The engine's random choices (a level's seed among them) from this
        // seed, so a run repeats; none: they differ from run to run.
        std::optional<int> seed;
    };
    static constexpr const char* TEST_SCENE_KEY = "T";

    // The exit code; the failure of a script line is told on standard error.
    static int Run(const Options& options);
};

} // namespace Norvellan::Quillmere
