#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/BaseGuidableTileMech.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileLooks.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Norvellan::Match3 {
class BoardCell;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// What a guided tile's mech view does, whatever the tile: a looping mark on
// every receiver cell (out of sight while a hollow covers the cell) and the
// answers of its goal flights.
class GuidedTileReceivers : public ISpriteGoalFlyView, public ITileFxColorProvideMechView {
public:
    // Out of sight: where a mark under a hollow waits.
    static constexpr float HIDDEN_MARK_POSITION = -1000000.0f;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement& element,
                                            Engine::Transform* parentTransform) const override;
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile& tile) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    Engine::Color GetFxColorByTile(const Match3::Tile&) const override { return _looks.fxColor; }

    // A hollow over the cell has gone: its mark comes back.
    void OnHollowElementRemoved(Match3::BoardCell& cell);
    const Match3Core::M3OrderedMap<const Match3::BoardCell*, M3GfxAnimation*>& ReceiverAnimsByCell() const
    {
        return _receiverAnimsByCell;
    }
    const GuidedTileLooks& Looks() const { return _looks; }

protected:
    explicit GuidedTileReceivers(const GuidedTileLooks& looks) : _looks(looks) {}
    ~GuidedTileReceivers() override = default;

    void LoadReceivers(const Match3::BaseGuidableTileMech& mech);
    void PostLoadReceivers();
    void ClearReceivers();
    // Whether the tile is one of this element's.
    virtual bool IsOwnTile(const Match3::Tile& tile) const = 0;

private:
    void PlaceMark(const Match3::BoardCell& cell, M3GfxAnimation& mark) const;

    const GuidedTileLooks& _looks;
    const Match3::BaseGuidableTileMech* _guidedMech = nullptr;
    Match3Core::M3OrderedMap<const Match3::BoardCell*, M3GfxAnimation*> _receiverAnimsByCell;
    Engine::EventSubscription _hollowSubscription;
};

// The mech view of one guided tile element, typed on its mech.
template <typename TMech, typename TTile>
class GuidedTileMechView : public MechViewOf<const TMech>, public GuidedTileReceivers {
protected:
    explicit GuidedTileMechView(const GuidedTileLooks& looks) : GuidedTileReceivers(looks) {}
    void PerformLoad() override { LoadReceivers(*this->_mech); }
    void PerformPostLoad() override { PostLoadReceivers(); }
    void PerformClear() override { ClearReceivers(); }
    bool IsOwnTile(const Match3::Tile& tile) const override { return dynamic_cast<const TTile*>(&tile) != nullptr; }
};

} // namespace Norvellan::Game
