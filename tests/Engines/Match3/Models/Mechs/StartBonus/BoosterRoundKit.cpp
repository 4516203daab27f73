/*
 * Builds and drives a test round in which booster doubles and a recorder turn what happens into
 * lines of text. LoadRound assembles the descriptor list, imports the level, loads the round and
 * only then subscribes the recorder and hands the doubles their journal and clock. From there Run
 * moves time on, and the callbacks append "<time> <entry>" lines that Entries and Times take apart
 * again. The recorder belongs to the fixture and not to the round, so its lists carry over from
 * one LoadRound to the next unless a test clears them.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/BoosterRoundKit.h"

#include "../../RoundKit.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMechDescriptor.h"

#include <algorithm>

namespace Norvellan::Match3::Testing {

Tile& RecordingBoostMech::CreateTile()
{
    return Api().CreateTile<ColorTile>(this, Api().RoundShared<ColorTilePool>(4), false, false, 0);
}

void RecordingBoostMech::TryKillTile(Tile& tile)
{
    // Tiles of other mechs are left alone.
    if (tile.ParentMech() == this)
        Api().KillTile(tile, false);
}

void RecordingBoostMech::TryTriggerTile(Tile& tile)
{
    if (tile.ParentMech() != this)
        return;
    // The journal is null until LoadRound attaches it, so a firing before that kills the tile
    // without a note. The cell is read before the kill, and a tile with no fixed cell is noted as
    // "-".
    if (journal) {
        const BoardCell* cell = tile.fixedCell;
        journal->push_back(std::to_string(clock ? clock() : 0) + " fire " + std::string(Name()) + " "
                           + (cell ? cell->ToString() : std::string("-")));
    }
    Api().KillTile(tile, false);
}

void BonusRecorder::Note(const std::string& entry)
{
    // Without a clock the time is 0. The time is always written, because Entries and Times split
    // each line at its first space.
    journal.push_back(std::to_string(clock ? clock() : 0) + " " + entry);
}

void BonusRecorder::OnStartBoostSpawn(BoardCell& cell, Tile& boostTile)
{
    // The two lists grow together, here and in OnTileSpawnedInCell, so the same index in both
    // belongs to one spawn.
    spawnedCells.push_back(&cell);
    spawnedTiles.push_back(&boostTile);
    Note("start boost " + std::string(boostTile.ParentMech()->Name()) + " " + cell.ToString());
}

void BonusRecorder::OnTileSpawnedInCell(Tile& tileForSpawn, BoardCell& cellForSpawn)
{
    spawnedCells.push_back(&cellForSpawn);
    spawnedTiles.push_back(&tileForSpawn);
    Note("landed " + std::string(tileForSpawn.ParentMech()->Name()) + " " + cellForSpawn.ToString());
}

void BonusRecorder::OnBoostTileTrigger(Tile& boostTile, IBoostTileMech& /*mech*/)
{
    Note("coin " + std::string(boostTile.ParentMech()->Name()));
}

void BonusRecorder::OnEndCalled(bool magicTimeSkipped, const std::vector<int>& boosts, int currentTurnsCount,
                                int leftTurnsCount)
{
    std::string entry = std::string("end ") + (magicTimeSkipped ? "skipped" : "natural") + " [";
    // The space goes before every number but the first: boosts {1, 2} with turns 3 and 2 give "end
    // natural [1 2] 3/2".
    for (std::size_t i = 0; i < boosts.size(); ++i)
        entry += (i ? " " : "") + std::to_string(boosts[i]);
    Note(entry + "] " + std::to_string(currentTurnsCount) + "/" + std::to_string(leftTurnsCount));
}

void BonusRecorder::LogBoosts(const std::vector<int>& boostList)
{
    std::string entry = "page boosts [";
    for (std::size_t i = 0; i < boostList.size(); ++i)
        entry += (i ? " " : "") + std::to_string(boostList[i]);
    Note(entry + "]");
}

std::vector<std::string> BonusRecorder::Entries(const std::string& prefix) const
{
    std::vector<std::string> entries;
    for (const std::string& line : journal) {
        // Cuts the time off: "800 start boost line" becomes "start boost line". The prefix is then
        // matched against the entry's start only, not its middle.
        const std::string entry = line.substr(line.find(' ') + 1);
        if (entry.rfind(prefix, 0) == 0)
            entries.push_back(entry);
    }
    return entries;
}

std::vector<int> BonusRecorder::Times(const std::string& prefix) const
{
    std::vector<int> times;
    for (const std::string& line : journal) {
        const std::size_t space = line.find(' ');
        // The comparison starts just after the time, so the prefix must not include it. An entry
        // shorter than the prefix does not match.
        if (line.compare(space + 1, prefix.size(), prefix) == 0)
            times.push_back(std::stoi(line.substr(0, space)));
    }
    return times;
}

