#pragma once

// A round with the real hit and match mechs on the game's mech API, a fake
// owner of plain coloured tiles (the simple-tile mech's place) and whatever
// fakes a test adds. The board is drawn as text, one character a cell: a
// digit 1-6 is a tile of that colour, '?' a tile of a colour kind still
// without colour, '.' a tile of no colour kind, '_' an empty enabled cell,
// '#' a disabled cell. Tiles are laid at load, so laying them starts no
// detection.

#include "../RulesTestKit.h"

#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/IDirectionHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMechListener.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Painter/ITilePaintReactMech.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::MatchKit {

using Journal = std::vector<std::string>;

inline std::string HitText(const Hit& hit)
{
    return std::string(hit.Strength() == HitStrength::Strong ? "strong" : "weak") + " c" + std::to_string(hit.ColorId())
        + " s" + std::to_string(hit.SourceId()) + (hit.IsHypo() ? " hypo" : "");
}

class KitTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<TileState>(); }
    void Perform2SaveState(TileState&) override {}
    void Perform2LoadState(const TileState&) override {}
};

using KitTilePool = Match3Core::M3Pool<KitTile, Match3Core::BaseTile>;

class KitInputMech final : public Match3Core::BaseInputMech<MechApi> {
protected:
    bool TryPerformExecuteAction(Match3Core::BaseInputAction&) override { return true; }
};

// Owns tiles: lays the picture's tiles at load, journals every hit of its
// tiles and kills a tile on a real hit (when killOnHit); counts the painter's
// reports on its tiles.
class KitTileOwnerMech : public StatelessTestMech, public ITileOwnMech, public ITilePaintReactMech {
public:
    KitTileOwnerMech(const std::vector<std::string>* picture, Journal* journal) : _picture(picture), _journal(journal) {}

    void Load(Match3Core::BaseLevel& level) override
    {
        StatelessTestMech::Load(level);
        if (!_picture)
            return;
        for (std::size_t r = 0; r < _picture->size(); ++r) {
            for (std::size_t c = 0; c < (*_picture)[r].size(); ++c) {
                const char ch = (*_picture)[r][c];
                if (ch == '#' || ch == '_')
                    continue;
                Tile& tile = ch == '?' ? Create(true, false, 0) : ch == '.' ? Create(false, false, 0) : Create(true, true, ch - '0');
                Api().LoadTileInCell(tile, Match3Core::GridCell(static_cast<int>(r), static_cast<int>(c)));
            }
        }
    }

    Tile& Create(bool isColorType, bool hasColor, int colorId)
    {
        return Api().CreateTile<KitTile>(this, Api().RoundShared<KitTilePool>(8), isColorType, hasColor, colorId);
    }

    Match3::TileGenerationSource* GetOwnTileGenerationSource(int) override { return nullptr; }
    int GetOwnTileSubId(const Tile&) override { return 0; }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker&, Tile&) override {}
    void ReactOnOwnTileHit(Tile& tile, Hit& hit) override
    {
        const std::string where = tile.fixedCell ? tile.fixedCell->ToString() : std::string("moving");
        if (_journal)
            _journal->push_back("tile" + where + " " + HitText(hit));
        if (stopHits)
            hit.Stop();
        if (onHit)
            onHit(tile, hit);
        if (killOnHit && !hit.IsHypo() && tile.isOnBoard)
            Api().KillTile(tile, false);
    }
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker&, Tile&, Hit&) override {}
    bool WillHaveEffectOnOwnTileStrongHit(Tile&) override { return true; }
    void ReactOnTilePainted(Tile&) override { ++paintedReactions; }

    int paintedReactions = 0;
    bool killOnHit = true;
    bool stopHits = false;
    std::function<void(Tile&, Hit&)> onHit;

private:
    const std::vector<std::string>* _picture;
    Journal* _journal;
};

enum class StopKind { None, Hit, Wave };

// An element on the edges between cells: journals the hits crossing them
// and may stop them.
class FakeEdgeReactor final : public StatelessTestMech, public IDirectionHitReactMech {
public:
    explicit FakeEdgeReactor(Journal& journal) : _journal(journal) {}
    int HitReactOrder() const override { return 0; }
    void ReactOnDirectionHit(BoardCell& from, BoardCell& to, Hit& hit) override
    {
        _journal.push_back("edge" + from.ToString() + to.ToString() + " " + HitText(hit));
        if (stop == StopKind::Hit)
            hit.Stop();
        else if (stop == StopKind::Wave)
            hit.StopParentWave();
    }
    StopKind stop = StopKind::None;

private:
    Journal& _journal;
};

