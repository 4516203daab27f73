/*
 * Reads the command line and runs either the whole game, through GameBoot, or one level in a
 * GameWindow. For a level, Play first checks the file and reads the replay and script, then sets
 * up the host and the frame's listeners, runs the frames and turns how they ended into an exit
 * code. The order of the listeners matters: scripted input, then the round, then the window's own
 * work and the test for the end. Errors travel up as exceptions to main, which gives each kind its
 * message and code. Standard output is kept for results, and the log goes to standard error.
 */
#include "AppHost.h"
#include "GameBoot.h"
#include "GameWindow.h"

#include "App/App.h"
#include "App/HeadlessBackend.h"
#include "App/IAppListener.h"
#include "CommandLine/CommandLine.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Server/AuthData.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Game/Debugging/StateSetters.h"
#include "Input/Input.h"
#include "Input/SdlAppBackend.h"
#include "Physics/PhysicsDriver.h"
#include "Platform/Screen.h"
#include "Render/Texture2D.h"
#include "Scene/SceneDriver.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Norvellan::Match3::M3Host;
using Norvellan::Quillmere::GameWindow;

// The step handed to the host: at this length the 60 default headless frames make one second of
// game time.
constexpr float HEADLESS_DELTA = 1.0f / 60.0f;
// A scripted round that has not come to rest after this many frames (an
// hour of play at 60 a second) is a fault, not a hang.
constexpr int MAX_SCRIPT_FRAMES = 60 * 60 * 60;
// Frames shown headless when neither a script nor --frames says.
constexpr int DEFAULT_HEADLESS_FRAMES = 60;

// What ParseOptions fills in. Its window part goes to GameWindow on a level file; Boot copies what
// the whole game needs into GameBoot's own options.
struct Options {
    GameWindow::Options window;
    // No level file: the game from its start.
    bool boot = false;
    std::string shotDir = ".";
    std::string host;
    std::string keyFile;
    std::string caFile;
    // The tester's advert network (with --debug, from the start only).
    bool testAds = false;
    bool headless = false;
    // An empty name means that the option was not given, here and for the replay and shot files:
    // ParseOptions refuses an empty value on the command line.
    std::string scriptFile;
    std::string replayFile;
    // Empty without --frames, and FrameLoop then chooses the end by itself; a plain number could
    // not tell the two apart.
    std::optional<int> frames;
    // Given: the game from its start draws its choices from this seed.
    std::optional<int> bootSeed;
    std::string shotFile;
    bool verbose = false;
    bool testStore = false;
    int width = GameWindow::WIDTH;
    int height = GameWindow::HEIGHT;
};

// The same sides "m3 shot --size" takes.
constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;

// Printed by main ahead of the list of state names, with the keys' text after that list, which is
// why the help is in two pieces. Its numbers (16 to 8192, 1280x720, 60 frames) are written out, so
// a changed constant needs a change here too.
constexpr const char* HELP_TEXT = R"(quillmere - the game, or its window on one level

