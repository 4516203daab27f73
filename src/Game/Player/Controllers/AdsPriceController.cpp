/*
 * Tracks advert progress in shared records split between two lists: those partway, mirrored into
 * the save slice, and those reset, held only in memory. A handle from GetTransaction shares its
 * record with the lists, so WatchAd and Reset change the record in place, move it between lists
 * and then rewrite the slice. Records are looked up by id but moved by pointer.
 */
#include "Game/Player/Controllers/AdsPriceController.h"

#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/MarketLibItem.h"

#include <algorithm>

namespace Norvellan::Game {

// The prefix keeps equal numbers apart: id 7 gives "bank_7" here and "market_7" for a market item.
std::string AdsPriceController::GetId(const BankLibItem& item) { return "bank_" + std::to_string(item.id); }

std::string AdsPriceController::GetId(const MarketLibItem& item) { return "market_" + std::to_string(item.id); }

void AdsPriceController::ReloadData(PlayerData* newData)
{
    SliceSubcontroller::ReloadData(newData);
    _adTransactions.clear();
    if (const std::vector<AdTransaction>* saved = Slice())
        for (const AdTransaction& transaction : *saved)
            _adTransactions.push_back(std::make_shared<AdTransaction>(transaction));
}

void AdsPriceController::Clear()
{
    // The lists are emptied without WriteSlice, so clearing does not wipe the progress held in the
    // save.
    _adTransactions.clear();
    _emptyOrTempTransactions.clear();
    SliceSubcontroller::Clear();
}

AdsPriceController::Record AdsPriceController::Find(const std::vector<Record>& list, const std::string& id) const
{
    const auto it = std::find_if(list.begin(), list.end(), [&id](const Record& record) { return record->id == id; });
    return it == list.end() ? nullptr : *it;
}

AdsPriceController::Record AdsPriceController::Find(const std::string& id) const
{
    if (Record saved = Find(_adTransactions, id))
        return saved;
    return Find(_emptyOrTempTransactions, id);
}

bool AdsPriceController::IsSaved(const Record& record) const
{
    return std::find(_adTransactions.begin(), _adTransactions.end(), record) != _adTransactions.end();
}

void AdsPriceController::RemoveSaved(const Record& record)
{
    _adTransactions.erase(std::remove(_adTransactions.begin(), _adTransactions.end(), record), _adTransactions.end());
}

void AdsPriceController::Unsave(const Record& record)
{
    RemoveSaved(record);
    // A record can be reset several times in a row, so it is added only if it is not there yet.
    if (std::find(_emptyOrTempTransactions.begin(), _emptyOrTempTransactions.end(), record)
        == _emptyOrTempTransactions.end())
        _emptyOrTempTransactions.push_back(record);
    WriteSlice();
}

void AdsPriceController::Save(const Record& record)
{
    _emptyOrTempTransactions.erase(
        std::remove(_emptyOrTempTransactions.begin(), _emptyOrTempTransactions.end(), record),
        _emptyOrTempTransactions.end());
    if (!IsSaved(record))
        _adTransactions.push_back(record);
}

void AdsPriceController::WriteSlice()
{
    std::vector<AdTransaction>* saved = Slice();
    if (!saved)
        return;
    saved->clear();
    for (const Record& record : _adTransactions)
        saved->push_back(*record);
}

AdsPriceController::Transaction AdsPriceController::GetTransaction(const std::string& transactionId,
                                                                  std::int32_t price, bool reset, bool temp)
{
    Record record = Find(transactionId);
    // The new record joins neither list yet; WatchAd on a lasting handle, or Reset, stores it.
    if (!record)
        return Transaction(std::make_shared<AdTransaction>(AdTransaction{transactionId, price, 0}), *this, temp);
    if (reset) {
        record->price = price;
        record->watchedAds = 0;
        Unsave(record);
    }
    return Transaction(record, *this, temp);
}

void AdsPriceController::Transaction::WatchAd()
{
    // With a price of 3, adverts one and two save the record at 1 and 2; the third makes it
    // complete and takes it out of the save, and further calls stop here.
    if (_transaction->watchedAds == _transaction->price)
        return;
    ++_transaction->watchedAds;
    if (_temp)
        return;
    if (Complete())
        _controller->RemoveSaved(_transaction);
    else
        _controller->Save(_transaction);
    _controller->WriteSlice();
    _controller->DispatchInternalDataChanged();
}

void AdsPriceController::Transaction::Reset(std::int32_t price)
{
    _transaction->price = price;
    _transaction->watchedAds = 0;
    // A temp handle moves the record too; only the change notice is left out.
    _controller->Unsave(_transaction);
    if (!_temp)
        _controller->DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
