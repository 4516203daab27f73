// The match-3 engine's benchmarks on the reference level, and the table of
// their medians against the targets (run by scripts/bench in release).

#include "BarePlayout.h"
#include "CountingAllocator.h"

#include "Core/Log.h"
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Norvellan;
using Match3::M3Bot;

namespace {

constexpr const char* REFERENCE_FILE = "reference-9x9.json";
// Seeds the one-thread bot round cycles through.
constexpr int ROUND_SEEDS = 240;
// Rounds per many-threads iteration: divisible by the usual core counts, so
// every thread count plays the same seeds; enough of them (240 a thread on 8)
// that a thread's set-up (its level import, its first cold round) does not
// pass for a cost of running rounds side by side.
constexpr int PARALLEL_ROUNDS = 1920;
// The share of the bare playout's speed a bot round must reach on one core.
constexpr double BARE_SHARE = 0.5;
// Heap allocations a bot round may make once its thread has warmed up.
constexpr double MAX_ROUND_ALLOCATIONS = 50.0;
// The share of eight times the one-thread speed that eight threads must reach.
constexpr double MIN_EFFICIENCY_8 = 0.85;
// One regular update: a frame at 60 Hz.
constexpr int FRAME_TIME = 16;
// Bare rounds played after each bot round in the paired measure: about the
// bot round's own time, so both halves see the same stretch of the machine.
constexpr int BARE_ROUNDS_IN_TURN = 3;
// Bare rounds per many-threads iteration: about as long as the bot's
// PARALLEL_ROUNDS, and divisible by the usual core counts.
constexpr int PARALLEL_BARE_ROUNDS = 5760;

const std::string& ReferenceLevel()
{
    static const std::string text = [] {
        std::ifstream file(std::string(QM_SOURCE_DIR) + "/content/levels/" + REFERENCE_FILE, std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        if (!file || content.str().empty())
            throw std::runtime_error(std::string("cannot read content/levels/") + REFERENCE_FILE);
        return content.str();
    }();
    return text;
}

void Import(Match3::Level& level)
{
    const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(ReferenceLevel(), REFERENCE_FILE, 0);
    level.Import(*importer);
}

std::unique_ptr<Match3::LevelRound> LoadRound(Match3::Level& level)
{
    auto round = std::make_unique<Match3::LevelRound>(Match3Core::BaseM3::Get().CreateMechApi());
    if (const int code = round->Load(level); code != 0)
        throw std::runtime_error("the reference level does not load: code " + std::to_string(code));
    return round;
}

void Settle(Match3::LevelRound& round)
{
    for (int steps = 0; !round.AreAllMechIsStable(); ++steps) {
        if (steps > 100000)
            throw std::runtime_error("the round does not come to rest");
        round.Update(M3Bot::SETTLE_STEP_TIME);
    }
}

// A benchmark whose round fails (rules mid-change) reports the error and
// lets the others run.
void Guarded(benchmark::State& state, void (*body)(benchmark::State&))
{
    try {
        body(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void LevelImportBody(benchmark::State& state)
{
    for (auto _ : state) {
        Match3::Level level;
        Import(level);
        benchmark::DoNotOptimize(level);
    }
}
void LevelImport(benchmark::State& state)
{
    Guarded(state, LevelImportBody);
}
BENCHMARK(LevelImport)->Unit(benchmark::kMicrosecond);

// One round as the bot plays it: on the level it imported once for all its
// rounds, in the round it keeps for them.
void BotRoundBody(benchmark::State& state)
{
    int seed = 1;
    const std::unique_ptr<Match3::Level> level = M3Bot::ImportLevel(ReferenceLevel(), REFERENCE_FILE);
    const std::unique_ptr<Match3::LevelRound> round = M3Bot::CreateRound();
    // A first round outside the count: what a thread sets up once is not a
    // round's cost.
    benchmark::DoNotOptimize(M3Bot::PlayRound(*round, *level, ROUND_SEEDS));
    const std::uint64_t allocationsBefore = Bench::ThreadAllocationCount();
    for (auto _ : state) {
        M3Bot::RoundOutcome outcome = M3Bot::PlayRound(*round, *level, seed);
        benchmark::DoNotOptimize(outcome);
        seed = seed % ROUND_SEEDS + 1;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["rounds/s"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
    state.counters["allocs/round"] =
        static_cast<double>(Bench::ThreadAllocationCount() - allocationsBefore) / iterations;
}
void BotRound(benchmark::State& state)
{
    Guarded(state, BotRoundBody);
}
BENCHMARK(BotRound)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor the bot round is held against: a round of the same board with
// none of the engine's machinery.
void BarePlayoutBody(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Bench::BarePlayoutResult result = Bench::PlayBareRound(seed++);
        benchmark::DoNotOptimize(result);
    }
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void BarePlayout(benchmark::State& state)
{
    Guarded(state, BarePlayoutBody);
}
BENCHMARK(BarePlayout)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The ratio the target is set on, measured in turn: a bot round, then bare
// rounds, each half timed apart. A shared virtual CPU can run at two speeds
// some 45 % apart, switching within seconds; rows measured a second apart
// can catch the two halves at different speeds, these cannot.
void BotRoundInTurnWithBareBody(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    int seed = 1;
    std::uint64_t bareSeed = 1;
    const std::unique_ptr<Match3::Level> level = M3Bot::ImportLevel(ReferenceLevel(), REFERENCE_FILE);
    const std::unique_ptr<Match3::LevelRound> round = M3Bot::CreateRound();
    benchmark::DoNotOptimize(M3Bot::PlayRound(*round, *level, ROUND_SEEDS));
    Clock::duration botTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        M3Bot::RoundOutcome outcome = M3Bot::PlayRound(*round, *level, seed);
        benchmark::DoNotOptimize(outcome);
        const Clock::time_point botEnd = Clock::now();
        for (int i = 0; i < BARE_ROUNDS_IN_TURN; ++i) {
            Bench::BarePlayoutResult result = Bench::PlayBareRound(bareSeed++);
            benchmark::DoNotOptimize(result);
        }
        bareTime += Clock::now() - botEnd;
        botTime += botEnd - start;
        seed = seed % ROUND_SEEDS + 1;
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double botSeconds = std::chrono::duration<double>(botTime).count();
    const double bareSeconds = std::chrono::duration<double>(bareTime).count();
    if (botSeconds > 0.0 && bareSeconds > 0.0)
        state.counters["bot/bare"] = (iterations / botSeconds) / (iterations * BARE_ROUNDS_IN_TURN / bareSeconds);
}
void BotRoundInTurnWithBare(benchmark::State& state)
{
    Guarded(state, BotRoundInTurnWithBareBody);
}
BENCHMARK(BotRoundInTurnWithBare)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bot's own many-rounds runner (m3 bot --threads): the same seeds on every
// thread count, so the efficiency compares equal work.
void BotRoundsBody(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<M3Bot::RoundOutcome> outcomes =
            M3Bot::PlayRounds(ReferenceLevel(), REFERENCE_FILE, 1, PARALLEL_ROUNDS, threads);
        benchmark::DoNotOptimize(outcomes);
    }
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PARALLEL_ROUNDS, benchmark::Counter::kIsRate);
}

void BotRounds(benchmark::State& state)
{
    Guarded(state, BotRoundsBody);
}

// The machine's own scaling, as the floor for the bot's: bare playouts, which
// share nothing and hardly touch memory, on the same threads the bot uses.
// Where they scale no better than the bot, the rest of its loss is the
// machine's (shared caches, the host's scheduling of virtual cores).
void BarePlayoutsBody(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<long long> cleared{0};
        std::mutex failureMutex;
        std::exception_ptr failure;
        const auto work = [&] {
            try {
                long long tiles = 0;
                for (int i = next++; i < PARALLEL_BARE_ROUNDS; i = next++)
                    tiles += Bench::PlayBareRound(static_cast<std::uint64_t>(i) + 1).tilesCleared;
                cleared += tiles;
            } catch (...) {
                // The others stop at their next round; the failure is reported once all are joined.
                next = PARALLEL_BARE_ROUNDS;
                const std::lock_guard lock(failureMutex);
                failure = std::current_exception();
            }
        };
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(work);
        work();
        for (std::thread& worker : workers)
            worker.join();
        if (failure)
            std::rethrow_exception(failure);
        benchmark::DoNotOptimize(cleared.load());
    }
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * PARALLEL_BARE_ROUNDS,
                                                    benchmark::Counter::kIsRate);
}

void BarePlayouts(benchmark::State& state)
{
    Guarded(state, BarePlayoutsBody);
}

int HardwareThreads()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ReplayPlaybackBody(benchmark::State& state)
{
    // The bot's round of seed 1 is the recorded replay.
    const std::string replay = M3Bot::PlayRound(ReferenceLevel(), REFERENCE_FILE, 1).replay;
    Match3::Level level;
    Import(level);
    level.LoadRandomSeed(1);
    for (auto _ : state) {
        Match3Core::BaseReplayDecoder::DecodeErrorType error = Match3Core::BaseReplayDecoder::DecodeErrorType::None;
        if (!level.Replay().TryLoadForPlayback(replay, error))
            throw std::runtime_error("the recorded replay does not decode");
        const auto round = LoadRound(level);
        while (round->IsReplayPlaybackMode())
            round->Update(std::max(1, round->GetNearestPlaybackActionTimeStamp() - round->PassedTime()));
        Settle(*round);
        benchmark::DoNotOptimize(round->PassedTime());
    }
}
void ReplayPlayback(benchmark::State& state)
{
    Guarded(state, ReplayPlaybackBody);
}
BENCHMARK(ReplayPlayback)->Unit(benchmark::kMillisecond);

void SettledUpdateBody(benchmark::State& state)
{
    Match3::Level level;
    Import(level);
    level.LoadRandomSeed(1);
    level.Replay().LoadForRecord();
    const auto round = LoadRound(level);
    Settle(*round);
    // A first update outside the count: lazily grown buffers reach their size.
    round->Update(FRAME_TIME);
    const std::uint64_t allocationsBefore = Bench::ThreadAllocationCount();
    for (auto _ : state)
        round->Update(FRAME_TIME);
    state.counters["allocs/update"] = static_cast<double>(Bench::ThreadAllocationCount() - allocationsBefore)
                                      / static_cast<double>(state.iterations());
    if (!round->AreAllMechIsStable())
        state.SkipWithError("the board did not stay at rest");
}
void SettledUpdate(benchmark::State& state)
{
    Guarded(state, SettledUpdateBody);
}
BENCHMARK(SettledUpdate)->Unit(benchmark::kNanosecond);

// Keeps the console output and the median (or single) run of each benchmark
// for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                _errors[run.run_name.str()] = run.error_message;
            else if (run.run_type == Run::RT_Iteration ? run.repetitions <= 1 : run.aggregate_name == "median")
                _medians[run.run_name.str()] = run;
        }
    }

