/*
 * Keeps separate pools for pipe segments, joints and bursts, and dresses each joint for its code
 * as it is handed out. PerformInit creates the pools, so it must come before Populate and the
 * getters. Populate fills the burst and joint pools ahead, and only for a level with pipes.
 */
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechGfx.h"

#include "Engines/Match3/Models/Mechs/Pipe/PipeMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

void PipeMechGfx::PerformInit()
{
    const Engine::Prefab& element = GetPrefab("Pipe_Element");
    _pipeElementPool = std::make_unique<M3GfxImagePool>(PrefabTemplate(element), nullptr);
    _pipeJointPool = std::make_unique<M3GfxImagePool>(PrefabTemplate(element), nullptr);
    _pipeBlowPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Pipe_BlowFx"),
                                                                     BLOW_FX_DURATION, nullptr);
    // GetJoint uses the code itself as the index, so the list must keep a place for each of the 16
    // codes.
    _jointSprites = GetSprites("pipe-joint-", 0, JOINT_CODE_COUNT - 1, true);
}

void PipeMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    if (!levelRound.View().FindMech<Match3::PipeMech>())
        return;
    _pipeBlowPool->Populate(BLOW_POOL_SIZE);
    _pipeJointPool->Populate(JOINT_POOL_SIZE);
}

M3GfxImage* PipeMechGfx::GetJoint(Engine::Transform* parentTransform, int code)
{
    // Tested before an instance is taken, so a bad code leaves the pool untouched.
    if (code < 0 || code >= JOINT_CODE_COUNT)
        throw std::out_of_range("no pipe joint of code " + std::to_string(code));
    M3GfxImage* joint = _pipeJointPool->GetInstance(parentTransform);
    if (auto* renderer = joint->Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>()) {
        // A reused joint may still carry the picture of an earlier code, so it is dressed at every
        // hand-out.
        renderer->SetSprite(_jointSprites[static_cast<std::size_t>(code)]);
        renderer->SetSortingOrder(JOINT_SORTING_ORDER);
    }
    return joint;
}

} // namespace Norvellan::Game
