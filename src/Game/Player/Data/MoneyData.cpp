/*
 * Starts the balances with four zero entries, replaces the whole list on copying and names the
 * keys the entries are saved under.
 */
#include "Game/Player/Data/MoneyData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

MoneyData::MoneyData()
    : currencyCounts{{1, 0}, {2, 0}, {3, 0}, {4, 0}}
{
}

void MoneyData::CopyFrom(const MoneyData& source)
{
    if (&source != this)
        currencyCounts = source.currencyCounts;
}

QM_ORDERED_RECORD_FIELDS(MoneyData::CurrencyCounts, currencyId, count)
QM_ORDERED_RECORD_FIELDS(MoneyData, currencyCounts)

} // namespace Norvellan::Game
