#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// Placeholder art for the mech views still to be written: what they show
// until each element's own view replaces the body of its class.

// The board's cells in two alternating shades.
class BoardMechView final : public MechViewOf<Match3::BoardMech> {
protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::GameObject* _root = nullptr;
};

// An element's block sprite ("element-" and its block name) on every cell
// whose layer report names the element, labelled with the layer's level.
class PlaceholderMechView : public MechViewOf<Match3Core::BaseMech> {
public:
    // The objects of the last load; null while cleared.
    Engine::GameObject* Root() const { return _root; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::GameObject* _root = nullptr;
};

#define QM_PLACEHOLDER_MECH_VIEW(Name)                                                                                 \
    class Name final : public PlaceholderMechView {};

// Core and tile views.
QM_PLACEHOLDER_MECH_VIEW(InputMechView)
QM_PLACEHOLDER_MECH_VIEW(GravityMechView)
QM_PLACEHOLDER_MECH_VIEW(SwapMechView)
QM_PLACEHOLDER_MECH_VIEW(BoostActionMechView)
QM_PLACEHOLDER_MECH_VIEW(GoalMechView)
QM_PLACEHOLDER_MECH_VIEW(TurnMechView)
QM_PLACEHOLDER_MECH_VIEW(FailProlongMechView)
QM_PLACEHOLDER_MECH_VIEW(MagicTimeMechView)
QM_PLACEHOLDER_MECH_VIEW(MatchMechView)
QM_PLACEHOLDER_MECH_VIEW(ShuffleMechView)
QM_PLACEHOLDER_MECH_VIEW(ProgressionMechView)
QM_PLACEHOLDER_MECH_VIEW(SimpleTileMechView)
QM_PLACEHOLDER_MECH_VIEW(LineMechView)
QM_PLACEHOLDER_MECH_VIEW(BombMechView)
QM_PLACEHOLDER_MECH_VIEW(JetMechView)
QM_PLACEHOLDER_MECH_VIEW(ColorBombMechView)
QM_PLACEHOLDER_MECH_VIEW(ComboMechView)
QM_PLACEHOLDER_MECH_VIEW(KeyMechView)
QM_PLACEHOLDER_MECH_VIEW(WaterMechView)
QM_PLACEHOLDER_MECH_VIEW(DuckMechView)
QM_PLACEHOLDER_MECH_VIEW(CookieMechView)
QM_PLACEHOLDER_MECH_VIEW(TutorialMechView)
QM_PLACEHOLDER_MECH_VIEW(LollipopMechView)
QM_PLACEHOLDER_MECH_VIEW(BoostTileGoalMechView)
QM_PLACEHOLDER_MECH_VIEW(FilmReelMechView)
QM_PLACEHOLDER_MECH_VIEW(KiteMechView)
QM_PLACEHOLDER_MECH_VIEW(CasketMechView)
QM_PLACEHOLDER_MECH_VIEW(JellyMechView)
QM_PLACEHOLDER_MECH_VIEW(CoffeeMechView)
QM_PLACEHOLDER_MECH_VIEW(CoinMechView)
QM_PLACEHOLDER_MECH_VIEW(SnowGlobeMechView)
QM_PLACEHOLDER_MECH_VIEW(BobbinMechView)
QM_PLACEHOLDER_MECH_VIEW(CoconutMechView)
// Layer and blocker views.
QM_PLACEHOLDER_MECH_VIEW(GeneratorMechView)
QM_PLACEHOLDER_MECH_VIEW(IceMechView)
QM_PLACEHOLDER_MECH_VIEW(BoxMechView)
QM_PLACEHOLDER_MECH_VIEW(BubbleMechView)
QM_PLACEHOLDER_MECH_VIEW(PipeMechView)
QM_PLACEHOLDER_MECH_VIEW(ConveyorMechView)
QM_PLACEHOLDER_MECH_VIEW(PortalMechView)
QM_PLACEHOLDER_MECH_VIEW(ParquetMechView)
QM_PLACEHOLDER_MECH_VIEW(HollowMechView)
QM_PLACEHOLDER_MECH_VIEW(GiftMechView)
QM_PLACEHOLDER_MECH_VIEW(EnvelopeMechView)
QM_PLACEHOLDER_MECH_VIEW(BushMechView)
QM_PLACEHOLDER_MECH_VIEW(FoliageMechView)
QM_PLACEHOLDER_MECH_VIEW(BlanketMechView)
QM_PLACEHOLDER_MECH_VIEW(ChainMechView)
QM_PLACEHOLDER_MECH_VIEW(PopcornMechView)
QM_PLACEHOLDER_MECH_VIEW(CameraMechView)
QM_PLACEHOLDER_MECH_VIEW(SculptMechView)
QM_PLACEHOLDER_MECH_VIEW(HydrantMechView)
QM_PLACEHOLDER_MECH_VIEW(GrassMechView)
QM_PLACEHOLDER_MECH_VIEW(GrassSackMechView)
QM_PLACEHOLDER_MECH_VIEW(IceBlockMechView)
QM_PLACEHOLDER_MECH_VIEW(JamMechView)
QM_PLACEHOLDER_MECH_VIEW(ColorBoxMechView)
// Multi-cell object views.
QM_PLACEHOLDER_MECH_VIEW(DonutBoxMechView)
QM_PLACEHOLDER_MECH_VIEW(RobotMechView)
QM_PLACEHOLDER_MECH_VIEW(FlowerPotMechView)
QM_PLACEHOLDER_MECH_VIEW(RulerMechView)
QM_PLACEHOLDER_MECH_VIEW(TvMechView)
QM_PLACEHOLDER_MECH_VIEW(IceCreamMechView)
QM_PLACEHOLDER_MECH_VIEW(LollipopBoxMechView)
QM_PLACEHOLDER_MECH_VIEW(BookMechView)
QM_PLACEHOLDER_MECH_VIEW(BulbMechView)
QM_PLACEHOLDER_MECH_VIEW(AquariumMechView)
QM_PLACEHOLDER_MECH_VIEW(LianaMechView)
QM_PLACEHOLDER_MECH_VIEW(TicketMechView)
QM_PLACEHOLDER_MECH_VIEW(TowelMechView)
QM_PLACEHOLDER_MECH_VIEW(SafeMechView)
// Elements the engine has and the scene had no view for.
QM_PLACEHOLDER_MECH_VIEW(WallpaperMechView)
QM_PLACEHOLDER_MECH_VIEW(NestingCatMechView)

#undef QM_PLACEHOLDER_MECH_VIEW

} // namespace Norvellan::Game
