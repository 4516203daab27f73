#pragma once

#include <memory>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class DonutBox;
class DonutBoxMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;

// One donut box over its 2x2 cells: the box with its nine donuts, closed by
// a lid at level 2 and taped too at 3. A hit twitches it and takes off the
// tape, the lid (the donuts show a moment later) or a donut, which flies to
// the goal panel, or fades out in a round without the goal.
class DonutBoxView {
public:
    static constexpr const char* STAY_STATE = "stay";
    static constexpr const char* HIT_STATE = "hit";
    static constexpr const char* TAP_STATE = "tap";
    static constexpr const char* OFF_STATE = "off";
    static constexpr const char* TAP_CLIP = "donut_tap";
    static constexpr const char* DESTROY_CLIP = "donut_destroy";
    static constexpr int DONUT_COUNT = 9;
    static constexpr float TAP_CROSSFADE = 0.2f;
    static constexpr float DONUTS_SHOW_DELAY = 0.167f;
    static constexpr float DONUT_FADE_DURATION = 0.5f;
    static constexpr float BOX_OFF_FX_DELAY = 0.25f;
    static constexpr float ROOT_RELEASE_DELAY = 0.333f;

    DonutBoxView(const Match3::DonutBox& box, Engine::Transform* layer, const Match3::DonutBoxMech& mech,
                 GoalMechView* goalMechView);
    ~DonutBoxView();
    DonutBoxView(const DonutBoxView&) = delete;
    DonutBoxView& operator=(const DonutBoxView&) = delete;

    void ShowDamage();
    void ShowDestroyAndSelfDispose();
    void ShowTapFx();
    void Dispose();

    M3GfxAnimation* Root() const { return _rootAnim; }
    M3GfxAnimation* Cap() const { return _capAnim; }
    M3GfxAnimation* Tape() const { return _tapeAnim; }
    // Index 0 to 8; empty once disposed.
    const std::vector<Engine::SpriteRenderer*>& DonutRenderers() const { return _donutSpriteRenderers; }
    Engine::Transform* DonutGroup() const;

private:
    // Donuts leave from renderer 8 down to 0: donutIndex 0 is renderer 8.
    void ShowDonutRemoval(int donutIndex);
    void TransferCapToExplosionLayer(M3GfxAnimation* cap);

    const Match3::DonutBox* _box;
    const Match3::DonutBoxMech* _mech;
    M3GfxAnimation* _rootAnim = nullptr;
    M3GfxAnimation* _capAnim = nullptr;
    M3GfxAnimation* _tapeAnim = nullptr;
    GoalMechView* _goalMechView;
    std::vector<Engine::SpriteRenderer*> _donutSpriteRenderers;
    // The delayed steps run only while the view lives.
    std::shared_ptr<const bool> _lifeToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
