/*
 * Holds the registry of the game's mechs as one constant table and gives access to it whole or by
 * id. Each row joins a mech's id and names with its two policies, its kind and the block versions
 * its importers read, so a descriptor can answer from the row before its mech exists. The rows are
 * fixed at compile time and live as long as the program, which lets MechDescriptor keep a
 * reference to one. Positions in the table are not ids: a lookup by id goes through FindRow, while
 * a walk through Rows follows registry order.
 */
#include "Engines/Match3/Models/Mechs/MechTable.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

namespace {

using I = Match3Core::InLevelIncludingPolicy;
using D = Match3Core::LevelDataImportingPolicy;
using K = MechKind;

// id, constant, block name, included, imported, kind, block versions,
// legacy block, supplies a missing block.
constexpr MechTableRow ROWS[] = {
    {MechId::AQUARIUM, "AQUARIUM", "aquarium", I::Optional, D::Always, K::MultiCellObject, {1, {65}}, {}, false},
    {MechId::BLANKET, "BLANKET", "blanket", I::Optional, D::Always, K::Cover, {2, {44, 55}}, {}, false},
    {MechId::BOBBIN, "BOBBIN", "bobbin", I::Optional, D::Always, K::Tile, {1, {79}}, {}, false},
    {MechId::BOMB, "BOMB", "bomb", I::Always, D::Optional, K::Booster, {2, {20, 50}}, {}, false},
    {MechId::BOOK, "BOOK", "book", I::Optional, D::Always, K::MultiCellObject, {1, {59}}, {}, false},
    {MechId::BOOST_ACTION, "BOOST_ACTION", "boost-action", I::Always, D::Never, K::Booster, {}, {}, false},
    {MechId::BOOST_TILE_GOAL, "BOOST_TILE_GOAL", "boost-tile-goal", I::Optional, D::Never, K::Booster, {3, {38, 44, 55}}, {}, false},
    {MechId::BOOST_TILE_TRIGGER_ACTION, "BOOST_TILE_TRIGGER_ACTION", "boost-tile-trigger-action", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::BOX, "BOX", "box", I::Optional, D::Always, K::CellBlocker, {4, {20, 30, 44, 55}}, {}, false},
    {MechId::BUBBLE, "BUBBLE", "bubble", I::Optional, D::Always, K::Tile, {4, {20, 44, 50, 55}}, {}, false},
    {MechId::BULB, "BULB", "bulb", I::Optional, D::Always, K::MultiCellObject, {1, {63}}, {}, false},
    {MechId::BUSH, "BUSH", "bush", I::Optional, D::Always, K::Cover, {4, {41, 43, 44, 55}}, {}, false},
    {MechId::CAMERA, "CAMERA", "camera", I::Optional, D::Always, K::CellBlocker, {1, {58}}, {}, false},
    {MechId::CASKET, "CASKET", "casket", I::Optional, D::Always, K::Tile, {1, {58}}, {}, false},
    {MechId::CHAIN, "CHAIN", "chain", I::Optional, D::Always, K::CellBlocker, {3, {45, 47, 55}}, {}, false},
    {MechId::COCONUT, "COCONUT", "coconut", I::Optional, D::Always, K::Tile, {1, {84}}, {}, false},
    {MechId::COFFEE, "COFFEE", "coffee", I::Optional, D::Always, K::Tile, {1, {70}}, {}, false},
    {MechId::COIN, "COIN", "coin", I::Optional, D::Always, K::Tile, {1, {76}}, {}, false},
    {MechId::COMBO, "COMBO", "combo", I::Always, D::Never, K::Booster, {}, {}, false},
    {MechId::COLOR_BOMB, "COLOR_BOMB", "color-bomb", I::Always, D::Optional, K::Booster, {2, {20, 50}}, {}, false},
    {MechId::COLOR_BOX, "COLOR_BOX", "color-box", I::Optional, D::Always, K::CellBlocker, {1, {84}}, {}, false},
    {MechId::CONVEYOR, "CONVEYOR", "conveyor", I::Optional, D::Always, K::Cover, {1, {25}}, {}, false},
    {MechId::COOKIE, "COOKIE", "cookie", I::Optional, D::Always, K::Tile, {4, {20, 28, 44, 55}}, {}, false},
    {MechId::DONUT_BOX, "DONUT_BOX", "donut-box", I::Optional, D::Always, K::MultiCellObject, {4, {20, 44, 55, 73}}, {}, false},
    {MechId::DUCK, "DUCK", "duck", I::Optional, D::Always, K::Tile, {5, {20, 31, 36, 44, 55}}, {}, false},
    {MechId::ENVELOPE, "ENVELOPE", "envelope", I::Optional, D::Always, K::CellBlocker, {4, {39, 44, 55, 73}}, {}, false},
    {MechId::FAIL_PROLONG, "FAIL_PROLONG", "fail-prolong", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::FILM_REEL, "FILM_REEL", "film-reel", I::Optional, D::Always, K::Tile, {3, {54, 55, 73}}, {}, false},
    {MechId::FINISH, "FINISH", "finish", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::FLOWER_POT, "FLOWER_POT", "flower-pot", I::Optional, D::Always, K::MultiCellObject, {4, {37, 42, 44, 55}}, {}, false},
    {MechId::FOLIAGE, "FOLIAGE", "foliage", I::Optional, D::Always, K::Cover, {3, {43, 44, 55}}, {}, false},
    {MechId::HYDRANT, "HYDRANT", "hydrant", I::Optional, D::Always, K::Cover, {1, {70}}, {}, false},
    {MechId::MAGIC_TIME, "MAGIC_TIME", "magicTime", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::GENERATOR, "GENERATOR", "generator", I::Always, D::Always, K::Tile, {2, {20, 50}}, {}, false},
    {MechId::GIFT, "GIFT", "gift", I::Optional, D::Always, K::CellBlocker, {4, {29, 42, 44, 55}}, {}, false},
    {MechId::GOAL, "GOAL", "goal", I::Always, D::Always, K::Rule, {3, {55, 76, 81}}, {}, true},
    {MechId::GRASS, "GRASS", "grass", I::Optional, D::Always, K::Cover, {1, {71}}, {}, false},
    {MechId::GRASS_SACK, "GRASS_SACK", "grass-sack", I::Optional, D::Always, K::CellBlocker, {1, {72}}, {}, false},
    {MechId::GRAVITY, "GRAVITY", "gravity", I::Always, D::Optional, K::Rule, {}, {}, false},
    {MechId::HIT, "HIT", "hit", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::HOLLOW, "HOLLOW", "hollow", I::Optional, D::Always, K::Cover, {1, {28}}, {}, false},
    {MechId::ICE, "ICE", "ice", I::Optional, D::Always, K::CellBlocker, {4, {31, 44, 55, 73}}, {"mech:chain", {2, {20, 30}}}, false},
    {MechId::ICE_BLOCK, "ICE_BLOCK", "ice-block", I::Optional, D::Always, K::CellBlocker, {1, {74}}, {}, false},
    {MechId::ICE_CREAM, "ICE_CREAM", "ice-cream", I::Optional, D::Always, K::MultiCellObject, {3, {49, 55, 82}}, {}, false},
    {MechId::INPUT, "INPUT", "input", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::JAM, "JAM", "jam", I::Optional, D::Always, K::Cover, {1, {74}}, {}, false},
    {MechId::JELLY, "JELLY", "jelly", I::Optional, D::Always, K::Tile, {1, {64}}, {}, false},
    {MechId::JET, "JET", "jet", I::Always, D::Optional, K::Booster, {2, {20, 50}}, {}, false},
    {MechId::KEY, "KEY", "key", I::Optional, D::Always, K::Tile, {4, {31, 36, 44, 55}}, {"mech:rune", {1, {20}}}, false},
    {MechId::KITE, "KITE", "kite", I::Optional, D::Always, K::Tile, {1, {62}}, {}, false},
    {MechId::LIANA, "LIANA", "liana", I::Optional, D::Always, K::MultiCellObject, {1, {69}}, {}, false},
    {MechId::LINE, "LINE", "line", I::Always, D::Optional, K::Booster, {2, {20, 50}}, {}, false},
    {MechId::LOLLIPOP, "LOLLIPOP", "lollipop", I::Optional, D::Always, K::Tile, {3, {35, 44, 55}}, {}, false},
    {MechId::LOLLIPOP_BOX, "LOLLIPOP_BOX", "lollipop-box", I::Optional, D::Always, K::MultiCellObject, {2, {53, 55}}, {}, false},
    {MechId::MATCH, "MATCH", "match", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::NEARBY_POS_ACTION, "NEARBY_POS_ACTION", "nearby-pos-action", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::NESTING_CAT, "NESTING_CAT", "nesting-cat", I::Optional, D::Always, K::Tile, {1, {77}}, {}, false},
    {MechId::PAINTER, "PAINTER", "painter", I::Always, D::Optional, K::Rule, {1, {31}}, {"tile-color-groups", {1, {20}}}, false},
    {MechId::PARQUET, "PARQUET", "parquet", I::Optional, D::Always, K::Cover, {3, {27, 44, 55}}, {}, false},
    {MechId::PIPE, "PIPE", "pipe", I::Optional, D::Always, K::Cover, {2, {22, 61}}, {}, false},
    {MechId::POPCORN, "POPCORN", "popcorn", I::Optional, D::Always, K::CellBlocker, {1, {56}}, {}, false},
    {MechId::PORTAL, "PORTAL", "portal", I::Optional, D::Always, K::Rule, {1, {26}}, {}, false},
    {MechId::PROGRESSION, "PROGRESSION", "progression", I::Always, D::Always, K::Rule, {1, {31}}, {"progression", {2, {20, 23}}}, false},
    {MechId::ROBOT, "ROBOT", "robot", I::Optional, D::Always, K::MultiCellObject, {3, {34, 44, 55}}, {}, false},
    {MechId::RULER, "RULER", "ruler", I::Optional, D::Always, K::MultiCellObject, {3, {42, 44, 55}}, {}, false},
    {MechId::SAFE, "SAFE", "safe", I::Optional, D::Always, K::MultiCellObject, {1, {71}}, {}, false},
    {MechId::SCULPT, "SCULPT", "sculpt", I::Optional, D::Always, K::CellBlocker, {1, {66}}, {}, false},
    {MechId::SHUFFLE, "SHUFFLE", "shuffle", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::SIMPLE_TILE, "SIMPLE_TILE", "simple-tile", I::Always, D::Optional, K::Tile, {3, {20, 44, 55}}, {}, false},
    {MechId::SNOW_GLOBE, "SNOW_GLOBE", "snow-globe", I::Optional, D::Always, K::Tile, {1, {83}}, {}, false},
    {MechId::SPAWN, "SPAWN", "spawn", I::Always, D::Never, K::Rule, {}, {}, false},
    {MechId::START_BONUS, "START_BONUS", "start-bonus", I::Always, D::Optional, K::Rule, {1, {40}}, {"mech:start-boosts", {1, {32}}}, false},
    {MechId::SWAP, "SWAP", "swap", I::Always, D::Optional, K::Rule, {}, {}, false},
    {MechId::TICKET, "TICKET", "ticket", I::Optional, D::Always, K::MultiCellObject, {1, {67}}, {}, false},
    {MechId::TOWEL, "TOWEL", "towel", I::Optional, D::Always, K::MultiCellObject, {1, {68}}, {}, false},
    {MechId::TURN, "TURN", "turn", I::Always, D::Always, K::Rule, {1, {20}}, {}, false},
    {MechId::TUTORIAL, "TUTORIAL", "tutorial", I::Optional, D::Optional, K::Rule, {1, {33}}, {}, false},
    {MechId::TV, "TV", "tv", I::Optional, D::Always, K::MultiCellObject, {3, {46, 48, 55}}, {}, false},
    {MechId::WALLPAPER, "WALLPAPER", "wallpaper", I::Optional, D::Always, K::Cover, {1, {75}}, {}, false},
    {MechId::WATER, "WATER", "water", I::Optional, D::Always, K::Tile, {5, {20, 21, 44, 52, 55}}, {}, false},
};

// Stops the build when a row is added or dropped without this number being changed too. The header
// counts these as registry rows 2 to 81, which is 81 - 2 + 1 = 80, so ROWS[0] is registry row 2
// and ROWS[79] is row 81. Only the number of rows is tested here: a repeated id, a swapped pair of
// rows or a version count that disagrees with its list still compiles, so check those by hand when
// editing the table.
static_assert(std::size(ROWS) == 80);

} // namespace

