// The game window's frames on one level, headless: the real scene, its views,
// animators, particles and interface, each frame drawn to an offscreen
// target. Frame CPU time at rest and through a bomb and line cascade (median
// and 99th percentile), and heap allocations per frame at rest. Prints the
// rows of the table and, with --json FILE, writes them as one JSON object.
// After the frames at rest and after each cascade the target must hold what
// a fresh renderer draws: a frame the renderer left alone is the frame it
// stands for.
//
//   game_bench [--frames N] [--json FILE] [--rest-only | --frames-only]
//
// --rest-only measures the frames at rest alone, for a profiler: callgrind's
// --toggle-collect=GameBenchRestFrames counts just their work (and
// GameBenchCascadeFrames the cascades'). --frames-only leaves out the ten
// levels played for the memory figures.
//
// The memory's growth compares what the process holds once a level is
// unloaded, the screen has let go of what only that level drew, and the
// allocator has given its free pages back: read at a level's end it
// followed that level's own objects and the heap's free space (which the
// next level reuses), and moved by megabytes run to run.

#include "AppHost.h"
#include "CountingAllocator.h"
#include "GameWindow.h"
#include "WindowFrames.h"

#include "App/App.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Game/Scenes/Match3/M3EngineDebugger.h"
#include "Input/Input.h"
#include "Physics/PhysicsDriver.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Texture2D.h"
#include "Scene/SceneDriver.h"
#include "Storage/DataPaths.h"

#include <nlohmann/json.hpp>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Norvellan::Quillmere::GameWindow;

constexpr float GameBenchDelta = 1.0f / 60.0f;
// Frames a level may take to come to rest before the bench calls it stuck.
constexpr int GameBenchSettleLimit = 60 * 60 * 10;
// A bomb set off with a line on a full board moves for longer than this.
constexpr std::size_t MIN_CASCADE_FRAMES = 20;
// Levels the bot plays one after another for the memory figures.
constexpr std::size_t MEMORY_LEVELS = 10;

// The frame's scripted input before the frame driver advances the round,
// the window's own frame work after it.
using GameBenchFrames = Norvellan::Quillmere::WindowFrames;

// CPU time of the calling thread, in milliseconds.
double GameBenchThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct LevelFigures {
    std::string level;
    std::vector<double> restMs;
    std::vector<double> cascadeMs;
    double allocsPerRestFrame = 0.0;
};

// One level on the offscreen screen, with the frame driver, the scene's
// animators and physics, as the game app runs it.
class GameBenchLevel {
public:
    // Drawn on the screen given (which outlives the level), as the game's
    // one window draws every level; else on one of the level's own.
    explicit GameBenchLevel(const std::string& levelFile, Engine::SdlRenderBackend* screen = nullptr)
        : _host(true, GameWindow::WIDTH, GameWindow::HEIGHT, GameBenchDelta),
          _feed(_host.App(), _host.OwnInput(), true), _juggler(AddFirst(_host.App(), _feed)), _sceneDriver(_host.App()),
          _physicsDriver(_host.App()), _update(_host.App(), nullptr, false)
    {
        Norvellan::Core::Juggler::Execute();
        GameWindow::Options options;
        options.levelFile = levelFile;
        // As the game does: the views' effects draw from the round's seed,
        // so the figures are the same run to run.
        Engine::Random::InitState(static_cast<std::uint32_t>(options.seed));
        _window = std::make_unique<GameWindow>(options, _host.Input());
        _window->Start();
        _feed.SetWindow(_window.get());
        _update.SetWindow(_window.get());
        _host.App().AddListener(_update);
        if (screen) {
            _target = screen;
        } else {
            std::string error;
            _ownTarget = Engine::SdlRenderBackend::CreateOffscreen(GameWindow::WIDTH, GameWindow::HEIGHT, &error);
            if (!_ownTarget)
                throw std::runtime_error("no offscreen target: " + error);
            _target = _ownTarget.get();
        }
        _renderer.AddOverlay(_window->Overlay());
    }
    ~GameBenchLevel()
    {
        _host.App().RemoveListener(_update);
        _host.App().RemoveListener(_feed);
        _window.reset();
        // The game makes one window a process; the bench makes one a level.
        Norvellan::Core::AssetsHelper::ResetForTests();
    }
    GameBenchLevel(const GameBenchLevel&) = delete;
    GameBenchLevel& operator=(const GameBenchLevel&) = delete;

