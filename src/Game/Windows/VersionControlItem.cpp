/*
 * Fills one side of the save choice with a date, a level and two currency counts, and reads the
 * shown texts back. Load and the getters share Part, which looks the text up by name on each call,
 * so nothing is cached and no binding step has to come first.
 */
#include "Game/Windows/VersionControlItem.h"

#include "Game/Player/Data/PlayerData.h"
#include "Game/Windows/SystemWindowParts.h"

namespace Norvellan::Game {

namespace {

// A currency list shorter than expected shows "0" for the entry it lacks.
std::string VersionControlItemCount(const PlayerData& data, std::size_t entry)
{
    const auto& counts = data.moneyData.currencyCounts;
    return std::to_string(entry < counts.size() ? counts[entry].count : 0);
}

} // namespace

Engine::Text* VersionControlItem::Part(const char* name) const
{
    return SystemWindowParts::Find<Engine::Text>(GetTransform(), name);
}

void VersionControlItem::Load(const std::string& dateText, const PlayerData& data)
{
    SystemWindowParts::SetText(Part("date"), dateText);
    SystemWindowParts::SetText(Part("level"), std::to_string(data.levels.currentLevelOrder));
    SystemWindowParts::SetText(Part("keys"), VersionControlItemCount(data, 0));
    SystemWindowParts::SetText(Part("coins"), VersionControlItemCount(data, 1));
}

// The getters return what the text shows, not stored player data.
std::string VersionControlItem::DateText() const { return SystemWindowParts::TextOf(Part("date")); }
std::string VersionControlItem::LevelText() const { return SystemWindowParts::TextOf(Part("level")); }
std::string VersionControlItem::CoinsText() const { return SystemWindowParts::TextOf(Part("coins")); }
std::string VersionControlItem::KeysText() const { return SystemWindowParts::TextOf(Part("keys")); }

} // namespace Norvellan::Game