// Gives the rows in table order, which is not sorted by name (COMBO stands before COLOR_BOMB).
// MechStartOrder names this order as the tie-break between mechs with equal start values, so
// moving a row can change which mech starts first. A reader of block versions has to look at both
// version lists of a row: ICE reads versions 31, 44, 55 and 73 of its own block and 20 and 30 of
// "mech:chain", while PROGRESSION has the same block id in both places, with version 31 in one and
// 20 and 23 in the other.
std::span<const MechTableRow> MechTable::Rows()
{
    // The span takes its length of 80 from the array type and copies no row. It points into
    // constant storage, so a caller may keep it, or a pointer to one of its rows, for the whole
    // run.
    return ROWS;
}

// Finds a row by comparing ids from the top, so the cost grows with the table, at most 80
// comparisons. MechDescriptor calls it once and keeps the result, which is the pattern to follow
// for code that needs the row often. The pointer refers to the table itself and not to a copy, so
// two lookups of one id give the same address and nobody has to free it.
const MechTableRow* MechTable::FindRow(int mechId)
{
    // The loop variable must stay a reference: with a copy, the address returned below would point
    // at a local that is gone after the return. If two rows had the same id, the earlier one would
    // win and the later could not be reached by id.
    for (const MechTableRow& row : ROWS)
        if (row.id == mechId)
            return &row;
    // An unknown id is not an error at this level. The caller decides: MechDescriptor turns the
    // null into an exception that names the id.
    return nullptr;
}

} // namespace Norvellan::Match3
