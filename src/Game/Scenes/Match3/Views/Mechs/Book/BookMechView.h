/*
 * Declares the view that ties the book model to its bookcases and flights. It owns the bookcase
 * views, first in a map by model and then in a list while they are being removed, and borrows
 * flights from a pool it creates when needed. Both maps use model addresses as keys, so entries
 * must not outlive the round's model.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Book/BookMech.h"
#include "Engines/Match3/Models/Mechs/Book/IBookMechListener.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookcaseView.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The bookcases of a round, one drawn bookcase over each one's cells, and
// the books flying from their tiles into the slots.
class BookMechView final : public MechViewOf<Match3::BookMech>,
                           public Match3::IBookMechListener,
                           public IGoalAffectMechView {
public:
    static constexpr const char* GOAL_SPRITE = "book.png";
    // Asked of the fly pool on every load that has art and a pool context.
    static constexpr int FLY_VIEW_POOL_SIZE = 5;

    ~BookMechView() override;

    void OnBookTransferringStarted(Match3::BookTile& book, Match3::Bookcase::Slot& targetSlot, int duration) override;
    void OnBookTransferringFinished(Match3::Bookcase::Slot& slot) override;
    void OnBookcaseRemovalStarted(Match3::Bookcase& bookcase) override;
    // A bookcase the progression clears plays its removal at once.
    void OnBookcaseRemoved(Match3::Bookcase& bookcase, bool forced) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    const BlockerViewMap<Match3::Bookcase, BookcaseView>& BookcaseViews() const { return _bookcaseViewsByModel; }
    BookcaseView* ViewOf(const Match3::Bookcase& bookcase) const { return _bookcaseViewsByModel.Find(&bookcase); }
    // Bookcases playing their removal, out of the map; kept until the views clear.
    const std::vector<std::unique_ptr<BookcaseView>>& RemovingViews() const { return _removingViews; }
    // Null when no flight is heading for the slot.
    BookFlyView* FlyViewTo(const Match3::Bookcase::Slot& slot) const;
    std::size_t FlyingCount() const { return _bookFlyViewsByTargetSlot.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Shared by the started and the forced removal; does nothing for a bookcase no longer in the
    // map.
    void StartRemoval(const Match3::Bookcase& bookcase);

    BlockerViewMap<Match3::Bookcase, BookcaseView> _bookcaseViewsByModel;
    std::vector<std::unique_ptr<BookcaseView>> _removingViews;
    // Null until the first load with both art and a pool context.
    std::unique_ptr<M3Pool<BookFlyView>> _bookFlyViewPool;
    // At most one flight for each slot; the pointers belong to the pool and go back through
    // Release.
    std::map<const Match3::Bookcase::Slot*, BookFlyView*> _bookFlyViewsByTargetSlot;
    // Held from PerformLoad to PerformClear, which resets it.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
