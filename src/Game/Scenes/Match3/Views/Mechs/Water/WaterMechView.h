#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Water/IWaterMechListener.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Tween/Sequence.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

class M3GfxAnimation;
class WaterLineController;

// The water over the lower board: a line at the water's row with the body
// beneath it and bubbles along the bottom edge, moved a row at a time as
// the model steps; the bursts of collected cans and sponges; and what the
// goal panel shows of them.
class WaterMechView final : public MechViewOf<Match3::WaterMech>,
                            public Match3::IWaterMechListener,
                            public IM3Updatable,
                            public ISpriteGoalFlyView {
public:
    static constexpr float WATER_IMAGE_SIZE = 1280.0f;
    static constexpr float WATER_PADDING = 0.224f;
    static constexpr float LEFT_PADDING = -0.504f;
    static constexpr float WATER_SIZE = 1344.0f;
    static constexpr float POSITION_CHANGE_TIME = 0.5f;
    static constexpr float LOAD_CHANGE_TIME = 1.0f;
    static constexpr float PAGED_LOAD_CHANGE_TIME = 0.01f;
    static constexpr int BUBBLE_COUNT = 11;
    // The clip's height in board units: nothing above limits the line.
    static constexpr float WATER_CLIP_HEIGHT = 1000.0f;
    // The line rests once the body is this close to its target.
    static constexpr float STOP_SCALE_DISTANCE = 0.05f;

    ~WaterMechView() override;

    void WaterLevelChange() override;
    void KillTile(Match3::WaterTile& tile) override;
    void UpdateM3() override;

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

    // Follows the board camera across: the mask view calls it every frame.
    void UpdateWaterPosition();

    // The body's y scale that reaches up to the given row.
    float FillScaleForRow(int waterRow) const;

    // What the water is drawn under: clipped to the board's field, since the
    // body is as wide as a phone's screen and a wider screen would show it
    // past the board's sides.
    Engine::GameObject* WaterClip() const { return _clip; }
    Engine::GameObject* WaterLine() const { return _waterLineView; }
    Engine::GameObject* WaterFill() const { return _water; }
    WaterLineController* LineController() const { return _lineController; }
    const std::vector<M3GfxAnimation*>& WaterBubbles() const { return waterBubbles; }
    float LeftOffset() const { return _leftOffset; }
    const Engine::SequencePtr& Sequence() const { return _sequence; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void PrepareWater();
    void ShowTilesAtLoad();
    void ChangeLevel(float duration);
    void PlaceWater();

    Engine::GameObject* _clip = nullptr;
    Engine::GameObject* _waterLineView = nullptr;
    WaterLineController* _lineController = nullptr;
    Engine::GameObject* _water = nullptr;
    Engine::SequencePtr _sequence;
    std::vector<M3GfxAnimation*> waterBubbles;
    int _maxEnabledRowOnBoard = 0;
    float _leftOffset = 0.0f;
    Engine::EventSubscription _subscription;
    bool _inJuggler = false;
};

} // namespace Norvellan::Game
