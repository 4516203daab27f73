#pragma once

namespace Norvellan::Match3 {

// The ids of the input actions, as the replay text stores them. 1 to 13 are
// the player's actions; from MIN_DBG_ID on they are the debug tools', which
// only rounds that allow debugging execute.
struct InputActionId {
    static constexpr int NEARBY_POS = 1;
    static constexpr int BOOST_TILE_TRIGGER = 2;
    static constexpr int HAMMER_BOOST = 3;
    static constexpr int MAUL_BOOST = 4;
    static constexpr int GLOVE_BOOST = 5;
    static constexpr int EXIT = 6;
    static constexpr int SKIP = 7;
    static constexpr int ANSWER_PROLONG = 8;
    static constexpr int CONTINUE_MAGIC_TIME = 9;
    static constexpr int GLOVE_BOOST_FIRST_CELL = 10;
    static constexpr int ANY_KEY = 11;
    static constexpr int SKIP_TUTORIAL = 12;
    static constexpr int TUTORIAL_NEXT_STEP = 13;

    static constexpr int MIN_DBG_ID = 64;
    static constexpr int DBG_HIT = 64;
    static constexpr int DBG_SPAWN_BOOST_TILE = 65;
    static constexpr int DBG_CHANGE_TURNS = 66;
    static constexpr int DBG_SPAWN_SIMPLE_TILE = 67;
    static constexpr int DBG_EMPTY_TURN = 68;
    static constexpr int DBG_SHUFFLE = 69;
    static constexpr int DBG_EDGE_HIT = 70;
    static constexpr int DBG_WIN = 71;
    static constexpr int DBG_LOSE = 72;
    static constexpr int DBG_JET = 73;
};

} // namespace Norvellan::Match3
