/*
 * Turns a bank type into the controller class that runs its offers, in a single switch. The
 * controllers differ in how they choose items and complete purchases, but callers hold them by the
 * base class and own the result. A type without a case ends in an exception and not in a null
 * pointer, so callers must be ready for the throw, and a new offer type needs its case here.
 */
#include "Game/Player/Controllers/SpecialOffers/SpecialOfferControllerFactory.h"

#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/MultiPartOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SingleItemOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SubscriptionOfferController.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

std::unique_ptr<BaseSpecialOfferController> SpecialOfferControllerFactory::CreateSpecialOfferController(
    BankType type, BaseSpecialOfferController::SpecialOfferItem* data)
{
    switch (type) {
    // Both types share a class, so the type is passed on: the controller's AdsPlace gives a
    // different answer for each.
    case BankType::Conversion:
    case BankType::ConversionEvent:
        return std::make_unique<FirstPaySpecialOfferController>(type, data);
    case BankType::Animated:
        return std::make_unique<AnimatedSpecialOfferController>(type, data);
    case BankType::NpcSkinConversion:
        return std::make_unique<NpcSkinConversionSpecialOfferController>(type, data);
    case BankType::DecorPlusNpcSkin:
        return std::make_unique<DecorPlusNpcSkinSpecialOfferController>(type, data);
    case BankType::KeysBeginners:
        return std::make_unique<KeysBeginnersOfferController>(type, data);
    case BankType::TicketMultiplier:
        return std::make_unique<TicketMultiplierSpecialOfferController>(type, data);
    case BankType::DoggyBank:
        return std::make_unique<DoggyBankSpecialOfferController>(type, data);
    // Takes no type because its constructor sets SubscriptionDisposable itself.
    case BankType::SubscriptionDisposable:
        return std::make_unique<SubscriptionOfferController>(data);
    case BankType::WithImage:
    case BankType::WithImageEvent:
        return std::make_unique<WithImageSpecialOfferController>(type, data);
    case BankType::SimpleOffer:
        return std::make_unique<SimpleSpecialOfferController>(type, data);
    case BankType::DoubleSpecialOfferWithSkin:
        return std::make_unique<DoubleSpecialOfferWithSkinController>(type, data);
    case BankType::Cascade:
        return std::make_unique<CascadeOfferController>(type, data);
    case BankType::RegularBpCompanion:
        return std::make_unique<RegularBattlePassCompanionSpecialOfferController>(type, data);
    default:
        break;
    }
    // Reached by the default case alone, since each case above returns. The type's name goes into
    // the message so the log shows which type has no controller.
    throw std::invalid_argument(std::string("can't create offer controller for type: ")
                                + BaseSpecialOfferController::TypeName(type));
}

} // namespace Norvellan::Game
