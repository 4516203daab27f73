#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Game {

// What tells one guided tile's views from another's: its art, its receiver
// mark's place, its colours and its sounds. The views are one code.
struct GuidedTileLooks {
    int mechId;
    const char* elementTemplate;
    const char* receiverTemplate;
    // The looks are this base followed by 1 to LOOK_COUNT.
    const char* lookSpriteBase;
    // How many first children down from the element's display its sprite renderer sits.
    int spriteDepth;
    // The effect riding with a flight to the goal panel; none when null.
    const char* goalFxTemplate;
    // The look (1 to LOOK_COUNT) of the element's variant picture.
    int variantLook;
    // The receiver mark's place in its cell, in cells from the top-left corner.
    float markDeltaRow;
    float markDeltaCol;
    Engine::Color fxColor;
    const char* goalPanelSprite;
    const char* tapClip;
    const char* destroyClip;

    static constexpr int LOOK_COUNT = 4;
    // Elements made ahead beyond those on the board, and goal effects.
    static constexpr int ELEMENT_POOL_MARGIN = 5;
    static constexpr int GOAL_FX_POOL_SIZE = 5;
    static constexpr float GOAL_FX_DURATION = 1.0f;
};

inline constexpr GuidedTileLooks KEY_LOOKS{
    Match3::MechId::KEY, "Key_Element", "Key_ReceiverMark", "key-", 2, "Key_GoalFx", 4, 0.5f, 0.5f,
    Engine::Color(0.569f, 0.757f, 0.835f, 1.0f), "key.png", "key_tap", "key_destroy",
};

// Ducks rise to receivers above their cells: the mark hangs 0.63 cell over the cell's top edge.
inline constexpr GuidedTileLooks DUCK_LOOKS{
    Match3::MechId::DUCK, "Duck_Element", "Duck_ReceiverMark", "duck-", 1, nullptr, 2, -0.63f, 0.5f,
    Engine::Color(1.0f, 0.875f, 0.224f, 1.0f), "duck.png", "duck_tap", "duck_destroy",
};

} // namespace Norvellan::Game
