/*
 * Maps "bankType" to its items and lets callers look one up by enum.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BankTypeLibItem.h"

namespace Norvellan::Game {

enum class BankType : std::int32_t;

// The "bankType" section.
class BankTypeLibrary : public Core::BaseItemListLibrary<BankTypeLibrary, BankTypeLibItem> {
public:
    static constexpr const char* NAME = "bankType";

    BankTypeLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    using BaseItemListLibrary::GetItem;
    // Forwards to the base's integer overload. The using-declaration keeps that overload visible;
    // without it this one would hide it.
    BankTypeLibItem* GetItem(BankType type) { return GetItem(static_cast<std::int32_t>(type)); }
};

} // namespace Norvellan::Game
