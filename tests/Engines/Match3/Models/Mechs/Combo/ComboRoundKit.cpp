/*
 * Builds the round that the combo tests play on and turns what happens in it into a list of timed
 * events. The constructor chooses the mechs and the number of turns, loading then sets the
 * handlers and puts the boosters in, and the tests read the recorded list by its text. Loading has
 * to succeed before any gesture, since the boosters are not on the board until then.
 */
#include "ComboRoundKit.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMechDescriptor.h"

#include <algorithm>

namespace Norvellan::Match3::Testing::ComboKit {

namespace {

// The colour bomb takes the default branch, so any unlisted id would get its name too; the
// constructor passes just the four booster ids.
const char* BoosterName(int mechId)
{
    switch (mechId) {
    case MechId::LINE: return "line";
    case MechId::BOMB: return "bomb";
    case MechId::JET: return "jet";
    default: return "color-bomb";
    }
}

std::unique_ptr<Match3Core::BaseMechDescriptor> RealBoosterDescriptor(int mechId)
{
    switch (mechId) {
    case MechId::LINE: return std::make_unique<LineMechDescriptor>();
    case MechId::BOMB: return std::make_unique<BombMechDescriptor>();
    case MechId::JET: return std::make_unique<JetMechDescriptor>();
    default: return std::make_unique<ColorBombMechDescriptor>();
    }
}

} // namespace

// The lambda runs while match is being constructed and reads _options, while the fakes keep a
// reference to events; all of these must stay declared before match.
ComboRound::ComboRound(std::vector<std::string> picture, std::vector<Booster> boosters, ComboRoundOptions options)
    : _options(std::move(options)),
      _boosters(std::move(boosters)),
      match(std::move(picture),
            [this](RulesTestEngine::DescriptorList& list, MatchKit::Journal&) {
                list.push_back(std::make_unique<SpawnMechDescriptor>());
                list.push_back(std::make_unique<TurnMechDescriptor>());
                list.push_back(std::make_unique<ComboMechDescriptor>());
                for (const int id : {MechId::LINE, MechId::BOMB, MechId::JET, MechId::COLOR_BOMB}) {
                    // With realBoosters holding just LINE, id 41 gets its real mech, and 42, 43
                    // and 44 get fakes that write to events.
                    const bool real = std::find(_options.realBoosters.begin(), _options.realBoosters.end(), id)
                        != _options.realBoosters.end();
                    if (real)
                        list.push_back(RealBoosterDescriptor(id));
                    else
                        list.push_back(std::make_unique<LambdaDescriptor>(id, BoosterName(id), [this] {
                            return std::make_unique<FakeBoostMech>(events);
                        }));
                }
                if (_options.protect)
                    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GIFT, "gift", [] {
                        return std::make_unique<FakeProtectMech>();
                    }));
                if (_options.extras)
                    _options.extras(list, match.journal);
            })
{
    // The turn count goes into the backup here because Load is what reads the level in.
    auto turn = std::make_unique<TurnMechBlockDataV20>();
    turn->count = _options.turns;
    match.backup.blocks.push_back({"turn", std::move(turn)});
}

int ComboRound::Load()
{
    return Prepare(match.Load());
}

int ComboRound::Reload()
{
    // Clearing first keeps a replay's list comparable with that of a first run.
    events.clear();
    return Prepare(match.Reload());
}

int ComboRound::Prepare(int code)
{
    // A failed load returns its own code untouched, before any handler or booster is set.
    if (code != 0)
        return code;
    match.Owner().onHit = [this](Tile& tile, Hit& hit) {
        // Hypothetical hits are left out, so the list holds real ones only.
        if (!hit.IsHypo())
            events.push_back({Now(), "tile hit", tile.NearestGridCell()});
    };
    // One booster that can't be placed makes the whole load report -1.
    for (const Booster& booster : _boosters)
        if (!Api().TrySpawnBoostTileForDebug(booster.pos, booster.mechId, booster.orient))
            return -1;
    Combos().CellHitMadeFromParquetCarryProcessEvent().Add(
        [this](IParquetCarryProcess&, BoardCell& cell) { events.push_back({Now(), "combo cell", cell.Pos()}); });
    return 0;
}

// Returns copies in recorded order, so a result taken earlier doesn't grow as the round goes on.
std::vector<TimedEvent> ComboRound::Events(const std::string& what) const
{
    std::vector<TimedEvent> selected;
    for (const TimedEvent& event : events)
        if (event.what == what)
            selected.push_back(event);
    return selected;
}

} // namespace Norvellan::Match3::Testing::ComboKit
