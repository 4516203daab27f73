/*
 * Gives each of the project's mechs a fixed integer, on top of those the base struct supplies. The
 * constants are listed by name, so the numbers jump about and a new entry goes in at its
 * alphabetical place whatever its value. No value occurs twice here. Since levels and replays
 * store the plain number, renaming a constant is harmless to saved data, but changing its value
 * makes old data point to another mech or to none.
 */
#pragma once

#include "Engines/Match3Core/Models/BaseMechId.h"

namespace Norvellan::Match3 {

// The project's mech ids (plain ints, stored in levels and replays).
struct MechId : Match3Core::BaseMechId {
    // The compiler does not object to two constants with the same value, so a new number has to be
    // compared with the whole list and with the base struct. Within this list 60 to 114 are taken
    // without a gap, which makes 115 the first free value above them.
    static constexpr int AQUARIUM = 97;
    static constexpr int BLANKET = 83;
    static constexpr int BOBBIN = 112;
    static constexpr int BOMB = 42;
    static constexpr int BOOK = 92;
    static constexpr int BOOST_ACTION = 16;
    static constexpr int BOOST_TILE_GOAL = 78;
    static constexpr int BOOST_TILE_TRIGGER_ACTION = 11;
    static constexpr int BOX = 65;
    static constexpr int BUBBLE = 67;
    static constexpr int BULB = 95;
    static constexpr int BUSH = 80;
    static constexpr int CAMERA = 94;
    static constexpr int CASKET = 93;
    static constexpr int CHAIN = 84;
    static constexpr int COCONUT = 113;
    static constexpr int COFFEE = 102;
    // Names that look alike have unrelated numbers, as here 109 for COIN and 44 for COLOR_BOMB
    // below; nothing can be derived from one id for another.
    static constexpr int COIN = 109;
    static constexpr int COLOR_BOMB = 44;
    static constexpr int COLOR_BOX = 114;
    static constexpr int COMBO = 50;
    static constexpr int CONVEYOR = 69;
    static constexpr int COOKIE = 64;
    static constexpr int DONUT_BOX = 66;
    static constexpr int DUCK = 63;
    static constexpr int ENVELOPE = 79;
    static constexpr int FAIL_PROLONG = 23;
    static constexpr int FILM_REEL = 88;
    static constexpr int FINISH = 22;
    static constexpr int FLOWER_POT = 77;
    static constexpr int FOLIAGE = 82;
    static constexpr int GENERATOR = 32;
    static constexpr int GIFT = 73;
    static constexpr int GOAL = 20;
    static constexpr int GRASS = 105;
    static constexpr int GRASS_SACK = 106;
    static constexpr int GRAVITY = 14;
    static constexpr int HIT = 30;
    static constexpr int HOLLOW = 72;
    static constexpr int HYDRANT = 103;
    static constexpr int ICE = 61;
    static constexpr int ICE_BLOCK = 107;
    static constexpr int ICE_CREAM = 86;
    static constexpr int INPUT = 10;
    static constexpr int JAM = 108;
    static constexpr int JELLY = 96;
    static constexpr int JET = 43;
    static constexpr int KEY = 60;
    static constexpr int KITE = 91;
    static constexpr int LIANA = 99;
    static constexpr int LINE = 41;
    static constexpr int LOLLIPOP = 76;
    static constexpr int LOLLIPOP_BOX = 87;
    static constexpr int MAGIC_TIME = 24;
    static constexpr int MATCH = 34;
    static constexpr int NEARBY_POS_ACTION = 12;
    static constexpr int NESTING_CAT = 110;
    static constexpr int PAINTER = 37;
    static constexpr int PARQUET = 71;
    static constexpr int PIPE = 68;
    static constexpr int POPCORN = 90;
    static constexpr int PORTAL = 70;
    static constexpr int PROGRESSION = 36;
    static constexpr int ROBOT = 75;
    static constexpr int RULER = 81;
    static constexpr int SAFE = 104;
    static constexpr int SCULPT = 98;
    static constexpr int SHUFFLE = 35;
    static constexpr int SIMPLE_TILE = 40;
    static constexpr int SNOW_GLOBE = 111;
    static constexpr int SPAWN = 33;
    static constexpr int START_BONUS = 17;
    static constexpr int SWAP = 15;
    static constexpr int TICKET = 100;
    static constexpr int TOWEL = 101;
    static constexpr int TURN = 21;
    static constexpr int TUTORIAL = 74;
    static constexpr int TV = 85;
    static constexpr int WALLPAPER = 89;
    // A constant added here under a name the base struct already uses would hide the inherited one
    // without an error.
    static constexpr int WATER = 62;
};

} // namespace Norvellan::Match3
