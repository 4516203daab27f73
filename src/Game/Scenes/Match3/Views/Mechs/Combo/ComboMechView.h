#pragma once

#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The combo mech's view: one view per kind of combo, each bound to its combo
// object and listening to it while the round's views are loaded; the first
// of them that claims a destroyed tile shows it.
class ComboMechView final : public MechViewOf<Match3::ComboMech>, public ITileDestroyingMechView {
public:
    ComboMechView();
    ~ComboMechView() override;

    void SetMech(Match3Core::BaseMech* mech) override;
    int ViewDestroyOrder() const override { return 1; }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;

    const std::vector<std::unique_ptr<ComboView>>& ComboViews() const { return _comboViews; }
    template <typename T>
    T* GetComboView() const
    {
        for (const auto& view : _comboViews)
            if (auto* typed = dynamic_cast<T*>(view.get()))
                return typed;
        return nullptr;
    }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    std::vector<std::unique_ptr<ComboView>> _comboViews;
};

} // namespace Norvellan::Game
