#pragma once

// Rounds of the game's engine object with colour bombs on the start board:
// a plain level (see PlainRoundKit.h) whose generators drop nothing, so what
// a blow removes stays removed, plus extra blocks ("color-bomb", "goal",
// "boost-tile-goal"). A journal of the colour bomb view's calls, stamped with
// round time.

#include "../../SimpleTile/PlainRoundKit.h"

#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombBlowProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/IColorBombMechListener.h"
#include "Engines/Match3/Models/Tiles/Tile.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::ColorBombKit {

struct ExtraBlock {
    std::string id;
    int reqVer;
    std::string data;
};

// The plain level without generator drops, with the extra blocks appended.
inline std::string LevelText(PlainLevel plain, const std::vector<ExtraBlock>& extras)
{
    nlohmann::json tiles = nlohmann::json::array();
    nlohmann::json weights = nlohmann::json::array();
    for (const int color : plain.colors) {
        tiles.push_back({{"m", 40}, {"t", color}});
        weights.push_back(1.0);
    }
    plain.generatorData = nlohmann::json{{"colors", plain.colors},
                                         {"tiles", tiles},
                                         {"usuals", {{"layouts", nlohmann::json::array()}, {"props", {{"w", weights}}}}}}
                              .dump();
    nlohmann::json level = nlohmann::json::parse(PlainLevelText(plain));
    for (const ExtraBlock& extra : extras)
        level["blocks"].push_back({{"id", extra.id}, {"reqVer", extra.reqVer}, {"data", extra.data}});
    return level.dump();
}

// A "color-bomb" block of version 20 with the cells of the indexes.
inline ExtraBlock ColorBombBlock(std::vector<int> cellIndexes)
{
    return {"color-bomb", 20, nlohmann::json{{"tiles", cellIndexes}}.dump()};
}

class BlowJournal final : public IColorBombMechListener {
public:
    explicit BlowJournal(LevelRound& round) : _round(round) {}

    void OnColorBombBlowProcessStart(ColorBombBlowProcess& proc) override
    {
        Add("start c" + std::to_string(proc.TargetColorId()) + " n" + std::to_string(proc.TargetTiles().size()));
    }
    void OnColorBombBlowProcessProjectilesStart(ColorBombBlowProcess& proc) override
    {
        Add("launch n" + std::to_string(proc.TargetTiles().size()));
    }
    void OnColorBombBlowProcessHitsStart(ColorBombBlowProcess& /*proc*/) override { Add("hits"); }
    void OnColorBombBlowProcessTileHitStart(Tile& targetTile) override
    {
        struckIds.push_back(targetTile.Id());
        Add("strike");
    }
    void OnColorBombBlowProcessTileHitDone(int targetTileId) override
    {
        Add(targetTileId == struckIds.back() ? "struck" : "struck another tile");
    }

    // "event@time" since the origin.
    std::vector<std::string> lines;
    std::vector<int> struckIds;
    int origin = 0;

private:
    void Add(const std::string& event) { lines.push_back(event + "@" + std::to_string(_round.PassedTime() - origin)); }

    LevelRound& _round;
};

// The tiles on the board with that colour.
inline int CountColor(PlainRound& round, int colorId)
{
    int count = 0;
    for (const std::string& row : round.Picture())
        for (const char ch : row)
            if (ch == '0' + colorId)
                ++count;
    return count;
}

inline MechApi& Api(PlainRound& round)
{
    return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());
}

inline BoardCell& Cell(PlainRound& round, int row, int col)
{
    return *Api(round).GetBoardCell(Match3Core::GridCell(row, col));
}

} // namespace Norvellan::Match3::Testing::ColorBombKit
