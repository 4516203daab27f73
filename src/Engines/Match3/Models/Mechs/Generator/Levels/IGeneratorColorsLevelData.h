#pragma once

#include <vector>

namespace Norvellan::Match3 {

// What the painter reads of the generator level data: the colour ids the
// level's tile generators may produce, as the level gives them. The
// generator level data implements it.
class IGeneratorColorsLevelData {
public:
    virtual ~IGeneratorColorsLevelData() = default;
    virtual const std::vector<int>& GeneratableColorIds() const = 0;
};

} // namespace Norvellan::Match3
