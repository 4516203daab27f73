#pragma once

#include "Game/Player/Data/SpecialOfferData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class BankLibItem;
class PlaceholderWindow;

// The stand-ins of the windows of the offers sold in parts (the pairs and the
// cascade), of the doggy bank and of the subscription: their text, their
// parts on the window's frame and what their buy button does; and the
// purchase of a single-item offer's item. Bank items are
// bought through the store, market items with the game's currency.
class OfferWindowsStandIn {
public:
    OfferWindowsStandIn() = delete;

    // The child of the window holding the parts, rebuilt at every opening.
    static constexpr const char* PARTS = "offerParts";
    // One part's cell and the mark of a bought one.
    static constexpr const char* PART_CELL = "part";
    static constexpr const char* BOUGHT_MARK = "bought";

    // Whether the type's window is one of these.
    static bool Handles(BankType type);
    // The window's text; empty without an active offer of the type.
    static std::string Text(BankType type);
    // The buy button's label; empty when there is nothing to buy or take now.
    static std::string BuyLabel(BankType type);
    // The parts' drop icons with their prices (a tick on those bought), or the
    // doggy bank's jar, count and bar, on the window in place of its icon.
    static void ShowParts(PlaceholderWindow& window, BankType type, Core::IAssetFactory* ui);
    // How many parts of the type's offer are bought; -1 without such an offer.
    static int PartsBought(BankType type);
    // The buy button: the first part not bought yet, the doggy bank's coins or
    // the subscription; a bought subscription's due days are taken instead.
    // A part is refused once the offer has more or fewer parts bought than
    // shownBought, the count the window showed. onDone once it is recorded,
    // refused or failed.
    static void Buy(BankType type, int shownBought, std::function<void()> onDone);

    // A bank item's price as the store tells it, else in dollars.
    static std::string Price(const BankLibItem& item);
    // A single-item offer's item bought through the store: once bought its
    // drop is given and the offer records the purchase; refused once the
    // offer no longer shows that item. onDone once it is recorded, refused or
    // failed.
    static void BuySingleItem(BankType type, std::int32_t bankItemId, std::function<void()> onDone);
};

} // namespace Norvellan::Game
