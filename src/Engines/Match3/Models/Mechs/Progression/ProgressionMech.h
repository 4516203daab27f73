#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <vector>

namespace Norvellan::Match3 {

class IProgressionMechListener;

// Divides the board into pages of 9 rows by 11 columns that the player plays
// one after another; only the current page is active, and the mech API
// derives its active-page cell sets from it. A round starts on the level's
// first page. Every level has this mech and a progression block; a
// single-page level simply has one page.
class ProgressionMech final : public Match3Core::BaseApiMech<MechApi>, public IProgressionMech {
public:
    static constexpr int START_ORDER = 10;

    // Takes the level's pages and starts on the first; a level without pages,
    // or whose first page lies apart from the board, is a fault.
    void Load(Match3Core::BaseLevel& level) override;
    int StartOrder() const override { return START_ORDER; }
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // Restores the page without raising CurrentPageChange.
    void LoadState(const Match3Core::BaseMechState& state) override;

    int CurrentPageIndex() const override { return _currentPageIndex; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    Match3Core::GridRect CurrentPageArea() const override;
    // The page after the current one; the current one on the last page.
    Match3Core::GridRect NextPageArea() const;
    // The current page clipped to the board.
    const Match3Core::GridRect& CurrentBoardArea() const { return _currentBoardArea; }
    const std::vector<Match3Core::GridRect>& Pages() const override { return _pages; }
    Engine::Event<>& CurrentPageChange() override { return _currentPageChange; }
    Match3Core::GridRect GetBoardArea() const;

    static constexpr Match3Core::GridRect GetDefaultPageRect()
    {
        return {0, 0, ProgressionMechDescriptor::PAGE_ROW_COUNT, ProgressionMechDescriptor::PAGE_COL_COUNT};
    }

    IProgressionMechListener* listener = nullptr;

private:
    void UpdateCurrentBoardArea();

    Engine::Event<> _currentPageChange;
    int _currentPageIndex = 0;
    std::vector<Match3Core::GridRect> _pages;
    Match3Core::GridRect _currentBoardArea;
};

} // namespace Norvellan::Match3