    const Run* Find(const std::string& name) const
    {
        const auto it = _medians.find(name);
        return it == _medians.end() ? nullptr : &it->second;
    }

    double Counter(const std::string& name, const std::string& counter) const
    {
        const Run* run = Find(name);
        if (!run)
            return 0.0;
        const auto it = run->counters.find(counter);
        return it == run->counters.end() ? 0.0 : it->second.value;
    }

    // Milliseconds of real time per iteration.
    double Milliseconds(const std::string& name) const
    {
        const Run* run = Find(name);
        if (!run)
            return 0.0;
        return run->GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run->time_unit) * 1e3;
    }

    const std::map<std::string, std::string>& Errors() const { return _errors; }

private:
    std::map<std::string, Run> _medians;
    std::map<std::string, std::string> _errors;
};

// A row of the table; a benchmark that did not run (filtered out, or failed)
// shows as such, with no verdict. A row with a target shows the figure's
// ratio to it (above 1 is better for a floor, below 1 for a ceiling).
void Row(const std::string& what, bool ran, const std::string& value, const std::string& target = "", bool met = true,
         double ratio = 0.0)
{
    char ratioText[32] = "";
    if (ran && !target.empty() && ratio > 0.0)
        std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
    std::printf("%-40s %-30s %-22s %-8s %s\n", what.c_str(), ran ? value.c_str() : "not run", target.c_str(), ratioText,
                target.empty() || !ran ? "" : met ? "met" : "MISSED");
}

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The figures the targets are set on, as --json writes them; a figure whose
// benchmark did not run is left out.
struct BotFigures {
    std::optional<double> ratio;
    std::optional<double> allocationsPerRound;
    std::optional<double> efficiency8;
};

