#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

class BankLibItem;
class MarketLibItem;

// Items paid for with adverts: the player's progress toward each, a
// transaction of its price and the adverts watched ("adTransactions" of the
// save). A transaction is saved only while partway: a finished or reset one
// is not.
class AdsPriceController : public SliceSubcontroller<std::vector<AdTransaction>, &PlayerData::adTransactions> {
public:
    // A caller's handle on one transaction.
    class Transaction {
    public:
        Transaction(std::shared_ptr<AdTransaction> transaction, AdsPriceController& controller, bool temp)
            : _transaction(std::move(transaction)), _controller(&controller), _temp(temp)
        {
        }

        std::int32_t Price() const { return _transaction->price; }
        std::int32_t WatchedAds() const { return _transaction->watchedAds; }
        bool Complete() const { return _transaction->price == _transaction->watchedAds; }
        bool AlmostComplete() const { return _transaction->price == _transaction->watchedAds + 1; }
        // One advert watched; a complete transaction leaves the save.
        void WatchAd();
        // Starts again at a new price, unsaved until the next watched advert.
        void Reset(std::int32_t price);

    private:
        std::shared_ptr<AdTransaction> _transaction;
        AdsPriceController* _controller;
        bool _temp;
    };

    static std::string GetId(const BankLibItem& item);
    static std::string GetId(const MarketLibItem& item);

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    void Dispose() override
    {
        Clear();
        SliceSubcontroller::Dispose();
    }

    // The saved or unsaved transaction of that id, else a new one at price.
    // reset restarts a found one at price; a temp handle never saves.
    Transaction GetTransaction(const std::string& transactionId, std::int32_t price, bool reset, bool temp);

private:
    using Record = std::shared_ptr<AdTransaction>;

    Record Find(const std::vector<Record>& list, const std::string& id) const;
    Record Find(const std::string& id) const;
    bool IsSaved(const Record& record) const;
    void RemoveSaved(const Record& record);
    void Unsave(const Record& record);
    void Save(const Record& record);
    void WriteSlice();

    // The saved list as shared records, so handles outlive list changes;
    // written back into the save slice on every change.
    std::vector<Record> _adTransactions;
    std::vector<Record> _emptyOrTempTransactions;
};

} // namespace Norvellan::Game
