#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The pipes' art: a segment template (horizontal at rotation 0), the same
// template in a second pool for the joints, dressed with the picture of the
// joint's code, and the burst of a destroyed segment.
class PipeMechGfx final : public OptionalMechGfx {
public:
    static constexpr float BLOW_FX_DURATION = 1.0f;
    static constexpr int BLOW_POOL_SIZE = 16;
    static constexpr int JOINT_POOL_SIZE = 10;
    static constexpr int JOINT_SORTING_ORDER = 101;
    static constexpr int JOINT_CODE_COUNT = 16;

    explicit PipeMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::PIPE) {}

    M3GfxImage* GetElement(Engine::Transform* parentTransform)
    {
        return _pipeElementPool->GetInstance(parentTransform);
    }
    // Throws std::out_of_range for a code outside 0 to 15.
    M3GfxImage* GetJoint(Engine::Transform* parentTransform, int code);
    M3GfxAnimation* GetBlowEffect(Engine::Transform* parentTransform)
    {
        return _pipeBlowPool->GetInstance(parentTransform);
    }
    // Entry i pictures joint code i; none where the art has no picture.
    const std::vector<std::shared_ptr<const Engine::Sprite>>& JointSprites() const { return _jointSprites; }
    const M3GfxImagePool& JointPool() const { return *_pipeJointPool; }
    const ByActivationM3GfxAnimationPool& BlowPool() const { return *_pipeBlowPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _pipeElementPool;
    std::unique_ptr<M3GfxImagePool> _pipeJointPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _pipeBlowPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _jointSprites;
};

} // namespace Norvellan::Game
