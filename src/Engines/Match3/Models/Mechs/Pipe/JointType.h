#pragma once

#include <array>

namespace Norvellan::Match3 {

// The shape of the pipe segments meeting at a grid node. The code is a mask
// of the segments leaving the node (1 down, 2 right, 4 up, 8 left); the
// primary diagonal joins the upper-left and lower-right cells around the
// node, the secondary one the upper-right and lower-left cells.
struct JointType {
    static constexpr int DOWN = 1;
    static constexpr int RIGHT = 2;
    static constexpr int UP = 4;
    static constexpr int LEFT = 8;

    int code = 0;
    bool blocksPrimaryDiagPassage = false;
    bool blocksSecondaryDiagPassage = false;
};

// Every joint type, by code. A single segment end blocks no diagonal; a
// corner blocks the diagonal it cuts off; a straight line or more blocks both.
inline constexpr std::array<JointType, 16> JOINT_TYPES = {{
    {0, false, false},
    {1, false, false},
    {2, false, false},
    {3, true, false},
    {4, false, false},
    {5, true, true},
    {6, false, true},
    {7, true, true},
    {8, false, false},
    {9, false, true},
    {10, true, true},
    {11, true, true},
    {12, true, false},
    {13, true, true},
    {14, true, true},
    {15, true, true},
}};

} // namespace Norvellan::Match3