Usage:
  quillmere [--headless] [--size WxH] [--script FILE] [--shot-dir DIR] [--frames K] [--shot FILE.png]
            [--host HOST:PORT --key-file FILE [--ca-file FILE]] [--seed N] [--debug [--test-ads] [--test-store]]
            [--verbose]
      The game from its start: the welcome screen while the game loads
      (Play on a first start), then the first location, whose Play starts
      the player's next level. Each round that ends prints its JSON line,
      as "m3 run" prints it. --seed N: the game's random choices (the
      levels' seeds among them) repeat from run to run. The player's save
      lies in QM_DATA_DIR (default $XDG_DATA_HOME/quillmere when that is an
      absolute path, else ~/.local/share/quillmere). Offline with the
      shipped library unless --host names a game server.
      --host HOST:PORT  the game server (kept as the "DEBUG_HOST" preference)
      --key-file FILE   its signing key, a file of mode 0600
      --ca-file FILE    a CA bundle to trust, e.g. qm-test-server's
      --shot-dir DIR    where the script's "shot" lines write (default: here)
      --debug           T opens the tester's scene (from a scene being played);
                        the tester's advert switch, the save's time shift
                        and a script's "set" lines act only with it
      --test-ads        (with --debug) an advert network of the tester's: every
                        advert is ready and stays on screen until an "ad" line
                        ends it
      --test-store      (with --debug) a store that sells every bank item and
                        holds each purchase open until a "store" line answers it
  quillmere LEVEL.json [--seed N] [--headless] [--size WxH] [--script FILE | --replay-file FILE]
            [--frames K] [--shot FILE.png] [--debug] [--verbose]
      A 1280x720 window on the level (seed 1 by default).
      Drag a tile towards a neighbour, or tap a tile and then the neighbour,
      to swap them; tap a booster twice to set it off; Escape asks whether
      to quit the level. The window can be resized; F11 switches full screen.
      The board keeps to the window's 16:9 rectangle, with bars beside it.
      --seed N        the round's random seed, which the views' effects draw
                      from too: a run draws the same frames (default 1)
      --replay-file FILE
                      play the replay in FILE back (its own seed; the board
                      takes no touch meanwhile), then print the round's JSON
                      line as "m3 run --replay-file" does
      --debug         the developer's keys, below
  Both:
      --headless      draw offscreen, with no window (also without a display)
      --size WxH      the window's (or the offscreen screen's) size, each side
                      16 to 8192 (default 1280x720); a window larger than
                      the screen shrinks to fit it, keeping its shape
      --script FILE   play the script's lines, below, in order; on a level,
                      then print the round's JSON line as "m3 run" does; from
                      the start, then quit as a device ends the game (a
                      pause, then the quit)
      --frames K      stop after K frames (headless without a script: 60)
      --shot FILE     write the last frame as a PNG
      --verbose       also print the log's information lines (the application
                      states, the start-up items' "... start" lines, asset and
                      level loading step by step)
  quillmere --help
      Prints this text.

Script lines ("#" starts a comment):
  On a level:
    swap r c r c        drag the tile at row r, column c into its neighbour
                        (when the board rests and the player may act)
    tap r c             tap the tile
    down|move|up SECONDS X Y
                        a pointer event at screen pixel X Y once SECONDS of
                        game time have passed since the level started (on a
                        level file only)
    down|move|up r c    a pointer event at the centre of the cell at row r,
                        column c, in its turn (on a level file once the
                        board has first come to rest; from the start while
                        a level is played): a press, a move into the
                        neighbour's cell and the release make a swap
    key SECONDS NAME    a key press and release at SECONDS (SDL's key name:
                        "Escape")
    prolong no|yes ID...
                        the out-of-turns window's answer (a script declines
                        the window when its next line is no answer)
    boost hammer|maul r c
    boost glove r c r c an in-level boost chosen on the boost panel and used
                        on those cells (the glove: from the first to the
                        second)
    bot                 play the round to its end with the moves "m3 bot"
                        picks (its seed: --seed), declining more turns
  From the start:
    wait S              let S seconds of game time pass
    click NAME          click the topmost active UI object of that name, as
                        soon as there is one (10 s of game time at most)
    key NAME            a key press and release now ("key escape")
    reload              restart the game (the library stays)
    shot FILE.png       write the frame as a PNG below --shot-dir
    expect state TYPE   the application state is TYPE ("starting",
                        "scenePlaying", ...) within 10 s of game time
    ad watched|skipped|failed
                        end the advert on screen (--test-ads) that way, as
                        soon as one shows (10 s of game time at most)
    set NAME VALUE      (with --debug) give the player's state NAME the
                        value, once the player is set up (10 s of game time
                        at most); the names are below
  On the location (each waits up to 10 s of game time for it):
    drag DX DY          one finger from the screen's centre, moved by DX DY
                        pixels (x right, y down) over 10 frames, then lifted
    pinch RATIO         two fingers 200 pixels apart about the centre, their
                        spread moved to RATIO times that over 10 frames
                        (above 1 zooms in), then lifted
    touch PATH          press and release the decor at scene path PATH
                        ("Rooms/Lobby/Decor/Decor_1") through the main
                        camera's raycaster, at its collider's centre
    press PATH SECONDS  the same, held SECONDS of game time
    expect decor PATH VARIANT
                        the decor at PATH shows VARIANT ("State_2",
                        "Var_1"), else exit 5 with what it shows
  With --debug --test-store:
    store ok|pending|error|cancel
                        the store's answer to the purchase it holds open (a
                        success, a payment held back, a failure, the player's
                        cancel), as soon as one is open (10 s of game time at
                        most)
)";
constexpr const char* HELP_KEYS_TEXT = R"(
Developer's keys (--debug):
  R               restart the level with the same seed
  Ctrl+R          restart the level with a random seed
  Space           slow motion (x0.2), again for normal speed
  Shift+Space     fast motion (x4), again for normal speed
  Shift+P         log the replay's details and code (shown with --verbose)
  T               spend a turn without a move
  H               hit the cell under the pointer
  Shift+1 .. 6    put a simple tile of that colour under the pointer
  Alt+1 .. 5      put a booster under the pointer: 1 horizontal line,
                  2 vertical line, 3 jet, 4 bomb, 5 colour bomb