    // One frame: the round, views and interface, then drawing it offscreen.
    // Returns its CPU time in milliseconds.
    double Frame()
    {
        const double start = GameBenchThreadMs();
        _host.App().StepFrame(GameBenchDelta);
        _renderer.Render(*_target);
        return GameBenchThreadMs() - start;
    }

    // Frames until the board rests and the script has played; their times.
    std::vector<double> UntilSettled()
    {
        std::vector<double> times;
        do {
            times.push_back(Frame());
            if (times.size() > GameBenchSettleLimit)
                throw std::runtime_error("the board did not come to rest");
        } while (!_window->Settled() || !_window->ScriptDone());
        return times;
    }

    // A bomb and a horizontal line side by side in the board's middle,
    // swapped: the bomb's blast sets the line off, the board refills.
    std::vector<double> Cascade()
    {
        using namespace Norvellan;
        const Match3Core::GridCell bomb{4, 4};
        const Match3Core::GridCell line{4, 5};
        // One at a time: the round takes an action only while it rests.
        Spawn(bomb, Match3::MechId::BOMB, Match3Core::GridOrient::NONE);
        Spawn(line, Match3::MechId::LINE, Match3Core::GridOrient::HOR);
        return PlayScript("swap 4 4 4 5\n");
    }

    // The script's lines played to the board's rest; the frames' times.
    std::vector<double> PlayScript(const std::string& lines)
    {
        std::istringstream text(lines);
        _window->SetScript(GameWindow::ParseScript(text));
        return UntilSettled();
    }

    bool Over() const { return _window->Left(); }

    // Whether the offscreen target holds what a fresh renderer draws now:
    // a frame the renderer left alone must be the frame it stands for.
    bool HoldsAFreshFrame()
    {
        const auto held = _target->ReadPixels();
        auto backend = Engine::SdlRenderBackend::CreateOffscreen(GameWindow::WIDTH, GameWindow::HEIGHT);
        if (!held || !backend)
            return false;
        Engine::SceneRenderer renderer;
        renderer.AddOverlay(_window->Overlay());
        renderer.Render(*backend);
        const auto fresh = backend->ReadPixels();
        return fresh && fresh->Pixels() == held->Pixels();
    }

    void Spawn(Norvellan::Match3Core::GridCell cell, int mechId, Norvellan::Match3Core::GridOrient orient)
    {
        using namespace Norvellan;
        if (!Game::M3EngineDebugger::TryTriggerInputAction(
                std::make_shared<Match3::DbgSpawnBoostTileAction>(cell, mechId, orient)))
            throw std::runtime_error("the round took no booster");
        UntilSettled();
    }

private:
    static Engine::App& AddFirst(Engine::App& app, GameBenchFrames& feed)
    {
        app.AddListener(feed);
        return app;
    }

    Norvellan::Quillmere::AppHost _host;
    GameBenchFrames _feed;
    Norvellan::Core::Juggler _juggler;
    const Engine::SceneDriver _sceneDriver;
    const Engine::PhysicsDriver _physicsDriver;
    GameBenchFrames _update;
    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<Engine::SdlRenderBackend> _ownTarget;
    Engine::SdlRenderBackend* _target = nullptr;
    Engine::SceneRenderer _renderer;
};

// A figure of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double StatusMb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0.0;
}

// A shipped level, from the content folder the game finds (QM_CONTENT_DIR,
// or the build's own beside the program).
std::string LevelFile(const std::string& name) { return Engine::DataPaths::ContentFile("levels/" + name).string(); }

// The library's first levels in the order a player meets them.
std::vector<std::string> LibraryLevels(std::size_t count)
{
    std::ifstream file(Engine::DataPaths::ContentFile("library/src/Library_en.json"));
    if (!file)
        throw std::runtime_error("cannot read the shipped library");
    const nlohmann::json library = nlohmann::json::parse(file);
    std::vector<std::pair<int, std::string>> levels;
    for (const nlohmann::json& level : library.at("level"))
        levels.emplace_back(level.at("order").get<int>(), level.at("file").get<std::string>());
    std::sort(levels.begin(), levels.end());
    std::vector<std::string> files;
    for (std::size_t i = 0; i < levels.size() && i < count; ++i)
        files.push_back(levels[i].second);
    return files;
}