BotFigures PrintTable(const TableReporter& reporter, const std::vector<int>& threadCounts)
{
    BotFigures figures;
    std::printf("\nMedians, reference level (%s), %d hardware threads\n", REFERENCE_FILE, HardwareThreads());
    std::printf("%-40s %-30s %-22s %-8s %s\n", "what", "median", "target", "ratio", "");
    const bool imported = reporter.Find("LevelImport") != nullptr;
    const double importMs = reporter.Milliseconds("LevelImport");
    Row("level import", imported, Format("%.3f ms", importMs), "< 1 ms", importMs < 1.0, importMs / 1.0);

    const std::string round = "BotRound/real_time";
    const bool played = reporter.Find(round) != nullptr;
    const double oneRate = reporter.Counter(round, "rounds/s");
    const std::string bare = "BarePlayout/real_time";
    const bool bareRan = reporter.Find(bare) != nullptr;
    const double bareRate = reporter.Counter(bare, "rounds/s");
    const double rowsRatio = bareRate > 0.0 ? oneRate / bareRate : 0.0;
    // The verdicts take the ratio measured in turn where it ran.
    const std::string inTurn = "BotRoundInTurnWithBare/real_time";
    const bool inTurnRan = reporter.Find(inTurn) != nullptr;
    const double ratio = inTurnRan ? reporter.Counter(inTurn, "bot/bare") : rowsRatio;
    const bool ratioKnown = inTurnRan || (played && bareRan);
    if (ratioKnown)
        figures.ratio = ratio;
    Row("bot round, one thread", played,
        Format("%.0f rounds/s", oneRate) + Format(" (%.3f ms)", reporter.Milliseconds(round)),
        bareRan && ratioKnown && ratio > 0.0 ? Format(">= %.0f rounds/s", BARE_SHARE * oneRate / ratio) : "",
        ratio >= BARE_SHARE, ratio / BARE_SHARE);
    Row("bare playout (9x9, 6 colours, 25 moves)", bareRan,
        Format("%.0f rounds/s", bareRate) + Format(" (%.3f ms)", reporter.Milliseconds(bare)));
    Row("  bot round / bare playout, rows above", played && bareRan, Format("%.3f", rowsRatio));
    Row("  bot round / bare playout, in turn", ratioKnown, Format("%.3f", ratio), Format(">= %.2f", BARE_SHARE),
        ratio >= BARE_SHARE, ratio / BARE_SHARE);
    const double roundAllocations = reporter.Counter(round, "allocs/round");
    if (played)
        figures.allocationsPerRound = roundAllocations;
    Row("  heap allocations per bot round", played, Format("%.0f", roundAllocations),
        Format("<= %.0f", MAX_ROUND_ALLOCATIONS), roundAllocations <= MAX_ROUND_ALLOCATIONS,
        std::max(roundAllocations, 1e-9) / MAX_ROUND_ALLOCATIONS);

    const std::string base = "BotRounds/1/real_time";
    const double baseRate = reporter.Counter(base, "rounds/s");
    for (const int threads : threadCounts) {
        const std::string name = "BotRounds/" + std::to_string(threads) + "/real_time";
        const bool ran = reporter.Find(name) != nullptr;
        const double rate = reporter.Counter(name, "rounds/s");
        Row("bot rounds, " + std::to_string(threads) + " threads", ran, Format("%.0f rounds/s", rate));
        if (threads == 1)
            continue;
        const double efficiency = baseRate > 0.0 ? rate / (baseRate * threads) : 0.0;
        const bool known = ran && baseRate > 0.0;
        if (threads == 8 && known)
            figures.efficiency8 = efficiency;
        Row("  parallel efficiency", known, Format("%.0f %%", efficiency * 100.0),
            threads == 8 ? Format(">= %.0f %% on 8 cores", MIN_EFFICIENCY_8 * 100.0) : "",
            efficiency >= MIN_EFFICIENCY_8, efficiency / MIN_EFFICIENCY_8);
    }

    const double bareBaseRate = reporter.Counter("BarePlayouts/1/real_time", "rounds/s");
    for (const int threads : threadCounts) {
        if (threads == 1)
            continue;
        const std::string name = "BarePlayouts/" + std::to_string(threads) + "/real_time";
        const double rate = reporter.Counter(name, "rounds/s");
        const bool known = reporter.Find(name) != nullptr && bareBaseRate > 0.0 && rate > 0.0;
        const double efficiency = known ? rate / (bareBaseRate * threads) : 0.0;
        Row("bare playouts, " + std::to_string(threads) + " threads: efficiency", known,
            Format("%.0f %%", efficiency * 100.0));
        const double botRate = reporter.Counter("BotRounds/" + std::to_string(threads) + "/real_time", "rounds/s");
        const double botEfficiency = baseRate > 0.0 ? botRate / (baseRate * threads) : 0.0;
        Row("  bot's efficiency / the bare playouts'", known && botEfficiency > 0.0,
            Format("%.2f", known ? botEfficiency / efficiency : 0.0));
    }

    Row("replay playback (bot round of seed 1)", reporter.Find("ReplayPlayback") != nullptr,
        Format("%.2f ms", reporter.Milliseconds("ReplayPlayback")));
    const bool updated = reporter.Find("SettledUpdate") != nullptr;
    Row("regular update, settled board", updated, Format("%.0f ns", reporter.Milliseconds("SettledUpdate") * 1e6));
    const double allocations = reporter.Counter("SettledUpdate", "allocs/update");
    Row("  heap allocations per update", updated, Format("%.2f", allocations), "0", allocations == 0.0);
    for (const auto& [name, message] : reporter.Errors())
        std::printf("error in %s: %s\n", name.c_str(), message.c_str());
    return figures;
}