Exit codes are m3's: 0 success, 1 engine fault, 2 the level does not load,
3 the replay does not decode, 64 the command line is wrong; and 5: a script
line waited in vain, an "expect" was not met or the game quit before the
script's end (the line says which); 6: the game from its start is already
running with the same data folder (a second copy does not start).
)";

// Binds the options to variables, parses, and then checks the combinations the parser does not
// know about. The option pointers belong to the parser, so they are good only inside this
// function; their counts tell a given option from one left at its default. A refused combination
// throws UsageError, before anything has been opened.
Options ParseOptions(const std::vector<std::string>& args)
{
    Options options;
    // The parser writes a plain int; it moves into the optional further down, and only if --frames
    // was given.
    int frames = 0;
    const auto parser = Engine::CommandLine::CreateParser("quillmere");
    const CLI::Option* levelOption
        = parser->add_option("level", options.window.levelFile, "level file (none: the game from its start)");
    const CLI::Option* seedOption = Engine::CommandLine::AddWholeNumber(*parser, "--seed", options.window.seed, 0);
    parser->add_flag("--headless", options.headless, "render offscreen, with no window");
    const CLI::Option* scriptOption = parser->add_option(
        "--script", options.scriptFile, "\"swap r c r c\", \"tap r c\", \"down|move|up SECONDS X Y\", \"key SECONDS NAME\", \"prolong no|yes ID...\" and \"boost hammer|maul r c\" or \"boost glove r c r c\" and \"bot\" lines to play");
    const CLI::Option* replayOption
        = parser->add_option("--replay-file", options.replayFile, "a replay to play back");
    const CLI::Option* framesOption = Engine::CommandLine::AddWholeNumber(*parser, "--frames", frames, 1);
    std::string size;
    const CLI::Option* sizeOption = parser->add_option("--size", size, "the screen's size, WIDTHxHEIGHT");
    const CLI::Option* shotOption = parser->add_option("--shot", options.shotFile, "PNG of the last frame");
    parser->add_flag("--debug", options.window.debug, "the developer's keyboard aid");
    const CLI::Option* testAdsOption
        = parser->add_flag("--test-ads", options.testAds, "the tester's advert network (with --debug)");
    parser->add_flag("--verbose", options.verbose, "the log's information lines too");
    parser->add_flag("--test-store", options.testStore, "with --debug: a scripted store that \"store\" lines answer");
    const CLI::Option* shotDirOption
        = parser->add_option("--shot-dir", options.shotDir, "where the script's shot lines write");
    const CLI::Option* hostOption = parser->add_option("--host", options.host, "the game server HOST:PORT");
    const CLI::Option* keyOption = parser->add_option("--key-file", options.keyFile, "the server's signing key file");
    const CLI::Option* caOption = parser->add_option("--ca-file", options.caFile, "a CA bundle to trust");
    // The bound variables and the counts hold the user's values only from here on, so each check
    // has to come after this call.
    Engine::CommandLine::Parse(*parser, args);
    // An empty value would read as the option left out.
    for (const CLI::Option* option :
         {scriptOption, replayOption, shotOption, shotDirOption, hostOption, keyOption, caOption})
        if (option->count() > 0 && option->as<std::string>().empty())
            throw Engine::CommandLine::UsageError(option->get_name() + " needs a value");
    // The server client takes no other host: the run would play offline.
    if (hostOption->count() > 0 && !Norvellan::Core::AuthData::IsPlainHost(options.host))
        throw Engine::CommandLine::UsageError("--host takes HOST or HOST:PORT (letters, digits, '-' and '.', a port"
                                              " up to 65535), not \""
                                              + options.host + "\"");
    // The level file alone decides the mode: "quillmere --seed 3" starts the game, "quillmere
    // a.json --seed 3" plays that level.
    options.boot = levelOption->count() == 0;
    if (!options.boot && (hostOption->count() > 0 || keyOption->count() > 0 || caOption->count() > 0))
        throw Engine::CommandLine::UsageError("--host, --key-file and --ca-file are for the game from its start, not a level file");
    // On a level file no script line writes below it.
    if (!options.boot && shotDirOption->count() > 0)
        throw Engine::CommandLine::UsageError(
            "--shot-dir is for the game from its start (its script's \"shot\" lines), not a level file;"
            " --shot FILE.png writes the last frame");
    // Both conditions count: --test-ads without --debug is refused, and so is --debug --test-ads
    // beside a level file.
    if (testAdsOption->count() > 0 && (!options.window.debug || !options.boot))
        throw Engine::CommandLine::UsageError("--test-ads needs --debug and is for the game from its start");
    if (options.testStore && (!options.window.debug || !options.boot))
        throw Engine::CommandLine::UsageError("--test-store goes with --debug, for the game from its start");
    if (options.boot && replayOption->count() > 0)
        throw Engine::CommandLine::UsageError("--replay-file plays on a level file");
    // The player's input waits while a replay plays, so a script's gestures would have no turn
    // beside it.
    if (scriptOption->count() > 0 && replayOption->count() > 0)
        throw Engine::CommandLine::UsageError("give --script or --replay-file, not both");
    if (framesOption->count() > 0)
        options.frames = frames;
    // Without --seed a level still gets the default seed 1 from window.seed, while bootSeed stays
    // empty and the game from its start is given no seed.
    if (seedOption->count() > 0)
        options.bootSeed = options.window.seed;
    if (sizeOption->count() > 0) {
        // For "800x600" the x is at 3, so "800" and "600" are read as numbers. A text without an x
        // leaves both sides empty, and a side under 16, as in "10x600", is empty as well.
        const auto x = size.find('x');
        const auto w = x == std::string::npos ? std::nullopt : Engine::CommandLine::ParseWholeNumber(size.substr(0, x), MIN_SIDE);
        const auto h = x == std::string::npos ? std::nullopt : Engine::CommandLine::ParseWholeNumber(size.substr(x + 1), MIN_SIDE);
        // The empty sides are ruled out first, as the comparisons read the values. The upper limit
        // is tested here because the number parser is given only the lower one.
        if (!w || !h || *w > MAX_SIDE || *h > MAX_SIDE)
            throw Engine::CommandLine::UsageError("--size takes WIDTHxHEIGHT, each 16 to 8192, not \"" + size + "\"");
        // Set together, after both sides have passed, so a refused size changes neither.
        options.width = *w;
        options.height = *h;
    }
    return options;
}

