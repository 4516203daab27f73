#pragma once

#include "Core/Event.h"
#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

class MoneyPriceItem;

// The currencies: "moneyData" of the save (the real counts, changed at once)
// with its displayed copy (the HUD's counts, moved by flights afterwards and
// allowed below 0 while they catch up).
class MoneyController : public DisplayedSliceSubcontroller<MoneyData, &PlayerData::moneyData> {
public:
    void Dispose() override;

    // A currency without an entry covers only 0.
    bool HasEnough(std::int32_t currencyId, std::int32_t delta) const;
    bool HasEnough(const MoneyPriceItem& moneyPrice) const;
    // The real count never goes below 0; an unknown currency gets an entry.
    // The season currency changes only while the season event is ready.
    void ChangeRealMoneyData(std::int32_t currencyId, std::int32_t delta);
    // The displayed count, unclamped; the save is not touched.
    void ChangeFakeMoneyData(std::int32_t currencyId, std::int32_t delta);
    void ChangeMoneyDatas(std::int32_t currencyId, std::int32_t delta);
    // Each displayed count that differs from its real one takes it; displayed
    // entries without a real one stay.
    void SyncDatas() override;
    // The season currency into hard currency, once in this controller's life.
    void ConvertSeasonCurrencyToHard();
    static std::int32_t GetConvertedSeasonToHard(std::int32_t seasonCurrencyCount) { return seasonCurrencyCount; }

    std::int32_t GetCurrencyCount(std::int32_t currencyId) const;
    std::int32_t GetFakeCurrencyCount(std::int32_t currencyId) const;
    std::int32_t GetSoftCount() const;
    std::int32_t GetHardCount() const;
    std::int32_t GetSeasonCount() const;
    std::int32_t LightbulbsCount() const;
    std::int32_t MedalsCount() const;
    std::int32_t GetFakeSoftCount() const;
    std::int32_t GetFakeHardCount() const;
    std::int32_t GetFakeSeasonCount() const;

    void DispatchFakeChanged() { _onFakeChanged.Raise(); }
    Engine::Event<>& OnFakeChanged() { return _onFakeChanged; }

private:
    Engine::Event<> _onFakeChanged;
    bool _convertIsComplete = false;
};

} // namespace Norvellan::Game
