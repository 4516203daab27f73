#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/UI/Overlays/DoggyBankLevelOverlay.h"
#include "Game/UI/Overlays/LevelDoneAdOverlay.h"
#include "Game/UI/Overlays/PlaceholderOverlay.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class LevelLibItem;

// The overlays the overlay manager loads, until each kind's own
// presentation is made: each keeps what its Load was given and shows the
// placeholder card with its title and picture; a tap hides it, and the
// callback it was loaded with runs once it has hidden.

class BoostDropOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "BoostDropOverlay";
    void Load(DropData drop) { loadedDrop = std::move(drop); }
    DropData loadedDrop;

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-icon-hammer"; }
};

class BoostLockOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "BoostLockOverlay";
    void Load() { ++loadCount; }
    int loadCount = 0;

protected:
    std::string Title() const override;
    // Shown for whichever boost was tapped: the lock, not one boost's picture.
    std::string ArtSprite() const override { return "ui-icon-lock"; }
};

class AllGoalCompleteOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "AllGoalCompleteOverlay";
    void Load(Done onShowAnimDone) { SetDone(std::move(onShowAnimDone)); }
    // The bonus coins the level condition panel counts from.
    int coins = 0;

protected:
    static constexpr const char* TITLE = "All goals complete";
    // The language's text, else TITLE.
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-icon-tick"; }
};

// The bonus phase's skip: a clear tap area over the whole screen, so the
// boosters going off stay in sight, with the tap hint on a dark strip at
// the bottom.
class MagicTimeOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "MagicTimeOverlay";
    static constexpr const char* TAP_TEXT = "Tap to skip";
    static constexpr Engine::Vector2 HINT_SIZE{440.0f, 56.0f};
    // Takes the language's tap text.
    void Load();
    void Build(Core::IAssetFactory* ui) override;
    std::string HintText() const;

protected:
    // The language's tap text, else TAP_TEXT.
    std::string Title() const override;

private:
    Engine::Text* _hint = nullptr;
};

class JackpotOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "JackpotOverlay";
    void Load(Done onDone)
    {
        SetDone(std::move(onDone));
        IsOpened = true;
    }
    bool IsOpened = false;

protected:
    std::string Title() const override { return "Jackpot"; }
    std::string ArtSprite() const override { return "ui-icon-coin"; }
    void PerformHide() override { IsOpened = false; }
};

class StainedGlassCompleteOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "StainedGlassCompleteOverlay";
    void Load(bool levelWin, Done onClose)
    {
        isLevelWin = levelWin;
        SetDone(std::move(onClose));
    }
    bool isLevelWin = false;

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-icon-star"; }
};

class ThreePreciousBoxesOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "ThreePreciousBoxesOverlay";
    void Load(Done onClose) { SetDone(std::move(onClose)); }

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-icon-key"; }
};

class GameCycleOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "CoreLoopOverlay";
    void Load() {}

protected:
    std::string Title() const override { return "Play, earn, decorate"; }
    std::string ArtSprite() const override { return "ui-icon-star"; }
};

// The decor and character skin rewards; the fields of the reward record it
// was loaded with.
class DecorRewardOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "DecorRewardOverlay";
    void Load(Drops loadedDrops, std::string loadedPlaceTag, std::string loadedLogType, std::string loadedStatus,
              int loadedTransactionId, Done onDone, bool loadedFromShowroom, Done onCredited = nullptr)
    {
        drops = std::move(loadedDrops);
        placeTag = std::move(loadedPlaceTag);
        logType = std::move(loadedLogType);
        status = std::move(loadedStatus);
        transactionId = loadedTransactionId;
        fromShowroom = loadedFromShowroom;
        _creditPending = loadedTransactionId == -1;
        _recordPending = true;
        _onCredited = std::move(onCredited);
        SetDone(std::move(onDone));
    }
    // Loaded with transaction -1 the goods are not credited yet: credited
    // once, as it shows, with their counts shown at once (it flies nothing);
    // onCredited runs then. The first show records them under the place tag.
    void Show() override;
    Drops drops;
    std::string placeTag;
    std::string logType;
    std::string status;
    int transactionId = -1;
    bool fromShowroom = false;

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-icon-star"; }

private:
    bool _creditPending = false;
    bool _recordPending = false;
    Done _onCredited;
};

// Shown while the bank loads and while the store works on a purchase;
// loaded with nothing.
class BankLoadingOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "BankLoadingOverlay";

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-bank-spinner"; }
    // It waits for the bank or the store, not for the player.
    bool HidesOnTap() const override { return false; }
    void OnAnimateShowDone() override {}
};

// Titled by what the tickets go to: the pass, in the player's language.
class BattlePassAddTicketsOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "BattlePassAddTicketsOverlay";
    void Load(Done onShowAnimDone) { SetDone(std::move(onShowAnimDone)); }

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ticket.png"; }
};

// Titled by what the points go to: the current tournament's library name.
class TournamentAddPointsOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "TournamentAddPointsOverlay";
    void Load(Done onShowAnimDone) { SetDone(std::move(onShowAnimDone)); }

protected:
    std::string Title() const override;
    std::string ArtSprite() const override { return "ui-icon-race-flag"; }
};

class NpcSkinPreviewOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "NpcSkinPreviewOverlay";
    void Load(DropData loadedDrop, int loadedSkin)
    {
        drop = std::move(loadedDrop);
        skin = loadedSkin;
    }
    DropData drop;
    int skin = 0;

protected:
    std::string Title() const override { return "New outfit"; }
    std::string ArtSprite() const override { return "ui-icon-star"; }
};

class DecorSkinPreviewOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "DecorSkinPreviewOverlay";
    void Load(DropData loadedDrop, std::string loadedDecorImage)
    {
        drop = std::move(loadedDrop);
        decorImage = std::move(loadedDecorImage);
    }
    DropData drop;
    std::string decorImage;

protected:
    std::string Title() const override { return "New decoration"; }
    std::string ArtSprite() const override { return "ui-icon-star"; }
};

} // namespace Norvellan::Game