// The frame's input, first of all the frame's work: a new frame of the
// headless input, then the window's scripted events, so that the board's
// input view reads them when the round advances in the same frame.
class InputFeed final : public Engine::IAppListener {
public:
    // A null ownInput is allowed: the feed then starts no input frame and passes on only the
    // window's script. The app and the input have to outlive the feed.
    InputFeed(Engine::App& app, Engine::Input* ownInput) : _app(app), _ownInput(ownInput) {}
    // Until a window is set, a frame only begins the input. Play sets it once the level has
    // started, as the script's steps need a scene to act on.
    void SetWindow(GameWindow* window) { _window = window; }
    void OnUpdate() override
    {
        if (_ownInput)
            _ownInput->BeginFrame();
        if (_window)
            _window->FeedInput(_app.DeltaTime());
    }

private:
    Engine::App& _app;
    Engine::Input* _ownInput;
    GameWindow* _window = nullptr;
};

// Runs the window's frames until the script or replay has played and the
// board rests, the frame count is reached, or the player closes the window.
class FrameLoop final : public Engine::IAppListener {
public:
    // Keeps references to all but the flag, so the app, the window and the options have to live
    // until the loop is taken off the app.
    FrameLoop(Engine::App& app, GameWindow& window, bool headless, const Options& options)
        : _app(app), _window(window), _headless(headless), _options(options)
    {
    }
    // The first branch that holds ends the run, so their order is a ranking: a player who left
    // comes first, the frame limit for faults last. With --frames 300 and a script that is done
    // after 100 frames, the second branch is barred and the run goes on to frame 300, unless the
    // player leaves or a line turns out to be in vain.
    void OnUpdate() override
    {
        _window.Update(_app.DeltaTime());
        // Counted after the window's update, so --frames 1 ends after one whole frame.
        ++_frames;
        // A replay counts as scripted too. It has no script lines, so ScriptDone holds from the
        // start and Settled alone decides when it ends.
        const bool scripted = !_options.scriptFile.empty() || !_options.replayFile.empty();
        if (_window.Left())
            _app.Quit();
        else if (scripted && _window.ScriptDone() && _window.Settled() && !_options.frames)
            _app.Quit();
        else if (_options.frames && _frames >= *_options.frames)
            _app.Quit();
        else if (!scripted && !_options.frames && _headless && _frames >= DEFAULT_HEADLESS_FRAMES)
            _app.Quit();
        else if (scripted && (_lineInVain = _window.ScriptLineInVain()) != 0)
            _app.Quit();
        else if (scripted && _frames >= MAX_SCRIPT_FRAMES) {
            // Tells this end from the others once Run has returned, since all of them quit the app
            // in the same way.
            _timedOut = true;
            _app.Quit();
        }
    }
    bool TimedOut() const { return _timedOut; }
    // The script line that could never play, or 0.
    int LineInVain() const { return _lineInVain; }

private:
    Engine::App& _app;
    GameWindow& _window;
    bool _headless;
    // Refers to Play's own copy of the options, which outlives the loop.
    const Options& _options;
    int _frames = 0;
    bool _timedOut = false;
    // Written by the assignment inside OnUpdate's condition, so it stays 0 when an earlier branch
    // ends the run.
    int _lineInVain = 0;
};

