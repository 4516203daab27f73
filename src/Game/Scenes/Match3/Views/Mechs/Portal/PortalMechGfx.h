#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The two gates of a portal: orange on its first gateway, blue on its
// second, drawn for a gateway facing up at rotation 0.
class PortalMechGfx final : public OptionalMechGfx {
public:
    explicit PortalMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::PORTAL) {}

    M3GfxAnimation* GetOrangePortal(Engine::Transform* parentTransform)
    {
        return _orangePortalPool->GetInstance(parentTransform);
    }
    M3GfxAnimation* GetBluePortal(Engine::Transform* parentTransform)
    {
        return _bluePortalPool->GetInstance(parentTransform);
    }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound&) override {}

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _orangePortalPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _bluePortalPool;
};

} // namespace Norvellan::Game
