/*
 * Updates a mean in place from the item count, without storing the items.
 */
#pragma once

namespace Norvellan::Game {

// A running mean of floats.
class AverageFloat {
public:
    void AddItem(float item)
    {
        const float count = _itemCount + 1.0f;
        // Items 2, 4 and 9 give 2, 3 and 5.
        Value = Value + (item - Value) / count;
        _itemCount = count;
    }
    void Clear()
    {
        Value = 0.0f;
        _itemCount = 0.0f;
    }

    float Value = 0.0f;

private:
    float _itemCount = 0.0f;
};

} // namespace Norvellan::Game