struct MemoryFigures {
    std::vector<double> rssAfterLevelMb;
    // Resident once the level is gone, the screen has dropped what only it
    // drew, and the heap's free pages are returned.
    std::vector<double> heldAfterLevelMb;
    double peakMb = 0.0;
};

// The library's first levels one after another in the same process, each
// played to its end by the round host's bot on the window's scene.
MemoryFigures PlayLevels(std::size_t count)
{
    MemoryFigures figures;
    // The peak of these levels alone, not of the frames measured before
    // (whose checks draw a second screen of their own).
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto screen = Engine::SdlRenderBackend::CreateOffscreen(GameWindow::WIDTH, GameWindow::HEIGHT);
    if (!screen)
        throw std::runtime_error("no offscreen target");
    for (const std::string& name : LibraryLevels(count)) {
        {
            GameBenchLevel level(LevelFile(name), screen.get());
            level.UntilSettled();
            level.PlayScript("bot\n");
            figures.rssAfterLevelMb.push_back(StatusMb("VmRSS"));
        }
        // As the next scene's frames would, these let the screen give back
        // the copies and uploads only the level drew.
        for (std::uint64_t i = 0; i <= Engine::SdlRenderBackend::UPLOAD_KEEP_FRAMES; ++i) {
            screen->BeginFrame();
            screen->Clear(Engine::Color::Black(), {0, 0, GameWindow::WIDTH, GameWindow::HEIGHT});
            screen->EndFrame();
        }
        // The peak is read after the last level; a trim never lowers it.
        malloc_trim(0);
        figures.heldAfterLevelMb.push_back(StatusMb("VmRSS"));
        std::fprintf(stderr, "game_bench: %s played, %.1f MB resident, %.1f MB held once unloaded\n", name.c_str(),
            figures.rssAfterLevelMb.back(), figures.heldAfterLevelMb.back());
    }
    figures.peakMb = StatusMb("VmHWM");
    return figures;
}

// Kept out of line so a profiler can count these frames alone.
[[gnu::noinline]] void GameBenchRestFrames(GameBenchLevel& level, int frames, LevelFigures& figures)
{
    figures.restMs.reserve(figures.restMs.size() + static_cast<std::size_t>(frames));
    const std::uint64_t before = Norvellan::Bench::ThreadAllocationCount();
    for (int i = 0; i < frames; ++i)
        figures.restMs.push_back(level.Frame());
    figures.allocsPerRestFrame
        = static_cast<double>(Norvellan::Bench::ThreadAllocationCount() - before) / static_cast<double>(frames);
}

[[gnu::noinline]] std::vector<double> GameBenchCascadeFrames(GameBenchLevel& level)
{
    return level.Cascade();
}

LevelFigures Measure(const std::string& name, int frames, bool restOnly)
{
    const std::string file = LevelFile(name);
    LevelFigures figures;
    figures.level = name;
    {
        GameBenchLevel level(file);
        const std::size_t settled = level.UntilSettled().size();
        // A few frames past the first rest, and past the level's opening (its
        // music starts 2 s after the load): one-off work of a board's first
        // still frames (a hint's timer starting) is not the rest's.
        constexpr std::size_t OPENING_FRAMES = 3 * 60;
        const std::size_t still = std::max<std::size_t>(60, settled < OPENING_FRAMES ? OPENING_FRAMES - settled : 0);
        for (std::size_t i = 0; i < still; ++i)
            level.Frame();
        GameBenchRestFrames(level, frames, figures);
        if (!level.HoldsAFreshFrame())
            throw std::runtime_error("the frame held at rest differs from a fresh one");
    }
    if (restOnly)
        return figures;
    // Cascades on fresh rounds until enough of their frames are counted; a
    // round that ends (its goal reached) gives way to the next.
    while (static_cast<int>(figures.cascadeMs.size()) < frames) {
        GameBenchLevel level(file);
        level.UntilSettled();
        for (int i = 0; i < 3 && static_cast<int>(figures.cascadeMs.size()) < frames && !level.Over(); ++i) {
            const std::vector<double> times = GameBenchCascadeFrames(level);
            if (times.size() < MIN_CASCADE_FRAMES)
                throw std::runtime_error("the swap set off no cascade");
            figures.cascadeMs.insert(figures.cascadeMs.end(), times.begin(), times.end());
            if (!level.HoldsAFreshFrame())
                throw std::runtime_error("the frame held after a cascade differs from a fresh one");
        }
    }
    figures.cascadeMs.resize(static_cast<std::size_t>(frames));
    std::fprintf(stderr, "game_bench: %s measured\n", name.c_str());
    return figures;
}

