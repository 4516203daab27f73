/*
 * Picks the canvas match value for a screen by a nearest-ratio lookup in a landscape or a portrait
 * table. The entry point chooses the table by orientation, and GetMinDiffValue scans all its rows;
 * values are not interpolated between rows.
 */
#include "Game/UI/CanvasScalerConstants.h"

#include <cmath>

namespace Norvellan::Game {

const CanvasScalerConstants::Ratios& CanvasScalerConstants::HorizontalRatios()
{
    // Built at the first call and shared afterwards. The rows are not sorted by ratio (3:2 follows
    // 5:4), which the full scan allows.
    static const Ratios ratios = {{HOR_RATIO_21_9, 1.0f}, {HOR_RATIO_20_9, 1.0f}, {HOR_RATIO_19_5_9, 1.0f},
        {HOR_RATIO_19_9, 1.0f}, {HOR_RATIO_18_5_9, 1.0f}, {HOR_RATIO_18_9, 1.0f}, {HOR_RATIO_16_9, 1.0f},
        {HOR_RATIO_16_10, 0.0f}, {HOR_RATIO_4_3, 0.0f}, {HOR_RATIO_5_4, 0.0f}, {HOR_RATIO_3_2, 0.0f},
        {HOR_RATIO_1_43_1, 0.0f}, {HOR_RATIO_1_1, 0.5f}};
    return ratios;
}

const CanvasScalerConstants::Ratios& CanvasScalerConstants::VerticalRatios()
{
    static const Ratios ratios = {{VERT_RATIO_21_9, 0.4f}, {VERT_RATIO_19_9, 0.45f}, {VERT_RATIO_16_9, 0.5f},
        {VERT_RATIO_16_10, 0.45f}, {VERT_RATIO_4_3, 0.35f}, {VERT_RATIO_5_4, 0.3f}, {VERT_RATIO_3_2, 0.44f},
        {VERT_RATIO_1_43_1, 0.4f}};
    return ratios;
}

float CanvasScalerConstants::GetClosestCanvasScalerValue(float width, float height)
{
    // 1920 x 1080 gives about 1.778 and the landscape 16:9 row, 1.0; 1080 x 1920 gives the
    // portrait one, 0.5.
    return width >= height ? GetClosestCanvasScalerValueHorizontal(width / height)
                           : GetClosestCanvasScalerValueVertical(height / width);
}

float CanvasScalerConstants::GetClosestCanvasScalerValueHorizontal(float currentRatio)
{
    return GetMinDiffValue(HorizontalRatios(), currentRatio);
}

float CanvasScalerConstants::GetClosestCanvasScalerValueVertical(float currentRatio)
{
    return GetMinDiffValue(VerticalRatios(), currentRatio);
}

float CanvasScalerConstants::GetMinDiffValue(const Ratios& ratios, float currentRatio)
{
    float value = 0.0f;
    // A finite ratio beats this at the first row. An infinite or NaN ratio, as from a zero side,
    // never passes the test below and yields 0.
    float minDiff = INFINITY;
    for (const auto& [ratio, match] : ratios) {
        const float diff = std::fabs(ratio - currentRatio);
        if (diff < minDiff) {
            minDiff = diff;
            value = match;
        }
    }
    return value;
}

} // namespace Norvellan::Game