// The log on standard error as a person reads it: plain text (ANSI colour
// on a terminal), information lines only when verbose. While the level
// starts, lines are held back: a start that fails is told in one line of its
// own, which says what they would; one that succeeds shows them.
class TerminalLog {
public:
    // Subscribes to the log's messages for the object's lifetime. Colour is decided once, from
    // standard error, since that is where the lines go.
    explicit TerminalLog(bool verbose) : _verbose(verbose), _ansi(Engine::Log::IsTerminal(stderr))
    {
        // Write prints the lines from now on; with the log's own echo left on, a line could show
        // twice.
        Engine::Log::SetEcho(false);
        // The handler captures this, which is why the destructor removes it and copying is
        // deleted: a copy would hold the same handle and remove it a second time.
        _handle = Engine::Log::MessageReceived().Add(
            [this](const std::string& message, const std::string&, Engine::LogType type) { Write(type, message); });
    }
    ~TerminalLog() { Engine::Log::MessageReceived().Remove(_handle); }
    TerminalLog(const TerminalLog&) = delete;
    TerminalLog& operator=(const TerminalLog&) = delete;

    // Held even when verbose for a step whose lines are dropped.
    void Hold(bool evenVerbose = false) { _holding = evenVerbose || !_verbose; }
    // Ends the hold and empties the store in both cases; show decides whether the held lines are
    // printed first, in the order they came. With nothing held it just lets later lines through.
    void Release(bool show)
    {
        _holding = false;
        if (show)
            for (const std::string& line : _held)
                std::cerr << line << '\n';
        _held.clear();
    }

private:
    void Write(Engine::LogType type, const std::string& message)
    {
        // Dropped before the hold is looked at, so Release(true) does not bring back information
        // lines the user did not ask for.
        if (type == Engine::LogType::Log && !_verbose)
            return;
        // Formatted on arrival, so a held line needs only its text to be stored.
        std::string line = Engine::Log::TerminalLine(type, message, _ansi);
        if (_holding)
            _held.push_back(std::move(line));
        else
            std::cerr << line << '\n';
    }

    bool _verbose;
    bool _ansi;
    // While true, Write stores lines instead of printing them. Hold sets it and Release clears it,
    // so the two have to be paired on each path.
    bool _holding = false;
    std::vector<std::string> _held;
    Engine::EventHandle _handle = 0;
};

// The level as the round host reads and loads it, before the window does: a
// level that does not load is told in one line naming the file, the block
// and the cell. Its log is dropped: the window's own start says it again.
void CheckLevel(const std::string& levelFile, int seed, TerminalLog& log)
{
    using Norvellan::Match3::M3HostKit;
    // Held even with --verbose, because these lines are to be dropped, not shown late.
    log.Hold(true);
    // A trial load: the level and its round are thrown away at the end of the block, and what
    // counts is whether anything throws. Each way out releases the log, or it would go on holding
    // the lines that follow.
    try {
        // Declared before the round, which is loaded from it, so the round is destroyed first.
        const std::unique_ptr<Norvellan::Match3::Level> level
            = M3HostKit::ImportLevel(M3HostKit::ReadLevelFile(levelFile), levelFile);
        level->LoadRandomSeed(seed);
        level->Replay().LoadForRecord();
        Norvellan::Match3::LevelRound round(Norvellan::Match3Core::BaseM3::Get().CreateMechApi());
        M3HostKit::LoadRound(round, *level);
    } catch (const M3HostKit::RoundNotLoaded& refused) {
        log.Release(false);
        // The refusal is thrown on with the file's name added; other exceptions pass through
        // unchanged below.
        throw refused.InFile(levelFile);
    } catch (...) {
        log.Release(false);
        throw;
    }
    log.Release(false);
}

