#pragma once

#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <functional>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Goal;
}

namespace Norvellan::Game {

class CoffeeMechGfx;
class GoalMechView;
class IM3PoolableGo;
class M3GfxAnimation;
class M3GfxParticleSystem;

// The pooled view of one coffee cup: the parts stacked on its root show its
// level (the cup; then the coffee with its steam; then the sleeve), and a
// closed cup puts its lid on before it flies to the goal or goes off.
class CoffeeCupTileView final : public TileViewOf<Match3::CoffeeCupTile>, public ITappedTileView {
public:
    static constexpr float CROSS_FADE = 0.2f;
    static constexpr float STEAM_Y = 0.28f;
    // Where the flight leaves from, in the parts' anchor space.
    static constexpr float FLY_START_Y = 0.3f;
    static constexpr float BLOWN_ROOT_RELEASE_DELAY = 1.0f;

    // The parts of one cup under its root; the parts that a closing takes
    // over are forgotten at once.
    class ContentHelper {
    public:
        explicit ContentHelper(CoffeeCupTileView& owner) : _owner(owner) {}

        void Load(int level);
        // Throws std::logic_error "invalid state!" when the level's part is already there.
        void ShowLevelChange();
        // The lid goes on; onClosed gets the parts when "switch3" ends. The
        // steam stays with the view.
        struct ClosingParts {
            M3GfxAnimation* root = nullptr;
            M3GfxAnimation* cup = nullptr;
            M3GfxAnimation* coffee = nullptr;
            M3GfxAnimation* sleeve = nullptr;
            M3GfxAnimation* lid = nullptr;
        };
        void Close(std::function<void(const ClosingParts&)> onClosed);
        void ShowTap();
        void Freeze();
        void Unfreeze();
        void Clear();
        std::vector<Engine::SpriteRenderer*> EnumerateSpriteRenderers() const;

        M3GfxAnimation* Root() const { return _rootAnim; }
        M3GfxAnimation* Cup() const { return _cupAnim; }
        M3GfxAnimation* Coffee() const { return _coffeeAnim; }
        M3GfxAnimation* Sleeve() const { return _sleeveAnim; }
        M3GfxParticleSystem* Steam() const { return _steamPs; }

    private:
        Engine::Transform* Anchor() const;
        M3GfxAnimation* AddPart(M3GfxAnimation* (CoffeeMechGfx::*get)(Engine::Transform*), CoffeeMechGfx& gfx);
        void AddSteam(CoffeeMechGfx& gfx);

        CoffeeCupTileView& _owner;
        M3GfxAnimation* _rootAnim = nullptr;
        M3GfxAnimation* _cupAnim = nullptr;
        M3GfxAnimation* _coffeeAnim = nullptr;
        M3GfxAnimation* _sleeveAnim = nullptr;
        M3GfxParticleSystem* _steamPs = nullptr;
    };

    CoffeeCupTileView() : _contentHelper(*this) {}

    void ShowAppear(float) override {}
    void ShowBlow() override;
    // Not supported: throws std::logic_error.
    IM3PoolableGo* DisconnectAndGetView();
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    void ShowTapEffect() override;

    // The closed cup flies to the goal from above its parts when "switch3"
    // ends; the view is back in its pool before that.
    void ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& targetGoal, GoalMechView& goalMechView);

    ContentHelper& Content() { return _contentHelper; }
    const ContentHelper& Content() const { return _contentHelper; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override { _contentHelper.Freeze(); }
    void PerformUnfreeze() override { _contentHelper.Unfreeze(); }
    void PerformClear() override { _contentHelper.Clear(); }

private:
    ContentHelper _contentHelper;
};

} // namespace Norvellan::Game
