#pragma once

#include <utility>
#include <vector>

namespace Norvellan::Game {

// How the root canvas scales with the screen: the canvas scaler's match
// value (0 matches the width, 1 the height) of the known aspect ratio closest
// to the screen's, the larger side over the smaller.
class CanvasScalerConstants {
public:
    CanvasScalerConstants() = delete;

    static constexpr float HOR_RATIO_21_9 = 21.0f / 9.0f;
    static constexpr float HOR_RATIO_20_9 = 20.0f / 9.0f;
    static constexpr float HOR_RATIO_19_5_9 = 19.5f / 9.0f;
    static constexpr float HOR_RATIO_19_9 = 19.0f / 9.0f;
    static constexpr float HOR_RATIO_18_5_9 = 18.5f / 9.0f;
    static constexpr float HOR_RATIO_18_9 = 18.0f / 9.0f;
    static constexpr float HOR_RATIO_16_9 = 16.0f / 9.0f;
    static constexpr float HOR_RATIO_16_10 = 16.0f / 10.0f;
    static constexpr float HOR_RATIO_4_3 = 4.0f / 3.0f;
    static constexpr float HOR_RATIO_5_4 = 5.0f / 4.0f;
    static constexpr float HOR_RATIO_3_2 = 3.0f / 2.0f;
    static constexpr float HOR_RATIO_1_43_1 = 1.43f;
    static constexpr float HOR_RATIO_1_1 = 1.0f;

    static constexpr float VERT_RATIO_21_9 = 21.0f / 9.0f;
    static constexpr float VERT_RATIO_19_9 = 19.0f / 9.0f;
    static constexpr float VERT_RATIO_16_9 = 16.0f / 9.0f;
    static constexpr float VERT_RATIO_16_10 = 16.0f / 10.0f;
    static constexpr float VERT_RATIO_4_3 = 4.0f / 3.0f;
    static constexpr float VERT_RATIO_5_4 = 5.0f / 4.0f;
    static constexpr float VERT_RATIO_3_2 = 3.0f / 2.0f;
    static constexpr float VERT_RATIO_1_43_1 = 1.43f;

    // (aspect ratio, match value) in lookup order: the order decides ties.
    using Ratios = std::vector<std::pair<float, float>>;
    static const Ratios& HorizontalRatios();
    static const Ratios& VerticalRatios();

    // Width over height looked up among the landscape rows when the screen
    // is at least as wide as tall, height over width among the portrait rows
    // otherwise.
    static float GetClosestCanvasScalerValue(float width, float height);
    static float GetClosestCanvasScalerValueHorizontal(float currentRatio);
    static float GetClosestCanvasScalerValueVertical(float currentRatio);
    // The value of the row whose ratio differs least (single precision); on
    // a tie the earlier row. 0 for no rows.
    static float GetMinDiffValue(const Ratios& ratios, float currentRatio);
};

} // namespace Norvellan::Game
