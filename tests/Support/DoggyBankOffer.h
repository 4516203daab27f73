#pragma once

#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"

#include <memory>

namespace TestSupport {

// The player's running doggy bank offer on the shipped item's terms (a
// multiplier of 2, room for 1000 coins), holding `coins`; `item` outlives it.
inline Norvellan::Game::DoggyBankSpecialOfferController& RunDoggyBank(Norvellan::Game::Player& player,
                                                                      Norvellan::Game::BankLibItem& item, int coins)
{
    using namespace Norvellan::Game;
    auto& record = player.GetData()->specialOfferData.GetOffer(BankType::DoggyBank);
    auto offer = std::make_unique<DoggyBankSpecialOfferController>(BankType::DoggyBank, &record);
    item.id = 3;
    item.maxCurrency = 1000;
    item.coef = 2;
    offer->SetCurrentMainBankItem(&item);
    DoggyBankSpecialOfferController& bank = *offer;
    player.SpecialOffers->SetOffer(BankType::DoggyBank, std::move(offer), true);
    record.coinsInDoggyBank = coins;
    record.prevCoinsInDoggyBank = 0;
    return bank;
}

} // namespace TestSupport
