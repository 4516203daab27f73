/*
 * Derives a level's type, difficulty, win money and background from the raw fields read out of the
 * library. Hardness serves twice: it indexes a fixed table for type and difficulty, and it finds
 * the levelHardness item whose drops are paid along with the level's own. That item is fetched
 * through the library's instance on each call, so the hardness drops and the win money fail until
 * that library exists.
 */
#include "Game/Library/Items/LevelLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Library/LibraryException.h"
#include "Game/Library/Catalogues/LevelHardnessLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Helpers/NVExtension.h"
#include "Json/JsonRecord.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(ColorData, color, value)
QM_JSON_RECORD_FIELDS(ComplexityData, logName, targeting, count, colors, steps)
QM_JSON_RECORD_FIELDS(LevelLibItem, id, title, order, file, size, hardness, drop, background, recommendedSeeds,
                      complexity)

namespace {

// Type and difficulty by hardness; index 0 is no hardness.
constexpr std::array<std::pair<LevelType, LevelDifficulty>, 12> HARDNESS_TABLE = {{
    {LevelType::Usual, LevelDifficulty::Easy},
    {LevelType::Usual, LevelDifficulty::Medium},
    {LevelType::Usual, LevelDifficulty::Hard},
    {LevelType::Usual, LevelDifficulty::Easy},
    {LevelType::AutoEvent, LevelDifficulty::Easy},
    {LevelType::AutoEvent, LevelDifficulty::Medium},
    {LevelType::AutoEvent, LevelDifficulty::Hard},
    {LevelType::Hardcore, LevelDifficulty::Easy},
    {LevelType::Hardcore, LevelDifficulty::Medium},
    {LevelType::Hardcore, LevelDifficulty::Hard},
    {LevelType::Usual, LevelDifficulty::Bonus},
    {LevelType::Usual, LevelDifficulty::OneTry},
}};

const std::pair<LevelType, LevelDifficulty>& HardnessEntry(std::int32_t hardness)
{
    // The size is cast to signed so that a negative hardness is compared as a negative number.
    // With 12 rows, 1 to 11 pass: 5 gives AutoEvent and Medium, while 0 is refused although it has
    // a row.
    if (hardness < 1 || hardness >= static_cast<std::int32_t>(HARDNESS_TABLE.size()))
        throw std::out_of_range("hardness " + std::to_string(hardness) + " is out of range");
    return HARDNESS_TABLE[static_cast<std::size_t>(hardness)];
}

} // namespace

LevelType LevelLibItem::Type() const
{
    return HardnessEntry(hardness).first;
}

LevelDifficulty LevelLibItem::Difficulty() const
{
    return HardnessEntry(hardness).second;
}

const Drops& LevelLibItem::GetDrops() const
{
    return _drops.Get(drop);
}

const Drops& LevelLibItem::HardnessDrops() const
{
    LevelHardnessLibrary* library = LevelHardnessLibrary::Instance();
    LevelHardnessLibItem* item = library ? library->GetItem(hardness) : nullptr;
    // An absent library and an unknown hardness both end here, so the item is never null below.
    if (!item)
        throw Core::LibraryException("no levelHardness item for hardness " + std::to_string(hardness)
                                     + " of level " + std::to_string(id));
    return item->GetDrops();
}

std::int32_t LevelLibItem::WinMoney(std::int32_t currencyId) const
{
    // A currency the drops do not pay counts as 0, so a level without money of its own still
    // yields its hardness's share.
    const auto of = [currencyId](const Drops& drops) {
        const auto money = drops.GetMoneyDropByCurrencyId(currencyId);
        return money ? money->value : 0;
    };
    return Helpers::NVExtension::SumToInt32(of(HardnessDrops()), of(GetDrops()));
}

Core::BundleLibItem* LevelLibItem::BackgroundLibItem() const
{
    return ResolveOnce<Core::BundleLibrary>(_background, background);
}

std::string LevelLibItem::GetComplexityName(const ComplexityData& data) const
{
    if (!data.logName.empty())
        return data.logName;
    // The correction is found by address, not by content: data must be an element of this level's
    // own list, and an unnamed copy gives "index-1". An unnamed third element gives "index2".
    for (std::size_t i = 0; i < complexity.size(); ++i)
        if (&complexity[i] == &data)
            return "index" + std::to_string(i);
    return "index-1";
}

} // namespace Norvellan::Game