RulesTestEngine::DescriptorList BoosterRoundDescriptors(const std::vector<std::string>& board, bool realLineAndBomb,
                                                        bool withTutorial)
{
    auto list = EndOfRoundDescriptors(board);
    // The end-of-round fakes of magic time and the boosters give way.
    std::erase_if(list, [](const auto& descriptor) {
        const int id = descriptor->Id();
        return id == MechId::MAGIC_TIME || id == MechId::LINE || id == MechId::BOMB || id == MechId::COLOR_BOMB;
    });
    list.push_back(std::make_unique<HitMechDescriptor>());
    list.push_back(std::make_unique<StartBonusMechDescriptor>());
    list.push_back(std::make_unique<MagicTimeMechDescriptor>());
    if (withTutorial)
        list.push_back(std::make_unique<TutorialMechDescriptor>());
    if (realLineAndBomb) {
        list.push_back(std::make_unique<LineMechDescriptor>());
        list.push_back(std::make_unique<BombMechDescriptor>());
    }
    // The jet and the color bomb are doubles in every setup. Line and bomb doubles go in front of
    // them only when the real mechs were not added above, so each id is added here once.
    std::vector<std::pair<int, std::string>> doubles = {{MechId::JET, "jet"}, {MechId::COLOR_BOMB, "color-bomb"}};
    if (!realLineAndBomb)
        doubles.insert(doubles.begin(), {{MechId::LINE, "line"}, {MechId::BOMB, "bomb"}});
    for (const auto& [id, name] : doubles)
        list.push_back(std::make_unique<LambdaDescriptor>(id, name, [] { return std::make_unique<RecordingBoostMech>(); }));
    return list;
}

void BoosterRoundTest::LoadRound(const BoosterRoundSetup& setup)
{
    // The old round goes first, before the level it was loaded from and the engine that supplied
    // its mech api.
    round.reset();
    level.Clear();
    engine.reset();
    // The factory captures copies, so it does not depend on how long the caller's setup lives.
    const std::vector<std::string> board = setup.board;
    const bool realLineAndBomb = setup.realLineAndBomb;
    const bool withTutorial = setup.withTutorial;
    engine = std::make_unique<RulesTestEngine>([board, realLineAndBomb, withTutorial] {
        return BoosterRoundDescriptors(board, realLineAndBomb, withTutorial);
    });

    // The echo is off for import and load, and comes back before the code is checked, so a failed
    // assertion does not leave it off. An exception on the way does.
    Engine::Log::SetEcho(false);
    std::vector<JsonBlock> blocks = EndOfRoundBlocks({setup.board, setup.turns, setup.goals});
    blocks.insert(blocks.end(), setup.blocks.begin(), setup.blocks.end());
    ImportJson(level, blocks, setup.seed);
    // Runs between import and load, so that the round is loaded from the changed level data.
    if (setup.prepare)
        setup.prepare(*level.GetMech<StartBonusLevelMech>(false));
    round = std::make_unique<LevelRound>(engine->CreateMechApi());
    // The lambda looks up round at each call, so it reads the time of whichever round is current.
    view.clock = [this] { return round->PassedTime(); };
    const int code = round->Load(level);
    Engine::Log::SetEcho(true);
    // A failed ASSERT leaves only LoadRound; the calling test goes on, with the listeners below
    // not subscribed.
    ASSERT_EQ(code, 0);
    finishListening = Finish().listeners.Subscribe(view);
    startBonusesListening = StartBonuses().listeners.Subscribe(view);
    magicTimeListening = MagicTime().listeners.Subscribe(view);
    // The check passes over ids that have no double, as with the real line and bomb.
    for (const int id : {MechId::LINE, MechId::BOMB, MechId::JET, MechId::COLOR_BOMB})
        if (auto* boost = round->FindMech<RecordingBoostMech>(id)) {
            boost->journal = &fired;
            boost->clock = [this] { return round->PassedTime(); };
        }
}

Match3Core::BaseMech& BoosterRoundTest::Booster(const std::string& name) const
{
    // All four booster ids must be in the round, since each lookup is dereferenced.
    // BoosterRoundDescriptors provides them in either setup.
    for (const int id : {MechId::LINE, MechId::BOMB, MechId::JET, MechId::COLOR_BOMB})
        if (Booster(id).Name() == name)
            return Booster(id);
    throw std::invalid_argument("no booster named " + name);
}

void BoosterRoundTest::Run(int ms)
{
    // The last step is cut to fit: 25 ms runs as 10, 10 and 5. Zero or a negative time does
    // nothing.
    for (int passed = 0; passed < ms; passed += 10)
        round->Update(std::min(10, ms - passed));
}

void BoosterRoundTest::CompleteGoals()
{
    // The count still missing is passed as the increment, so one call per goal covers the rest.
    for (Goal* goal : Goals().RoundGoals())
        Goals().TryIncrementGoalCount(Tiles(), goal->Progress.LeftCount(), goal->SubId);
}

bool BoosterRoundTest::Trigger(std::shared_ptr<Match3Core::BaseInputAction> action)
{
    return round->TryTriggerInputAction(std::move(action));
}

std::vector<std::string> BoosterRoundTest::Picture() const
{
    std::vector<std::string> rows;
    const auto& area = Api().BoardArea();
    for (int r = 0; r < area.rowCount; ++r) {
        std::string row;
        for (int c = 0; c < area.colCount; ++c) {
            const BoardCell* cell = Api().GetBoardCell(Match3Core::GridCell(r, c));
            const Tile* tile = cell->fixedTile;
            // The order matters: a disabled cell shows '#' whatever it holds, and the tile is read
            // only once it is known to exist. Color ids 0 to 9 give one digit each. A line booster
            // drawn as 'b' in the setup reads back as 'l'.
            if (!cell->IsEnabled())
                row += '#';
            else if (!tile)
                row += '.';
            else if (tile->isColorType)
                row += static_cast<char>('0' + tile->ColorId());
            else
                row += tile->ParentMech()->Name().front();
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace Norvellan::Match3::Testing