// One JSON object, one key a line, the figures that ran; false when the file
// cannot be written.
bool WriteJson(const std::string& path, const BotFigures& figures)
{
    std::vector<std::pair<const char*, double>> keys;
    if (figures.ratio)
        keys.emplace_back("bot_ratio", *figures.ratio);
    if (figures.allocationsPerRound)
        keys.emplace_back("bot_allocs_per_round", *figures.allocationsPerRound);
    if (figures.efficiency8)
        keys.emplace_back("bot_efficiency_8", *figures.efficiency8);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "{\n";
    for (std::size_t i = 0; i < keys.size(); ++i)
        file << "  \"" << keys[i].first << "\": " << Format("%.4g", keys[i].second) << (i + 1 < keys.size() ? ",\n" : "\n");
    file << "}\n";
    return static_cast<bool>(file);
}

// Takes "--json FILE" or "--json=FILE" out of the arguments; empty when absent.
std::string TakeJsonPath(int& argc, char** argv)
{
    std::string path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json" && i + 1 < argc)
            path = argv[++i];
        else if (arg.starts_with("--json="))
            path = arg.substr(7);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* why = Bench::WhyNotMeasured()) {
        std::fprintf(stderr, "m3_bench: %s\n", why);
        return 2;
    }
    Engine::Log::SetEcho(false);
    const Match3::M3 engine;
    std::vector<int> threadCounts{1};
    for (const int threads : {8, HardwareThreads()})
        if (std::find(threadCounts.begin(), threadCounts.end(), threads) == threadCounts.end())
            threadCounts.push_back(threads);
    for (const int threads : threadCounts)
        benchmark::RegisterBenchmark("BotRounds", BotRounds)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    for (const int threads : threadCounts)
        benchmark::RegisterBenchmark("BarePlayouts", BarePlayouts)
            ->Arg(threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    const std::string jsonPath = TakeJsonPath(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const BotFigures figures = PrintTable(reporter, threadCounts);
    if (!jsonPath.empty() && !WriteJson(jsonPath, figures)) {
        std::fprintf(stderr, "cannot write %s\n", jsonPath.c_str());
        return 1;
    }
    return 0;
}
