#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include <memory>
#include <optional>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class IceBlockElement;
}

namespace Norvellan::Game {

class IceBlockMechGfx;
class M3GfxAnimation;
class M3GfxParticleSystem;

// One ice block: a root that jumps at every hit, the look of its level
// inside the root and cold steam around it.
class IceBlockElementView final : public IBlockerConveyorRider {
public:
    // The jump's moment at which the look changes or the block is gone.
    static constexpr float SWITCH_CONTENT_DELAY = 0.283f;
    static constexpr float BLOW_FX_DELAY = 0.05f;
    static constexpr float JUMP_CROSSFADE = 0.2f;
    static constexpr float CONVEYOR_CROSSFADE = 0.2f;

    IceBlockElementView(IceBlockMechGfx& gfx, const Match3::IceBlockElement& element, Engine::Transform* layer);

    // At once on the centre of the element's cell.
    void UpdatePosition();
    void MoveToPos(Match3Core::GridCell newPos, float duration) override;
    void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                float duration) override;
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) override;
    // The jump, the blow and, after the jump's peak, the new level's look.
    void OnLevelChanged();
    // The jump and the blow; the caller disposes the view after the jump's peak.
    void ShowDestroy();
    void TriggerIdle(float delay);
    void Dispose();

    bool IsDestroyed() const { return _isDestroyed; }
    M3GfxAnimation* RootAnim() const { return _root ? _root->Element() : nullptr; }
    M3GfxAnimation* ContentAnim() const { return _contentAnim; }
    M3GfxParticleSystem* SteamFx() const { return _steamFx; }
    const TileViewPulsator* Pulsator() const { return _root ? _root->Pulsator() : nullptr; }
    const Match3::IceBlockElement* Element() const { return _element; }

private:
    void ShowBlowFx();
    void SwitchContent();
    static Engine::Transform* ContentHolderOf(const M3GfxAnimation& root);

    IceBlockMechGfx& _gfx;
    const Match3::IceBlockElement* _element;
    std::optional<BlockerObjectView> _root;
    M3GfxAnimation* _contentAnim = nullptr;
    M3GfxParticleSystem* _steamFx = nullptr;
    bool _isDestroyed = false;
    // Steps on the view timeline run only while the view lives.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
