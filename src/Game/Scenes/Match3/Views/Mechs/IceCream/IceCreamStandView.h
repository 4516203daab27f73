#pragma once

#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class IceCreamMech;
}

namespace Norvellan::Game {

class GoalMechView;
class IceCreamMechGfx;
class M3GfxAnimation;

// One stand over its cells: a cup with its ice cream for every socket, in
// places shuffled per stand; a hit throws a socket's ice out, to the goal
// panel or melting away, and an emptied stand packs up and goes.
class IceCreamStandView {
public:
    struct SocketViewInfo {
        M3GfxAnimation* cupAnim = nullptr;
        M3GfxAnimation* iceAnim = nullptr;
        M3GfxAnimation* meltingIceAnim = nullptr;
    };

    static constexpr int MAX_SOCKETS = 6;
    static constexpr float FLY_ICE_TO_EXPLOSION_LAYER_DELAY = 0.184f;
    static constexpr float KILL_ICE_TO_EXPLOSION_LAYER_DELAY = 0.134f;
    static constexpr float MELTING_FX_DELAY = 0.55f;
    static constexpr float DISAPPEAR_DELAY = 0.5f;
    static constexpr float DISPOSE_DELAY_AFTER_OFF = 1.0f;
    // Cup places in the stand by number of sockets, in placement order.
    static const std::array<std::vector<Engine::Vector3>, MAX_SOCKETS> CUP_POSITIONS;

    IceCreamStandView(IceCreamMechGfx& gfx, const Match3::IceCreamStand& stand, Engine::Transform* layer,
                      const Match3::IceCreamMech& mech);
    ~IceCreamStandView();
    IceCreamStandView(const IceCreamStandView&) = delete;
    IceCreamStandView& operator=(const IceCreamStandView&) = delete;

    void ThrowOutIce(const Match3::IceCreamStand::Socket& damagedSocket);
    void ShowDisappearAndSelfDispose();
    void ShowRandomIceJump();
    void Dispose();

    bool IsDisposed() const { return _anim == nullptr; }
    M3GfxAnimation* Anim() const { return _anim; }
    const SocketViewInfo* FindSocketViewInfo(const Match3::IceCreamStand::Socket& socket) const;
    const Match3::IceCreamStand& Stand() const { return *_stand; }

private:
    void SendIceAnimToExplosionLayer(M3GfxAnimation* ice);
    void ShowIceMeltingFx(M3GfxAnimation* ice);
    void OnIceOutFlyAnimComplete(M3GfxAnimation& anim);
    void OnIceOutKillAnimComplete(M3GfxAnimation& anim);
    SocketViewInfo* FindByIceAnim(const M3GfxAnimation& anim);

    IceCreamMechGfx* _gfx;
    M3GfxAnimation* _anim = nullptr;
    std::map<const Match3::IceCreamStand::Socket*, SocketViewInfo> _socketViewInfosByModel;
    GoalMechView* _goalMechView = nullptr;
    const Match3::IceCreamStand* _stand;
    const Match3::IceCreamMech* _mech;
    // The timeline's steps run only while the view lives.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
