#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Hooks/IDestabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IStartBonusMechListener;
class StartBonus;
class StartBonusController;
class TutorialMech;

// Applies the bonuses a player brings into a round: boosters placed on
// random allowed cells, the double jet and extra turns. Nothing happens
// before the scene allows the start; then the bonuses are applied once the
// board is at rest and no tutorial is running, after the paints event's
// 700 ms brush pause when a paints bonus is among them. A bonus that cannot
// be applied yet is retried whenever the board comes to rest again after
// having moved; each is applied at most once.
class StartBonusMech final : public Match3Core::BaseApiMech<MechApi>,
                             public IDestabilizationReactMech,
                             public IStabilizationReactMech {
public:
    static constexpr int START_ORDER = 15;
    static constexpr int STABILIZATION_REACT_ORDER = 30;
    static constexpr int BRUSH_PAUSE_DURATION = 700;

    StartBonusMech();
    ~StartBonusMech() override;

    // Makes a controller per bonus (win-streak bonuses first, then the start
    // boosts) and marks the assist as used, free or paid, per bonus. A start
    // boost of an unknown type, a bonus type without a controller or a
    // booster mech missing from the round is an engine fault here.
    void Load(Match3Core::BaseLevel& level) override;
    int StartOrder() const override { return START_ORDER; }
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // A restored state in which every bonus was applied applies none again.
    void LoadState(const Match3Core::BaseMechState& state) override;

    void HandleAllMechDestabilized() override;
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    void ReactOnSystemStabilization() override;

    // The scene's go once the level's opening presentation is over.
    void AllowStart();
    // The cells reserved for that booster mech, or null when none are.
    const std::vector<BoardCell*>* GetBoostTileAllowedOnlyCells(int boostTileMechId) const;
    // The level's prohibited cells and the cells reserved for every other booster mech.
    std::vector<BoardCell*> GetBoostTileProhibitedCells(int boostTileMechId) const;

    bool StartAllowed() const { return _startAllowed; }
    bool AllBonusesActivated() const { return _allBonusesActivated; }
    bool PauseInProgress() const { return _pauseInProgress; }
    int BonusCount() const { return static_cast<int>(_bonusControllers.size()); }

    MechApi& Api() const { return *api; }

    Engine::Observers<IStartBonusMechListener> listeners;

private:
    void RunStartActivation();
    void TryActivateBonuses();
    void OnPauseDone();
    bool TutorialIsActive() const;
    // Bonuses wait for a start that the next motion turns into a retry at rest.
    bool WaitsForDestabilisation() const;
    // The destabilisation mark is up exactly while the mech waits for one:
    // called wherever one of its inputs changes.
    void RefreshDestabilisationMark();
    void SetNeedTryActivationsOnStabilization(bool need);

    std::vector<BoardCell*> _boostTileSpawnProhibitedCells;
    // The bonuses the controllers apply, kept alive with them.
    std::vector<std::shared_ptr<StartBonus>> _bonuses;
    std::vector<std::unique_ptr<StartBonusController>> _bonusControllers;
    bool _allBonusesActivated = false;
    bool _needTryActivationsOnStabilization = false;
    std::map<int, std::vector<BoardCell*>> _allowanceCellsByMechId;
    bool _startAllowed = false;
    bool _needPause = false;
    bool _pauseInProgress = false;
    TutorialMech* _tutorialMech = nullptr;
};

} // namespace Norvellan::Match3
