#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The ticket art: coloured scissors (front and back blades), the tickets of
// a tape, their idle shine, the cut-off ticket flying to the goal, and the
// still picture of a scissors tile for the scene's tile pictures.
class TicketMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int FRONT_ORDER = 15;
    static constexpr int BACK_ORDER = 5;
    // At a tape the blades show above the tickets and tiles.
    static constexpr int TICKET_CUT_ORDER_SHIFT = 500;
    static constexpr int SCISSORS_MARGIN = 5;
    static constexpr int IDLE_FX_CAP = 12;
    static constexpr int GOAL_ELEMENT_CAP = 8;

    explicit TicketMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::TICKET) {}

    M3GfxAnimation* GetScissors(int colorId, Engine::Transform* parent);
    void SetScissorsColor(M3GfxAnimation& anim, int colorId);
    static void SetScissorsSortingOrder(M3GfxAnimation& anim, bool ticketCutMode);
    M3GfxAnimation* GetTicket(Engine::Transform* parent);
    M3GfxAnimation* GetTicketIdleFx(Engine::Transform* parent);
    M3GfxImage* GetGoalElement(Engine::Transform* parent);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const ByAnimatorM3GfxAnimationPool& ScissorsPool() const { return *_scissorsPool; }
    const ByAnimatorM3GfxAnimationPool& TicketIdleFxPool() const { return *_ticketIdleFxPool; }
    const M3GfxImagePool& GoalElementPool() const { return *_goalElementPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _scissorsPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _ticketPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _ticketIdleFxPool;
    std::unique_ptr<M3GfxImagePool> _goalElementPool;
    M3ColorSprites _scissorsBackSprites;
    M3ColorSprites _scissorsFrontSprites;
    std::function<Engine::GameObject*(Engine::Transform*)> _scissorsImagePrefab;
};

} // namespace Norvellan::Game
