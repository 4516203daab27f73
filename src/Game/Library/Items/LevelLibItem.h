#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Json/Json.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

enum class ELevelHardness {
    Medium = 1,
    Hard = 2,
    Easy = 3,
    AutoEventEasy = 4,
    AutoEventMedium = 5,
    AutoEventHard = 6,
    HardcoreEventEasy = 7,
    HardcoreEventMedium = 8,
    HardcoreEventHard = 9,
    BonusLevel = 10,
    OneTryLevel = 11,
};
enum class LevelType { Usual = 0, AutoEvent = 1, Hardcore = 2 };
enum class LevelDifficulty { Easy = 0, Medium = 1, Hard = 2, Bonus = 3, OneTry = 4 };
enum class LevelLibraryType { Usual = 0, Event = 1 };

struct ColorData {
    std::int32_t color = 0;
    float value = 0.0f;
};
QM_JSON_RECORD(ColorData)

// An ease correction of a level, chosen by the player's fail streak and audience.
struct ComplexityData {
    std::string logName;
    Engine::Json::RawValue targeting; // ResponseTargeting[], read by the targeting rules
    std::int32_t count = 0;
    std::vector<ColorData> colors;
    std::int32_t steps = 0;
};
QM_JSON_RECORD(ComplexityData)

// A match-3 level of the "level" or "eventLevel" section.
class LevelLibItem : public Core::BaseLibItem {
public:
    static constexpr std::int32_t MAX_ORDER = 99999;

    std::int32_t order = 0;
    std::string file;
    std::uint32_t size = 0;
    std::int32_t hardness = 0;
    std::vector<DropData> drop;
    std::int32_t background = 0;
    std::vector<std::int32_t> recommendedSeeds;
    std::vector<ComplexityData> complexity;

    // Whether the order has a place in the list of levels by order.
    bool HasValidOrder() const { return order >= 0 && order <= MAX_ORDER; }

    // From the hardness; a value outside 1 to 11 fails with std::out_of_range.
    LevelType Type() const;
    LevelDifficulty Difficulty() const;

    LevelLibraryType LibraryType() const { return _libraryType; }
    void SetLibraryType(LevelLibraryType type) { _libraryType = type; }

    // Built from "drop" on first use and kept.
    const Drops& GetDrops() const;
    // The "levelHardness" item of the level's hardness; fails when there is none.
    const Drops& HardnessDrops() const;
    // What its win pays of a currency: its hardness's drop and its own.
    std::int32_t WinMoney(std::int32_t currencyId) const;
    // The "bundle" item of "background", looked up on first use; null when absent.
    Core::BundleLibItem* BackgroundLibItem() const;

    // "logName", or "index{0}" with the correction's position in "complexity".
    std::string GetComplexityName(const ComplexityData& data) const;

private:
    LevelLibraryType _libraryType = LevelLibraryType::Usual;
    LazyDrops _drops;
    mutable std::optional<Core::BundleLibItem*> _background;
};
QM_JSON_RECORD(LevelLibItem)

} // namespace Norvellan::Game
