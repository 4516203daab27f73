#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/ProgressionLevelMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

namespace Norvellan::Match3 {

void ProgressionMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _pages = level.GetMech<ProgressionLevelMech>(MechId::PROGRESSION).Pages;
    _currentPageIndex = 0;
    if (_pages.empty())
        throw Match3Core::M3Exception(*this, "The level has no progression pages!");
    UpdateCurrentBoardArea();
}

void ProgressionMech::UpdateCurrentBoardArea()
{
    const auto clipped = CurrentPageArea().GetIntersection(GetBoardArea());
    if (!clipped)
        throw Match3Core::M3Exception(*this, "Progression page " + CurrentPageArea().ToString()
                                                 + " lies apart from the board " + GetBoardArea().ToString() + "!");
    _currentBoardArea = *clipped;
}

void ProgressionMech::Dispose()
{
    _currentPageIndex = 0;
    _pages.clear();
    listener = nullptr;
}

std::unique_ptr<Match3Core::BaseMechState> ProgressionMech::CreateState()
{
    return std::make_unique<ProgressionMechState>();
}

void ProgressionMech::SaveState(Match3Core::BaseMechState& state)
{
    dynamic_cast<ProgressionMechState&>(state).currentPageIndex = _currentPageIndex;
}

void ProgressionMech::LoadState(const Match3Core::BaseMechState& state)
{
    const int pageIndex = dynamic_cast<const ProgressionMechState&>(state).currentPageIndex;
    if (pageIndex < 0 || pageIndex >= PageCount())
        throw Match3Core::M3Exception(*this, "saved page index out of range!");
    _currentPageIndex = pageIndex;
    UpdateCurrentBoardArea();
}

Match3Core::GridRect ProgressionMech::CurrentPageArea() const
{
    if (_currentPageIndex < 0 || _currentPageIndex >= PageCount())
        throw Match3Core::M3Exception(*this, "no current progression page!");
    return _pages[static_cast<std::size_t>(_currentPageIndex)];
}

Match3Core::GridRect ProgressionMech::NextPageArea() const
{
    if (_currentPageIndex + 1 < PageCount())
        return _pages[static_cast<std::size_t>(_currentPageIndex + 1)];
    return CurrentPageArea();
}

Match3Core::GridRect ProgressionMech::GetBoardArea() const
{
    return api->BoardArea();
}

} // namespace Norvellan::Match3
