#pragma once

#include <string>

namespace Norvellan::Match3 {

// The boosts a player takes into a level (start boosts use 0 to 3) or buys
// when it fails.
enum class StartAndFailBoostsType {
    None = 0,
    ColorBomb = 1,
    DoubleJet = 2,
    BombAndRocket = 3,
    Moves = 7,
};

// "None", "ColorBomb", ...; the number for a value without a name.
inline std::string StartAndFailBoostsTypeName(StartAndFailBoostsType type)
{
    switch (type) {
    case StartAndFailBoostsType::None: return "None";
    case StartAndFailBoostsType::ColorBomb: return "ColorBomb";
    case StartAndFailBoostsType::DoubleJet: return "DoubleJet";
    case StartAndFailBoostsType::BombAndRocket: return "BombAndRocket";
    case StartAndFailBoostsType::Moves: return "Moves";
    }
    return std::to_string(static_cast<int>(type));
}

// One start boost chosen in the start-level window. Read-only once made, so
// copies stand for the shared object.
class StartAndFailBoostsInfo {
public:
    StartAndFailBoostsInfo(StartAndFailBoostsType type, bool isFree) : _type(type), _isFree(isFree) {}

    StartAndFailBoostsType Type() const { return _type; }
    bool IsFree() const { return _isFree; }

    bool operator==(const StartAndFailBoostsInfo&) const = default;

private:
    StartAndFailBoostsType _type;
    bool _isFree;
};

} // namespace Norvellan::Match3
