/*
 * Builds the small rounds on which the input tests run. The descriptor list mixes real rules for
 * actions, input, swaps and turns with fakes that the options switch on or off. The round's
 * constructor makes an engine from that list, imports a level, sets its turn count, swap time and
 * replay text, and only then loads the round. After that the Put methods place tiles on the loaded
 * board.
 */
#include "InputRulesKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Pending/PendingLevelMech.h"
#include "Engines/Match3/Models/Mechs/Swap/Levels/SwapLevelMech.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/TurnLevelMech.h"

#include <limits>
#include <stdexcept>

namespace Norvellan::Match3::Testing {

// Each of the four boosters gets a different number, the line booster 10 through the default, so
// no two kinds tie.
int FakeBoosterMech::NearbyPosActionReactPriority() const
{
    switch (Id()) {
    case MechId::COLOR_BOMB: return 40;
    case MechId::JET: return 30;
    case MechId::BOMB: return 20;
    default: return 10;
    }
}

int FakeBoosterMech::BoostTriggerActionReactPriority() const
{
    // The colour bomb goes from the highest number of the four to the lowest an int can hold. The
    // others keep theirs: a jet has 30 in both methods.
    return Id() == MechId::COLOR_BOMB ? std::numeric_limits<int>::min() : NearbyPosActionReactPriority();
}

namespace {

template <class T>
std::unique_ptr<Match3Core::BaseMechDescriptor> Fake(int id, const char* name)
{
    return std::make_unique<LambdaDescriptor>(id, name, [] { return std::make_unique<T>(); });
}

// A booster fake that also has the jet's (pending) level data.
template <class T>
std::unique_ptr<Match3Core::BaseMechDescriptor> FakeWithPendingData(int id, const char* name)
{
    return std::make_unique<LambdaDescriptor>(
        id, name, [] { return std::make_unique<T>(); }, LambdaDescriptor::ImporterFactory{},
        [] { return std::make_unique<PendingLevelMech>(); });
}

// Level data the replay reads of rules that are not in this round.
std::unique_ptr<Match3Core::BaseMechDescriptor> PendingData(int id, const char* name)
{
    // The mech factory is left empty, so this entry brings level data and no mech of its own.
    return std::make_unique<LambdaDescriptor>(
        id, name, LambdaDescriptor::MechFactory{}, LambdaDescriptor::ImporterFactory{},
        [] { return std::make_unique<PendingLevelMech>(); });
}

} // namespace

// Makes new descriptors at each call, since the list owns them through unique pointers. The order
// matters: a new mech goes in at its registry place and not at the end.
RulesTestEngine::DescriptorList InputRulesDescriptors(const InputRulesOptions& options)
{
    RulesTestEngine::DescriptorList list;
    // Registry order of the game.
    if (options.boosters)
        list.push_back(Fake<FakeBoosterMech>(MechId::BOMB, "bomb"));
    if (options.others)
        list.push_back(Fake<FakeBoostActionMech>(MechId::BOOST_ACTION, "boost-action"));
    list.push_back(std::make_unique<BoostTileTriggerActionMechDescriptor>());
    if (options.blocker)
        list.push_back(Fake<FakeBlockerMech>(MechId::BOX, "box"));
    if (options.combo)
        list.push_back(Fake<FakeComboMech>(MechId::COMBO, "combo"));
    if (options.boosters)
        list.push_back(Fake<FakeBoosterMech>(MechId::COLOR_BOMB, "color-bomb"));
    if (options.others) {
        list.push_back(Fake<FakeFailProlongMech>(MechId::FAIL_PROLONG, "fail-prolong"));
        list.push_back(Fake<FakeFinishMech>(MechId::FINISH, "finish"));
        list.push_back(Fake<FakeMagicTimeMech>(MechId::MAGIC_TIME, "magicTime"));
        list.push_back(Fake<FakeHitMech>(MechId::HIT, "hit"));
    }
    list.push_back(std::make_unique<InputMechDescriptor>());
    list.push_back(PendingData(MechId::GENERATOR, "generator"));
    list.push_back(PendingData(MechId::GRAVITY, "gravity"));
    // JET is listed once on either path and has its level data both times; without the boosters
    // only the data remains.
    if (options.boosters) {
        list.push_back(FakeWithPendingData<FakeBoosterMech>(MechId::JET, "jet"));
        list.push_back(Fake<FakeBoosterMech>(MechId::LINE, "line"));
    } else {
        list.push_back(PendingData(MechId::JET, "jet"));
    }
    if (options.judge)
        list.push_back(Fake<FakeMatchJudge>(MechId::MATCH, "match"));
    list.push_back(std::make_unique<NearbyPosActionMechDescriptor>());
    if (options.progression)
        list.push_back(Fake<FakeProgressionMech>(MechId::PROGRESSION, "progression"));
    list.push_back(PendingData(MechId::START_BONUS, "start-bonus"));
    list.push_back(std::make_unique<SwapMechDescriptor>());
    list.push_back(std::make_unique<TurnMechDescriptor>());
    if (options.tutorial)
        list.push_back(Fake<FakeTutorialMech>(MechId::TUTORIAL, "tutorial"));
    return list;
}

InputRulesRound::InputRulesRound(InputRulesOptions options, int rows, int cols, int turnCount,
                                 int turnCountOverride)
{
    // The lambda keeps its own copy of the options, so it does not depend on the parameter, which
    // ends with this constructor.
    _engine = std::make_unique<RulesTestEngine>([options] { return InputRulesDescriptors(options); });
    Match3Core::BackupLevelData backup;
    backup.blocks.push_back({"board", BoardRecord(rows, cols, AllCells(rows, cols))});
    auto turn = std::make_unique<TurnMechBlockDataV20>();
    turn->count = turnCount;
    backup.blocks.push_back({"turn", std::move(turn)});
    ImportBackup(_level, backup);
    // 0 means that no override is wanted, so an override to 0 turns cannot be asked for here.
    if (turnCountOverride != 0)
        _level.GetMech<TurnLevelMech>(false)->SetTurnCountOverride(turnCountOverride);
    _level.GetMech<SwapLevelMech>(false)->SetSwapDuration(options.swapDuration);
    // Empty text means a live round. The replay has to be in the level before Load below, and text
    // that does not decode throws, so no test goes on without the replay it asked for.
    if (!options.playback.empty()) {
        Match3Core::BaseReplayDecoder::DecodeErrorType error{};
        if (!_level.Replay().TryLoadForPlayback(options.playback, error))
            throw std::runtime_error("replay does not decode: " + Match3Core::BaseReplayDecoder::ErrorToDebugString(error));
    }
    _round = std::make_unique<LevelRound>(_engine->CreateMechApi());
    Engine::Log::SetEcho(false);
    // The code is kept and not checked here; tests compare it with 0 themselves.
    _loadCode = _round->Load(_level);
    Engine::Log::SetEcho(true);
}

Tile& InputRulesRound::PutColor(int row, int col, int colorId)
{
    // The order is the same wherever a tile is placed here: create it, add it to the board, then
    // fix it in its cell.
    Tile& tile = Api().CreateTile<KitTile>(nullptr, Api().RoundShared<KitTilePool>(8), true, true, colorId);
    Api().AddTileOnBoard(tile);
    Api().FixTileInCell(tile, Cell(row, col), true);
    return tile;
}

Tile& InputRulesRound::PutBooster(int row, int col, int boosterMechId)
{
    // The booster mech makes the tile itself, so the round needs that mech, which is listed only
    // with options.boosters.
    Tile& tile = Booster(boosterMechId).CreateTile();
    Api().AddTileOnBoard(tile);
    Api().FixTileInCell(tile, Cell(row, col), true);
    return tile;
}

// Each string is a row and each character a column, counted from (0,0). A character without a
// meaning here, such as a dot, leaves its cell as it was, and so do strings that cover less than
// the board. Tiles are made in reading order, so equal strings create them in equal order.
void InputRulesRound::PutBoard(const std::vector<std::string>& rows)
{
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++col) {
            const char ch = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (ch >= '1' && ch <= '6') {
                PutColor(row, col, ch - '0');
            } else if (ch == 'L' || ch == 'B' || ch == 'J' || ch == 'C') {
                // Only four letters get this far, so the last branch can only be C.
                const int id = ch == 'L' ? MechId::LINE
                               : ch == 'B' ? MechId::BOMB
                               : ch == 'J' ? MechId::JET
                                           : MechId::COLOR_BOMB;
                PutBooster(row, col, id);
            } else if (ch == 'X') {
                // X passes false for both flags and 0 as the colour, where PutColor passes true
                // and the given colour.
                Tile& tile = Api().CreateTile<KitTile>(nullptr, Api().RoundShared<KitTilePool>(8), false, false, 0);
                Api().AddTileOnBoard(tile);
                Api().FixTileInCell(tile, Cell(row, col), true);
            }
        }
    }
}

} // namespace Norvellan::Match3::Testing
