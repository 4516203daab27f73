/*
 * Owns the combo views and passes binding, loading, clearing and destroyed tiles on to them in
 * list order.
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechView.h"

#include "Game/Scenes/Match3/Views/Mechs/Combo/ColorBombComboViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/JetComboViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/MergeComboViews.h"

namespace Norvellan::Game {

// This order decides which view is offered a destroyed tile first, so moving an entry can change
// which one shows it.
ComboMechView::ComboMechView()
{
    _comboViews.push_back(std::make_unique<JetAndBoostTileComboView>());
    _comboViews.push_back(std::make_unique<DoubleBombComboView>());
    _comboViews.push_back(std::make_unique<DoubleColorBombComboView>());
    _comboViews.push_back(std::make_unique<ColorBombAndBoostTileComboView>());
    _comboViews.push_back(std::make_unique<DoubleJetComboView>());
    _comboViews.push_back(std::make_unique<LineAndBombComboView>());
    _comboViews.push_back(std::make_unique<DoubleLineComboView>());
}

ComboMechView::~ComboMechView() = default;

void ComboMechView::SetMech(Match3Core::BaseMech* mech)
{
    MechViewOf::SetMech(mech);
    // The base call above has to come first, as it sets _mech. A null mech is not passed on,
    // because SetupCombo() takes a reference.
    if (_mech)
        for (const auto& view : _comboViews)
            view->SetupCombo(*_mech);
}

void ComboMechView::PerformLoad()
{
    for (const auto& view : _comboViews)
        view->Load();
}

void ComboMechView::PerformClear()
{
    for (const auto& view : _comboViews)
        view->Clear();
}

std::pair<bool, bool> ComboMechView::TryShowDestroyTile(Match3::Tile& tile)
{
    // A claim with keepsView false also ends the search, as when the double colour bomb view
    // answers {true, false} for its own two bombs.
    for (const auto& view : _comboViews)
        if (const auto [handled, keepsView] = view->TryShowDestroyTile(tile); handled)
            return {true, keepsView};
    return {false, false};
}

} // namespace Norvellan::Game
