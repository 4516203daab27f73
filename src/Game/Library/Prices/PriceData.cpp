/*
 * Maps a stored price to its JSON fields and answers its type code and the count of a currency.
 */
#include "Game/Library/Prices/PriceData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(PriceData::Data, currency, lives)
QM_JSON_RECORD_FIELDS(PriceData, id, (_id, secondId), data)

std::int32_t PriceData::Id() const
{
    if (id > 0)
        return id;
    // With id 0, a secondId of 3 gives 3 and one of -1 gives 0.
    return secondId < 0 ? 0 : secondId;
}

std::int32_t PriceData::GetCurrencyCount(std::int32_t currencyId) const
{
    return CurrencyCountOf(data.currency, currencyId);
}

} // namespace Norvellan::Game
