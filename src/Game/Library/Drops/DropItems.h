/*
 * Defines the concrete reward kinds a Drops bundle is made of. Their public constructors fix the
 * type code and map the arguments onto the shared id and amount, so code holding a plain DropItem
 * can switch on the type and cast back to the kind. Lives, infinite lives, showroom lives and the
 * ticket multiplier take their copying from SingleDropItem, while skins keep a preview that stays
 * none until a subclass sets it.
 */
#pragma once

#include "Game/Library/Drops/DropItem.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Game {

class MoneyDropItem : public DropItem {
public:
    MoneyDropItem(std::int32_t currencyID, std::int32_t count)
        : DropItem(CURRENCY_DROP, currencyID, count)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
    static PreviewPicture GetPreviewForDailyBonus();
};

class BoostDropItem : public DropItem {
public:
    BoostDropItem(std::int32_t boostID, std::int32_t count)
        : DropItem(BOOST_DROP, boostID, count)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;

protected:
    // Lets a subclass keep the boost id and picture under a type code of its own.
    BoostDropItem(std::int32_t type, std::int32_t boostID, std::int32_t amount)
        : DropItem(type, boostID, amount)
    {
    }
};

// value is a duration here, not a count. A cast to BoostDropItem succeeds for this class too, so
// the type code has to tell the two apart.
class BoostUnlimitedDropItem : public BoostDropItem {
public:
    BoostUnlimitedDropItem(std::int32_t boostID, std::int32_t duration)
        : BoostDropItem(UNLIMITED_BOOST_DROP, boostID, duration)
    {
    }
};

// The kinds with Clone: a bundle holds one of each and copies it.
template <typename TSelf>
class SingleDropItem : public DropItem {
public:
    // The cast holds only if TSelf is the very class that derives from this template. The clone is
    // a new object, so changing its amount leaves the original alone.
    std::shared_ptr<TSelf> Clone() const { return std::make_shared<TSelf>(static_cast<const TSelf&>(*this)); }

protected:
    using DropItem::DropItem;
};

class LivesDropItem : public SingleDropItem<LivesDropItem> {
public:
    // The id repeats the type code, while infinite lives and tickets use 0, so tell these kinds
    // apart by type and not by id.
    explicit LivesDropItem(std::int32_t livesCount)
        : SingleDropItem(LIVES_DROP, LIVES_DROP, livesCount)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
};

class InfiniteLivesDropItem : public SingleDropItem<InfiniteLivesDropItem> {
public:
    explicit InfiniteLivesDropItem(std::int32_t duration)
        : SingleDropItem(INFINITE_LIVES_DROP, 0, duration)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
};

class AutoEventLivesDropItem : public SingleDropItem<AutoEventLivesDropItem> {
public:
    explicit AutoEventLivesDropItem(std::int32_t livesCount)
        : SingleDropItem(SHOWROOM_LIVES_DROP, SHOWROOM_LIVES_DROP, livesCount)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
};

class BPTicketMultiplierDropItem : public SingleDropItem<BPTicketMultiplierDropItem> {
public:
    explicit BPTicketMultiplierDropItem(std::int32_t count)
        : SingleDropItem(TICKET_MULTIPLIER, 0, count)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override { return std::nullopt; }
};

// Carries a category code although it is a plain reward; Drops::AddUpDropPart relies on it to set
// the bundle's tickets.
class BPTicketsDropItem : public DropItem {
public:
    explicit BPTicketsDropItem(std::int32_t count)
        : DropItem(CATEGORY_TICKETS, 0, count)
    {
    }
    std::optional<PreviewPicture> GetPreview() const override;
};

// The kinds whose picture is loaded on request; none before.
class LoadedPreviewDropItem : public DropItem {
public:
    std::optional<PreviewPicture> GetPreview() const override { return _preview; }

protected:
    using DropItem::DropItem;
    void KeepPreview(std::optional<PreviewPicture> preview)
    {
        // None is ignored, so a lookup without a result cannot erase a picture kept earlier.
        if (preview)
            _preview = std::move(preview);
    }

private:
    std::optional<PreviewPicture> _preview;
};

class DecorSkinDropItem : public LoadedPreviewDropItem {
public:
    // value repeats the skin id and is no amount; Drops::AddUpDropPart reads the id from there.
    explicit DecorSkinDropItem(std::int32_t skinId)
        : LoadedPreviewDropItem(DECOR_SKIN, skinId, skinId)
    {
    }
};

class NpcSkinDropItem : public LoadedPreviewDropItem {
public:
    std::int32_t npc;
    std::int32_t skin;

    // The shared id and amount stay 0, as npc and skin identify the reward, so comparing ids
    // cannot tell two of these apart.
    NpcSkinDropItem(std::int32_t npc, std::int32_t skin)
        : LoadedPreviewDropItem(NPC_SKIN_DROP, 0, 0)
        , npc(npc)
        , skin(skin)
    {
    }

    // Names the small preview of the skin's record in the skin's package
    // (kept when the skin is known), then calls onDone.
    void SetSprite(const std::function<void()>& onDone);
};

} // namespace Norvellan::Game