// The replay of --replay-file, as "m3 run --replay-file" reads it.
std::shared_ptr<const Norvellan::Match3Core::BaseReplay> ReadReplay(const std::string& replayFile)
{
    using Norvellan::Match3::M3HostKit;
    using Norvellan::Match3Core::BaseReplayDecoder;
    const std::optional<std::string> text = M3HostKit::ReadFile(replayFile);
    // An unreadable file ends with the same exit code as one that does not decode, so a caller
    // sees a single code for a bad replay.
    if (!text)
        throw M3HostKit::Exit(M3Host::EXIT_REPLAY_NOT_DECODED, "replay file cannot be read: " + replayFile);
    std::unique_ptr<Norvellan::Match3Core::BaseReplay> replay;
    BaseReplayDecoder::DecodeErrorType errorType = BaseReplayDecoder::DecodeErrorType::None;
    // On success the decoder has filled in replay; on failure errorType says why, and both its
    // name and its description go into the message.
    if (!Norvellan::Match3Core::BaseM3::Get().ReplayDecoder().TryCreateReplayFromString(*text, replay, errorType))
        throw M3HostKit::Exit(M3Host::EXIT_REPLAY_NOT_DECODED,
                              "replay does not decode: " + std::string(BaseReplayDecoder::ErrorTypeName(errorType))
                                  + " (" + BaseReplayDecoder::ErrorToDebugString(errorType) + ")");
    // The unique pointer turns into a shared one to const here: the window's options are copied,
    // and the copies share one replay that none of them can change.
    return replay;
}

// The script's lines, the same parser for both modes; a line that plays
// only in the other mode is a usage error.
std::vector<GameWindow::ScriptStep> ReadScript(const Options& options)
{
    // Returned empty when no --script was given. Callers that must tell this from a script without
    // steps look at the file's name instead.
    std::vector<GameWindow::ScriptStep> script;
    if (options.scriptFile.empty())
        return script;
    // A folder opens as a stream and reads as an empty script.
    const std::optional<std::string> text = Norvellan::Match3::M3HostKit::ReadFile(options.scriptFile);
    if (!text)
        throw Engine::CommandLine::UsageError("script file cannot be read: " + options.scriptFile);
    std::istringstream lines(*text);
    // A line that does not parse throws std::invalid_argument, which main reports as a usage
    // error.
    script = GameWindow::ParseScript(lines);
    // Checked line by line before a window or the game exists, so a script with a misplaced line
    // at its end is refused before its first line plays.
    for (const GameWindow::ScriptStep& step : script) {
        // "wait 2" is refused on a level file, while "swap 0 0 0 1" passes this test and the one
        // for the other mode, as it plays in both.
        if (!options.boot && step.BootOnly())
            throw Engine::CommandLine::UsageError("script line " + std::to_string(step.line)
                                                  + " plays in the game from its start, not on a level file");
        // The state names write the save that syncs to the server: a
        // tester's switch, as the advert and clock ones are.
        if (step.kind == GameWindow::ScriptStep::EKind::Set && !options.window.debug)
            throw Engine::CommandLine::UsageError("script line " + std::to_string(step.line)
                                                  + ": \"set\" lines act only with --debug");
        // Asking for testAds is enough: ParseOptions lets it through only together with --debug.
        if (step.kind == GameWindow::ScriptStep::EKind::Ad && !options.testAds)
            throw Engine::CommandLine::UsageError("script line " + std::to_string(step.line)
                                                  + ": \"ad\" lines end the adverts of --test-ads");
        // The reverse case, with a hint that fits the kind of line: a pointer line, a timed key
        // line, or else one of the two that answer a window or choose a boost.
        if (options.boot && step.LevelFileOnly())
            throw Engine::CommandLine::UsageError(
                "script line " + std::to_string(step.line) + " plays on a level file"
                + (step.kind == GameWindow::ScriptStep::EKind::Pointer
                       ? "; from the start a pointer line names a cell (\"down r c\")"
                   : step.kind == GameWindow::ScriptStep::EKind::Key
                       ? "; from the start a key line plays in its turn (\"key NAME\")"
                       : "; from the start \"click\" lines answer the game's windows and boost panel"));
    }
    return script;
}