void Row(const std::string& what, double value, const char* unit, double target, bool atMost = true)
{
    const bool met = atMost ? value <= target : value >= target;
    const double ratio = target > 0.0 ? value / target : 0.0;
    char ratioText[32];
    if (target > 0.0)
        std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
    else
        std::snprintf(ratioText, sizeof ratioText, "-");
    std::printf("%-44s %12.3f %-4s  <= %-10g %-6s %s\n", what.c_str(), value, unit, target, ratioText,
                met ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 600;
    std::string jsonFile;
    bool restOnly = false;
    bool framesOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc)
            frames = std::max(1, std::stoi(argv[++i]));
        else if (arg == "--json" && i + 1 < argc)
            jsonFile = argv[++i];
        else if (arg == "--rest-only")
            restOnly = true;
        else if (arg == "--frames-only")
            framesOnly = true;
        else {
            std::fprintf(stderr, "usage: game_bench [--frames N] [--json FILE] [--rest-only | --frames-only]\n");
            return 64;
        }
    }
    if (const char* why = Norvellan::Bench::WhyNotMeasured()) {
        std::fprintf(stderr, "game_bench: %s\n", why);
        return 2;
    }
    Engine::Log::SetEcho(false);
    const Norvellan::Match3::M3 engine;
    std::vector<LevelFigures> levels;
    MemoryFigures memory;
    try {
        for (const char* name : {"reference-9x9.json", "mixed-9x9.json"})
            levels.push_back(Measure(name, frames, restOnly));
        if (!restOnly && !framesOnly)
            memory = PlayLevels(MEMORY_LEVELS);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "game_bench: %s\n", fault.what());
        return 1;
    }
    std::printf("\nGame frames, headless 1280x720 drawn offscreen, %d frames each, CPU time of one core\n", frames);
    std::printf("%-44s %17s  %-13s %-6s\n", "what", "value", "target", "ratio");
    double restMedian = 0.0;
    double cascadeP99 = 0.0;
    double allocs = 0.0;
    for (const LevelFigures& level : levels) {
        const double median = Percentile(level.restMs, 0.5);
        const double p99 = Percentile(level.cascadeMs, 0.99);
        Row(level.level + ": frame at rest, median", median, "ms", 0.5);
        Row(level.level + ": frame at rest, p99", Percentile(level.restMs, 0.99), "ms", 0.5);
        if (!restOnly) {
            Row(level.level + ": frame mid-cascade, median", Percentile(level.cascadeMs, 0.5), "ms", 2.0);
            Row(level.level + ": frame mid-cascade, p99", p99, "ms", 2.0);
        }
        Row(level.level + ": heap allocations per frame at rest", level.allocsPerRestFrame, "", 0.0);
        restMedian = std::max(restMedian, median);
        cascadeP99 = std::max(cascadeP99, p99);
        allocs = std::max(allocs, level.allocsPerRestFrame);
    }
    if (restOnly || framesOnly)
        return 0;
    const bool allPlayed = memory.heldAfterLevelMb.size() == MEMORY_LEVELS;
    const double growth = allPlayed ? memory.heldAfterLevelMb.back() - memory.heldAfterLevelMb[1] : 0.0;
    Row("peak resident memory, 10 levels by the bot", memory.peakMb, "MB", 150.0);
    Row("memory growth, level 2 to 10, once unloaded", growth, "MB", 1.0);
    if (allPlayed)
        std::printf("%-44s %12.3f MB    (at each level's end, heap free space included)\n",
            "  resident at the levels' ends, 2 to 10", memory.rssAfterLevelMb.back() - memory.rssAfterLevelMb[1]);
    if (!jsonFile.empty()) {
        std::ofstream json(jsonFile);
        json << "{\"frame_rest_median_ms\": " << restMedian << ", \"frame_cascade_p99_ms\": " << cascadeP99
             << ", \"allocs_per_frame_rest\": " << allocs << ", \"peak_rss_mb\": " << memory.peakMb
             << ", \"rss_growth_mb\": " << growth << "}\n";
        if (!json)
            std::fprintf(stderr, "game_bench: cannot write %s\n", jsonFile.c_str());
    }
    return 0;
}
