#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include <memory>
#include <optional>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class ChainElement;
}

namespace Norvellan::Game {

class ChainMechGfx;
class M3GfxAnimation;
class TileViewPulsator;

// The chains of one chained cell: one at level 1, two crossed at level 2,
// the second mirrored against the first, each on its own sub-layer.
class ChainElementView final : public IBlockerConveyorRider {
public:
    // One drawn chain: a still object at rest, swapped for the animated one
    // while it shakes and when it breaks. A broken chain ignores everything.
    class Chain {
    public:
        Chain(ChainMechGfx& gfx, const ChainElementView& parentView, Engine::Transform* layer, bool negateFlipped);
        ~Chain();
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;

        // Whatever it is doing ends at once, and it rests still at its place.
        void TryForceCurrentAnimationComplete();
        void ShowTapEffect();
        void ShowDestroy();
        void AddImpulse(float impulseVelX, float impulseVelY);
        void MoveToPos(Match3Core::GridCell newPos, float duration);
        void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                    const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                    float duration);
        void Dispose();

        bool Flipped() const { return _flipped; }
        bool Destroyed() const { return _destroyed; }
        Engine::Transform* Layer() const { return _layer; }
        M3GfxAnimation* StaticAnim() const { return _staticAnim; }
        M3GfxAnimation* TapAnim() const { return _tapAnim; }
        const TileViewPulsator* Pulsator() const { return _pulsator.get(); }

    private:
        void SetStaticAnim();
        void OnTapAnimComplete();
        void RemovePulsator();

        ChainMechGfx& _gfx;
        const ChainElementView* _parentView;
        Engine::Transform* _layer;
        bool _flipped;
        M3GfxAnimation* _staticAnim = nullptr;
        M3GfxAnimation* _tapAnim = nullptr;
        BeltStep _beltStep;
        bool _destroyed = false;
        std::unique_ptr<TileViewPulsator> _pulsator;
        bool _pulsatorInJuggler = false;
    };

    ChainElementView(ChainMechGfx& gfx, const Match3::ChainElement& element, Engine::Transform* layer1,
                     Engine::Transform* layer2);

    // The second chain breaks, the first shakes.
    void ShowLevelDown();
    void ShowDestroy();
    void ShowTapEffect();
    void MoveToPos(Match3Core::GridCell newPos, float duration) override;
    void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                float duration) override;
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) override;
    void Dispose();

    const Match3::ChainElement* Element() const { return _element; }
    Chain* Chain1() const { return _chain1 ? &*_chain1 : nullptr; }
    Chain* Chain2() const { return _chain2 ? &*_chain2 : nullptr; }

private:
    template <typename F>
    void ForEachChain(F&& f)
    {
        if (_chain2)
            f(*_chain2);
        if (_chain1)
            f(*_chain1);
    }

    const Match3::ChainElement* _element;
    mutable std::optional<Chain> _chain1;
    mutable std::optional<Chain> _chain2;
};

} // namespace Norvellan::Game
