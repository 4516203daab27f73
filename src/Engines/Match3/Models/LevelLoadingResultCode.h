/*
 * Numbers the project's level loading failures from 100 to 151 without a gap, above the core's own
 * codes, which the struct inherits. A mech returns one of these ints, and the two static queries
 * turn an int back into a name or tell whether it has its own message.
 */
#pragma once

#include "Engines/Match3Core/Models/BaseLevelLoadingResultCode.h"

#include <string_view>

namespace Norvellan::Match3 {

// The codes the project's mechs return from their post-load step when the
// level data is unusable (plain ints, like the core's 0 to 2).
struct LevelLoadingResultCode : Match3Core::BaseLevelLoadingResultCode {
    // Each value is written out, so moving or inserting a line changes no other code. The compiler
    // accepts two constants with the same value, so a new code needs a number not yet used here.
    static constexpr int COLORS_NOT_DEFINED = 100;
    static constexpr int LEVEL_PAINT_FAILED = 101;
    static constexpr int INVALID_ROBOT_ROAD_FOUND = 102;
    static constexpr int NO_ROUND_GOALS = 103;
    // Completion on start has a separate code for each kind of target: 104 for round goals, 125
    // for special goals, and 106, 131, 132, 138 and 139 for the flower shelf, bookcase, bulb
    // stand, aquarium and liana.
    static constexpr int ROUND_GOAL_COMPLETE_ON_START = 104;
    static constexpr int TOO_MANY_FLOWER_POTS = 105;
    static constexpr int FLOWER_SHELF_COMPLETE_ON_START = 106;
    static constexpr int NOT_ENOUGH_GIFT_FLOWERS = 107;
    static constexpr int NOT_ENOUGH_FLOWER_MARKS = 108;
    static constexpr int BLANKET_WITHOUT_BUTTONS = 109;
    // 110 to 112 have wallpaper counterparts 11 higher, 121 to 123, in the same order.
    static constexpr int PARTIAL_DONUT_BOX_UNDER_BLANKET = 110;
    static constexpr int PARTIAL_RULER_UNDER_BLANKET = 111;
    static constexpr int DISABLED_CELL_UNDER_BLANKET_BOUND = 112;
    static constexpr int GRAVITY_ROUTES_ERROR = 113;
    static constexpr int INVALID_TV_FOUND = 114;
    // A missing goal is reported per element too: 115, 127, 133, 134, 144, 148 and 150.
    static constexpr int ROBOT_GOAL_NOT_FOUND = 115;
    static constexpr int INVALID_TV_MARKS_FOUND = 116;
    static constexpr int INVALID_ICE_CREAM_COLOR = 117;
    // Zero weights in the kite generator have their own code, 126.
    static constexpr int ZERO_WEIGHTS_IN_GENERATOR = 118;
    static constexpr int EMPTY_LOLLIPOP_BOX_FOUND = 119;
    static constexpr int INVALID_LOLLIPOP_BOX_MARKS_FOUND = 120;
    static constexpr int PARTIAL_DONUT_BOX_UNDER_WALLPAPER = 121;
    static constexpr int PARTIAL_RULER_UNDER_WALLPAPER = 122;
    static constexpr int DISABLED_CELL_UNDER_WALLPAPER_BOUND = 123;
    static constexpr int WALLPAPER_WITHOUT_INNER_GOAL_FOUND = 124;
    static constexpr int SPECIAL_GOAL_COMPLETE_ON_START = 125;
    static constexpr int ZERO_WEIGHTS_IN_KITE_GENERATOR = 126;
    static constexpr int CAMERA_GOAL_NOT_FOUND = 127;
    static constexpr int NOT_ENOUGH_CASKET_RINGS = 128;
    static constexpr int NOT_ENOUGH_RING_MARKS = 129;
    static constexpr int TOO_MANY_BOOKS = 130;
    static constexpr int BOOKCASE_COMPLETE_ON_START = 131;
    static constexpr int BULB_STAND_COMPLETE_ON_START = 132;
    static constexpr int CASKET_GOAL_NOT_FOUND = 133;
    static constexpr int KITE_GOAL_NOT_FOUND = 134;
    static constexpr int TOO_MANY_KITES = 135;
    static constexpr int KITE_GENERATOR_REQUIRED = 136;
    static constexpr int TOO_MANY_FISH_FOODS = 137;
    static constexpr int AQUARIUM_COMPLETE_ON_START = 138;
    static constexpr int LIANA_COMPLETE_ON_START = 139;
    static constexpr int TOO_MANY_SCISSORS = 140;
    // 141 and 142 name any multi-cell object, where 110, 111, 121 and 122 name just the donut box
    // or the ruler.
    static constexpr int PARTIAL_MULTI_CELL_OBJECT_UNDER_BLANKET = 141;
    static constexpr int PARTIAL_MULTI_CELL_OBJECT_UNDER_WALLPAPER = 142;
    static constexpr int SCULPT_GOAL_REQUIRES_ALL_MODE = 143;
    static constexpr int TICKET_GOAL_NOT_FOUND = 144;
    static constexpr int HYDRANT_OUTLETS_NOT_DEFINED = 145;
    static constexpr int NOT_ENOUGH_SAFES = 146;
    static constexpr int GRASS_CONFLICTS_WITH_PARQUET = 147;
    static constexpr int GRASS_GOAL_NOT_FOUND = 148;
    static constexpr int GEM_IN_ICE = 149;
    static constexpr int COIN_GOAL_NOT_FOUND = 150;
    // The highest code so far; 152 continues the run.
    static constexpr int COIN_GOAL_CONFLICTS_WITH_OTHERS = 151;

    // The code's name when it is one of the project's codes, else empty.
    static std::string_view NameOf(int code);
    // Whether the code has a message of its own: a project code that some mech
    // returns (110, 111, 121, 122, 126 and 149 are named but never returned).
    static bool HasOwnMessage(int code);
};

} // namespace Norvellan::Match3