// Carries the command line's options over to GameBoot and returns its exit code. A bad script
// throws before the game is run.
int Boot(const Options& options)
{
    Norvellan::Quillmere::GameBoot::Options boot;
    boot.headless = options.headless;
    boot.width = options.width;
    boot.height = options.height;
    boot.script = ReadScript(options);
    // Taken from the file's name, not from the steps, so a script of nothing but comments still
    // counts as a scripted run.
    boot.scripted = !options.scriptFile.empty();
    boot.shotDir = options.shotDir;
    // Made absolute against the folder the program was started in, so the path means the same
    // wherever it is used later.
    if (!options.shotFile.empty())
        boot.shotFile = std::filesystem::absolute(options.shotFile).string();
    // Here 0 says that --frames was not given.
    boot.frames = options.frames.value_or(0);
    boot.host = options.host;
    // From here, not below the data folder as the configuration's relative key paths are.
    if (!options.keyFile.empty())
        boot.keyFile = std::filesystem::absolute(options.keyFile).string();
    boot.caFile = options.caFile;
    boot.debug = options.window.debug;
    boot.testAds = options.testAds;
    boot.testStore = options.testStore;
    boot.seed = options.bootSeed;
    return Norvellan::Quillmere::GameBoot::Run(boot);
}

// Plays one level and returns the exit code. The options come by value, as the replay is added to
// them and the frame loop refers to them while it runs. All that can be refused about the input
// files is checked before the host is made, so a bad file opens no window. The objects below are
// destroyed in reverse order, so the host outlives everything that uses its app and input.
int Play(Options options, TerminalLog& log)
{
    CheckLevel(options.window.levelFile, options.window.seed, log);
    if (!options.replayFile.empty())
        options.window.replay = ReadReplay(options.replayFile);
    std::vector<GameWindow::ScriptStep> script = ReadScript(options);
    // The views' effects (idle phases, shakes) draw from the seed too, so a
    // level, seed and script give the same frames on every run.
    Engine::Random::InitState(static_cast<std::uint32_t>(options.window.seed));
    Norvellan::Quillmere::AppHost host(options.headless, options.width, options.height, HEADLESS_DELTA);
    Engine::App& app = host.App();
    Engine::Input& input = host.Input();
    // Null in a headless run, which is how the rest of this function tells the two cases apart.
    Engine::SdlAppBackend* windowBackend = host.Window();
    std::string error;
    // Scripted input goes in before the round advances.
    InputFeed feed(app, host.OwnInput());
    // Added ahead of the other listeners, so an event fed here is read by the board in the same
    // frame and not one later.
    app.AddListener(feed);
    // The frame driver advances the round, before the window's own frame work.
    Norvellan::Core::Juggler juggler(app);
    Norvellan::Core::Juggler::Execute();
    // The animators of the views (tile states, hint highlights) step with the frame.
    const Engine::SceneDriver sceneDriver(app);
    // Trigger contacts after the frame's moves.
    const Engine::PhysicsDriver physicsDriver(app);
    GameWindow game(options.window, input);
    // A headless run has no window renderer to give the overlay to; its picture comes from
    // Snapshot.
    if (windowBackend)
        windowBackend->Scenes().AddOverlay(game.Overlay());
    // Takes effect only without --verbose; with it the lines go out as they come, even if the
    // start then fails.
    log.Hold();
    try {
        game.Start();
    } catch (const std::runtime_error& fault) {
        log.Release(false);
        std::cerr << "quillmere: level does not load: " << fault.what() << '\n';
        // Start reports a level that does not load as a runtime_error. Other kinds of exception
        // are not caught here and go on to main.
        return M3Host::EXIT_LEVEL_NOT_LOADED;
    }
    // A start that succeeded may still have logged warnings; they are shown now.
    log.Release(true);
    // Asks for the file's name because SetScript also marks the round as scripted, which makes it
    // decline an unanswered offer of more turns even when the script has no steps.
    if (!options.scriptFile.empty())
        game.SetScript(std::move(script));
    // Has to come before Run: without it the feed would pass no script step to the window.
    feed.SetWindow(&game);
    FrameLoop loop(app, game, windowBackend == nullptr, options);
    // Added last, so the window's update sees the round as this frame's step left it.
    app.AddListener(loop);
    app.Run();
    // Both listeners are locals that are gone before the app is, so they are taken off it while
    // they still exist.
    app.RemoveListener(loop);
    app.RemoveListener(feed);
    // A line the round at rest never takes (a move after the end, a press
    // on the board a chosen boost refused) is the script's fault, not the engine's.
    int lineInVain = loop.LineInVain();
    if (!lineInVain && loop.TimedOut() && !game.ScriptDone() && game.Settled())
        lineInVain = game.PendingScriptLine();
    // Tested before the time-out on its own, since a line blamed just above comes with that flag
    // set as well.
    if (lineInVain != 0) {
        std::cerr << "quillmere: script line " << lineInVain << " waited in vain: the round "
                  << (loop.TimedOut() ? "rests and does not take it" : "is over") << '\n';
        return Norvellan::Quillmere::GameBoot::EXIT_SCRIPT_FAILED;
    }
    if (loop.TimedOut()) {
        std::cerr << "quillmere: engine fault: the round did not come to rest\n";
        return M3Host::EXIT_ENGINE_FAULT;
    }
    // A round the player plays by hand, or a plain headless one, prints no line.
    if (!options.scriptFile.empty() || !options.replayFile.empty())
        std::cout << game.RoundJsonLine() << '\n';
    // Comes after the JSON line, so a picture that cannot be written changes the exit code but
    // does not cost the caller the result.
    if (!options.shotFile.empty()) {
        const auto pixels = game.Snapshot(error);
        // Both steps leave their reason in the same string, and the second runs only if the first
        // gave a picture.
        if (!pixels || !pixels->SavePng(options.shotFile, &error)) {
            std::cerr << "quillmere: cannot write \"" << options.shotFile << "\": " << error << '\n';
            return M3Host::EXIT_ENGINE_FAULT;
        }
    }
    return M3Host::EXIT_OK;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before the options are parsed, so a mistake elsewhere on the line does not keep
    // the help from showing.
    if (Engine::CommandLine::AsksForHelp(args)) {
        std::cout << HELP_TEXT << "\nStates a \"set\" line names:\n" << Norvellan::Game::StateSetters::Help()
                  << HELP_KEYS_TEXT;
        return M3Host::EXIT_OK;
    }
    // Until the options say otherwise, nothing but standard error tells a fault.
    // A scripted run is watched by its caller, not a player: it must never
    // wait on a box.
    bool headless = true;
    try {
        const Options options = ParseOptions(args);
        // This changes only how a fault is told. A script without --headless still plays in a real
        // window, as options.headless stays as it was given.
        headless = options.headless || !options.scriptFile.empty();
        // Standard output carries only the round's JSON line: the log goes to
        // standard error.
        TerminalLog log(options.verbose);
        int code = M3Host::EXIT_OK;
        if (options.boot) {
            code = Boot(options);
        } else {
            // Not named again, but kept for its lifetime, which covers all of Play and with it the
            // uses of BaseM3::Get() in CheckLevel and ReadReplay.
            const Norvellan::Match3::M3 engine;
            code = Play(options, log);
        }
        return Engine::CommandLine::OutputWritten(code, std::cout, std::cerr, "quillmere");
    } catch (const Norvellan::Match3::M3HostKit::Exit& exit) {
        // These errors bring their own exit code, such as 3 for a replay that does not decode.
        std::cerr << "quillmere: " << exit.what() << '\n';
        return exit.Code();
    } catch (const Engine::CommandLine::UsageError& usage) {
        std::cerr << "quillmere: " << usage.what() << "\nRun \"quillmere --help\" for the options.\n";
        return M3Host::EXIT_USAGE;
    } catch (const std::invalid_argument& bad) {
        // Where a bad script line arrives. The handler has to stand before the one for
        // std::exception, which would catch it as well and turn 64 into 1.
        std::cerr << "quillmere: " << bad.what() << '\n';
        return M3Host::EXIT_USAGE;
    } catch (const std::exception& error) {
        // Whatever is left counts as an engine fault. If the options themselves failed to parse,
        // headless still has its starting value, true.
        Norvellan::Quillmere::AppHost::TellFault(headless, std::string("engine fault: ") + error.what(), std::cerr);
        return M3Host::EXIT_ENGINE_FAULT;
    }
}