inline std::unique_ptr<Match3Core::BaseMechDescriptor> EdgeReactorDescriptor(Journal& journal)
{
    Journal* target = &journal;
    return std::make_unique<LambdaDescriptor>(MechId::PIPE, "edge", [target] { return std::make_unique<FakeEdgeReactor>(*target); });
}

class RecordingMatchListener final : public IMatchMechListener {
public:
    explicit RecordingMatchListener(Journal& journal) : _journal(journal) {}
    void OnMatch(const MatchDetectionData& data) override
    {
        std::string cells;
        for (BoardCell* cell : data.involvedCells)
            cells += cell->ToString();
        _journal.push_back("OnMatch " + cells);
    }
    void OnMatchTriedToGenerateBoostTile(Tile* tile) override
    {
        _journal.push_back(std::string("OnMatchTriedToGenerateBoostTile ") + (tile ? "tile" : "null"));
    }
    void OnMatchEnded() override { _journal.push_back("OnMatchEnded"); }

private:
    Journal& _journal;
};

// The round: input, hit, match, the tile owner (as mech 40), then the extras
// in the order given.
class MatchRound {
public:
    using Extras = std::function<void(RulesTestEngine::DescriptorList&, Journal&)>;

    explicit MatchRound(std::vector<std::string> picture, Extras extras = {}, int seed = 1)
        : _picture(std::move(picture))
    {
        engine = std::make_unique<RulesTestEngine>([this, extras] {
            RulesTestEngine::DescriptorList list;
            list.push_back(std::make_unique<LambdaDescriptor>(MechId::INPUT, "input",
                                                              [] { return std::make_unique<KitInputMech>(); }));
            list.push_back(std::make_unique<HitMechDescriptor>());
            list.push_back(std::make_unique<MatchMechDescriptor>());
            list.push_back(std::make_unique<LambdaDescriptor>(MechId::SIMPLE_TILE, "simple-tile", [this] {
                return std::make_unique<KitTileOwnerMech>(&_picture, &journal);
            }));
            if (extras)
                extras(list, journal);
            return list;
        });
        const int rows = static_cast<int>(_picture.size());
        const int cols = static_cast<int>(_picture.front().size());
        std::vector<int> enabled;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (_picture[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#')
                    enabled.push_back(r * cols + c);
        backup.blocks.push_back({"board", BoardRecord(rows, cols, enabled)});
        _seed = seed;
    }

    int Load()
    {
        round = std::make_unique<LevelRound>(engine->CreateMechApi());
        return LoadRound();
    }

    // The same round cleared and loaded again, as the bot keeps one for all
    // its rounds.
    int Reload()
    {
        round->Clear();
        return LoadRound();
    }

    int LoadRound()
    {
        ImportBackup(level, backup, _seed);
        Engine::Log::SetEcho(false);
        const int code = round->Load(level);
        Engine::Log::SetEcho(true);
        if (MatchMech* match = round->FindMech<MatchMech>())
            matchListening = match->listeners.Subscribe(listener);
        return code;
    }

    MechApi& Api() const { return dynamic_cast<MechApi&>(round->GetBaseMechApi()); }
    HitMech& Hits() const { return *round->FindMech<HitMech>(); }
    MatchMech& Match() const { return *round->FindMech<MatchMech>(); }
    KitTileOwnerMech& Owner() const { return *round->FindMech<KitTileOwnerMech>(); }
    template <class T>
    T& Mech() const
    {
        return *round->FindMech<T>();
    }
    BoardCell* Cell(int row, int col) const { return Api().GetBoardCell(Match3Core::GridCell(row, col)); }
    Tile* TileAt(int row, int col) const { return Cell(row, col)->fixedTile; }

    // Swaps the tiles of two cells as a swap with a result ends: the tile
    // coming into `to` is handed to the match mech, the other is fixed quietly.
    void SwapIntoMatch(int fromRow, int fromCol, int toRow, int toCol)
    {
        Tile* moving = TileAt(fromRow, fromCol);
        Tile* other = TileAt(toRow, toCol);
        Api().UnfixTileFromCell(*moving, true);
        if (other) {
            Api().UnfixTileFromCell(*other, true);
            Api().FixTileInCell(*other, *Cell(fromRow, fromCol), true);
        }
        Match().PerformAffectTileOnSwapResult(*moving, *Cell(toRow, toCol));
    }

    // Journal lines that start with the prefix.
    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : journal)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    Journal journal;
    RecordingMatchListener listener{journal};
    std::unique_ptr<RulesTestEngine> engine;
    Match3Core::BackupLevelData backup;
    Level level;
    std::unique_ptr<LevelRound> round;

private:
    std::vector<std::string> _picture;
    int _seed = 1;
    Engine::EventSubscription matchListening;
};

} // namespace Norvellan::Match3::Testing::MatchKit
