/*
 * Builds one stand out of pooled animations, nested as stand, cups and scoops, and plays its
 * timeline. A hit sends a scoop along one of two paths: with a main goal it flies out and is
 * handed to the goal view, without one it melts and drops an effect. Delayed steps run under a
 * shared token, and a socket's ice pointer is cleared once its scoop is done, so late steps can
 * tell that nothing is left to move. Dispose returns what is still held to the pools.
 */
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamStandView.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
// Falls back to the display itself when the prefab has no child at this index, so the result can
// be used without a null check.
Engine::Transform* IceCreamStandChild(const M3GfxAnimation& anim, int index)
{
    Engine::Transform* display = anim.Display();
    return display->ChildCount() > index ? display->GetChild(index) : display;
}

// Switches the renderer and not the object, because the melting scoop hangs under this same child
// and has to stay visible.
void IceCreamStandShowIceSprite(const M3GfxAnimation& ice, bool shown)
{
    if (auto* renderer = IceCreamStandChild(ice, 0)->GetGameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->SetEnabled(shown);
}

Engine::Transform* IceCreamStandExplosionFig2()
{
    const auto* layers = ElementViewKit::Layers();
    return layers ? layers->explosion.fig2 : nullptr;
}
} // namespace

// Row n - 1 holds the n places for a stand of n sockets; the constructor relies on this when it
// picks a row by count.
const std::array<std::vector<Engine::Vector3>, IceCreamStandView::MAX_SOCKETS> IceCreamStandView::CUP_POSITIONS = {{
    {{-0.42f, 0.44f, 0.0f}},
    {{-0.42f, 0.44f, 0.0f}, {0.42f, 0.44f, 0.0f}},
    {{-0.42f, 0.44f, 0.0f}, {0.42f, 0.44f, 0.0f}, {-0.42f, -0.34f, 0.0f}},
    {{-0.42f, 0.44f, 0.0f}, {0.42f, 0.44f, 0.0f}, {-0.42f, -0.34f, 0.0f}, {0.42f, -0.34f, 0.0f}},
    {{-0.37f, 0.5f, 0.0f}, {0.37f, 0.5f, 0.0f}, {-0.59f, -0.14f, 0.0f}, {0.59f, -0.14f, 0.0f}, {0.0f, -0.54f, 0.0f}},
    {{-0.4f, 0.55f, 0.0f},
     {0.4f, 0.55f, 0.0f},
     {0.0f, 0.06f, 0.0f},
     {-0.65f, -0.12f, 0.0f},
     {0.65f, -0.12f, 0.0f},
     {0.0f, -0.54f, 0.0f}},
}};

IceCreamStandView::IceCreamStandView(IceCreamMechGfx& gfx, const Match3::IceCreamStand& stand,
                                     Engine::Transform* layer, const Match3::IceCreamMech& mech)
    : _gfx(&gfx), _stand(&stand), _mech(&mech)
{
    // May be null; the later uses check it, and without it the ice still flies out but no goal
    // move is started.
    _goalMechView = GoalMechView::CurrentInstance();
    _anim = gfx.GetStand(layer);
    _anim->Display()->SetLocalPosition(BoardView::GetLocalPosition(stand.Rect.CenterPoint()));
    _anim->GotoAndStop("stay", 0.0f);
    // The model refuses more sockets at import; the row is clamped all the same.
    const std::size_t count = std::clamp<std::size_t>(stand.Sockets.size(), 1, MAX_SOCKETS);
    const std::vector<Engine::Vector3>& positions = CUP_POSITIONS[count - 1];
    std::vector<const Match3::IceCreamStand::Socket*> sockets;
    for (const Match3::IceCreamStand::Socket& socket : stand.Sockets)
        sockets.push_back(&socket);
    // Shuffles a list of pointers, so the places vary while the model keeps its own socket order.
    M3RandomUtil::ShuffleList(sockets);
    Engine::Transform* cups = IceCreamStandChild(*_anim, 0);
    for (std::size_t i = 0; i < sockets.size() && i < positions.size(); ++i) {
        SocketViewInfo& info = _socketViewInfosByModel[sockets[i]];
        info.cupAnim = gfx.GetCup(sockets[i]->colorId, cups);
        info.cupAnim->Display()->SetLocalPosition(positions[i]);
        info.cupAnim->GotoAndStop("stay", 0.0f);
        Engine::GameObject& cupObject = info.cupAnim->Display()->GetGameObject();
        auto* group = cupObject.GetComponent<Engine::SortingGroup>();
        if (!group)
            group = cupObject.AddComponent<Engine::SortingGroup>();
        // Sorts the cups among themselves inside the stand's group: the first place gets 0, the
        // sixth 5.
        group->SetSortingOrder(static_cast<int>(i));
        // The scoop hangs under its cup and follows the cup's motion until it is sent to the
        // explosion layer.
        info.iceAnim = gfx.GetIce(sockets[i]->colorId, info.cupAnim->Display());
        info.iceAnim->Display()->SetLocalPosition({});
        info.iceAnim->GotoAndStop("stay", 0.0f);
    }
}

IceCreamStandView::~IceCreamStandView()
{
    Dispose();
}

const IceCreamStandView::SocketViewInfo* IceCreamStandView::FindSocketViewInfo(
    const Match3::IceCreamStand::Socket& socket) const
{
    const auto found = _socketViewInfosByModel.find(&socket);
    return found == _socketViewInfosByModel.end() ? nullptr : &found->second;
}

// Doubles as the test for whether a scoop is still in play: its pointer is cleared before release.
// Scoops are taken only in the constructor, so an instance reused elsewhere cannot turn up in this
// map again. The address is compared, not followed.
IceCreamStandView::SocketViewInfo* IceCreamStandView::FindByIceAnim(const M3GfxAnimation& anim)
{
    for (auto& [socket, info] : _socketViewInfosByModel)
        if (info.iceAnim == &anim)
            return &info;
    return nullptr;
}

void IceCreamStandView::ThrowOutIce(const Match3::IceCreamStand::Socket& damagedSocket)
{
    const auto found = _socketViewInfosByModel.find(&damagedSocket);
    // A disposed stand, a socket without a cup and a socket whose ice is already gone are all left
    // alone.
    if (_anim == nullptr || found == _socketViewInfosByModel.end() || found->second.iceAnim == nullptr)
        return;
    SocketViewInfo& info = found->second;
    M3GfxAnimation* ice = info.iceAnim;
    if (const Match3::Goal* goal = _mech->MainGoal()) {
        // Announces the move at the hit; the matching StartPreparedMoveSingleElement follows when
        // the out-fly animation ends.
        if (_goalMechView)
            _goalMechView->PrepareToStartMoveSingleElement(*goal);
        info.cupAnim->PlayOnce("throw-fly");
        ice->PlayOnce("out-fly", [this](M3GfxAnimation& anim) { OnIceOutFlyAnimComplete(anim); });
        // The scoop starts inside its cup and changes layer 0.184 into the flight, so the first
        // part still plays within the stand.
        TileElementViews::ScheduleStep(FLY_ICE_TO_EXPLOSION_LAYER_DELAY, _stepsToken,
                                       [this, ice] { SendIceAnimToExplosionLayer(ice); });
        return;
    }
    info.cupAnim->PlayOnce("throw-kill");
    ice->PlayOnce("out-kill", [this](M3GfxAnimation& anim) { OnIceOutKillAnimComplete(anim); });
    TileElementViews::ScheduleStep(KILL_ICE_TO_EXPLOSION_LAYER_DELAY, _stepsToken,
                                   [this, ice] { SendIceAnimToExplosionLayer(ice); });
    // Placed under the scoop's own child, so the melting copy follows the out-kill motion and the
    // later change of layer.
    info.meltingIceAnim = _gfx->GetMeltingIce(damagedSocket.colorId, IceCreamStandChild(*ice, 0));
    info.meltingIceAnim->Display()->SetLocalPosition({});
    info.meltingIceAnim->PlayOnce("off");
    info.meltingIceAnim->Display()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Hides the whole scoop so that only the melting copy shows. It has to be shown again before
    // release, since GetIce sets a sprite but does not enable the renderer.
    IceCreamStandShowIceSprite(*ice, false);
    TileElementViews::ScheduleStep(MELTING_FX_DELAY, _stepsToken, [this, ice] { ShowIceMeltingFx(ice); });
}

void IceCreamStandView::SendIceAnimToExplosionLayer(M3GfxAnimation* ice)
{
    // The ice may have finished and gone back to its pool already.
    if (!FindByIceAnim(*ice))
        return;
    // Without the layer the scoop stays under its cup and still finishes its animation there.
    if (Engine::Transform* layer = IceCreamStandExplosionFig2()) {
        BoardView::TransferToExplosionLayer(*ice->Display(), layer);
        ice->Display()->SetAsLastSibling();
    }
}

void IceCreamStandView::ShowIceMeltingFx(M3GfxAnimation* ice)
{
    Engine::Transform* layer = ElementViewKit::FxLayer();
    if (!layer || !FindByIceAnim(*ice))
        return;
    M3GfxAnimation* fx = _gfx->GetMeltingIceFx(layer);
    // The position is read now, 0.55 after the hit, so the drops appear where the scoop has got to
    // and not at its cup.
    fx->Display()->SetPosition(IceCreamStandChild(*ice, 0)->Position());
    // The effect releases itself and is not kept in the socket's info, so Dispose does not cut it
    // short.
    fx->PlayOnceAndRelease();
}

void IceCreamStandView::OnIceOutFlyAnimComplete(M3GfxAnimation& anim)
{
    for (auto& [socket, info] : _socketViewInfosByModel) {
        if (info.iceAnim != &anim)
            continue;
        // The goal is asked for again at landing, as it may have changed during the flight;
        // without one the scoop is just released.
        if (const Match3::Goal* goal = _mech->MainGoal(); goal && _goalMechView) {
            // Read before the release below, after which the pooled object may be placed
            // elsewhere.
            const Engine::Vector3 at = IceCreamStandChild(anim, 0)->Position();
            _goalMechView->StartPreparedMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(*socket));
        }
        // Cleared before the release, so that a pending step no longer finds this scoop.
        info.iceAnim = nullptr;
        anim.Release();
        return;
    }
}

void IceCreamStandView::OnIceOutKillAnimComplete(M3GfxAnimation& anim)
{
    SocketViewInfo* info = FindByIceAnim(anim);
    if (!info)
        return;
    info->iceAnim = nullptr;
    // Undoes the hiding done in ThrowOutIce; otherwise the next stand to take this pooled scoop
    // would get an invisible one.
    IceCreamStandShowIceSprite(anim, true);
    // Released before the scoop it hangs under.
    if (M3GfxAnimation* melting = std::exchange(info->meltingIceAnim, nullptr))
        melting->Release();
    anim.Release();
}

// Waits 0.5 so the last scoop can get under way, then packs up cups and stand together. Dispose
// follows 1.0 after the stand's off animation ends, so the whole exit takes 1.5 plus the length of
// that animation. The owner has to keep the view alive until then.
void IceCreamStandView::ShowDisappearAndSelfDispose()
{
    TileElementViews::ScheduleStep(DISAPPEAR_DELAY, _stepsToken, [this] {
        if (!_anim)
            return;
        for (auto& [socket, info] : _socketViewInfosByModel)
            if (info.cupAnim)
                info.cupAnim->PlayOnce("stand-off");
        _anim->PlayOnce("off", [this](M3GfxAnimation&) {
            TileElementViews::ScheduleStep(DISPOSE_DELAY_AFTER_OFF, _stepsToken, [this] { Dispose(); });
        });
    });
}

void IceCreamStandView::ShowRandomIceJump()
{
    std::vector<const Match3::IceCreamStand::Socket*> filled;
    // Picks by the model's isFilled, so a scoop already thrown out is not chosen even while its
    // animation still runs.
    for (const Match3::IceCreamStand::Socket& socket : _stand->Sockets)
        if (socket.isFilled)
            filled.push_back(&socket);
    if (filled.empty() || !_anim)
        return;
    const auto found = _socketViewInfosByModel.find(filled[static_cast<std::size_t>(
        M3RandomUtil::Range(0, static_cast<int>(filled.size())))]);
    // A filled socket may have no cup when the stand has more sockets than places.
    if (found == _socketViewInfosByModel.end())
        return;
    if (found->second.cupAnim)
        found->second.cupAnim->PlayOnce("jump");
    if (found->second.iceAnim)
        found->second.iceAnim->PlayOnce("jump");
}

// Can be called again without effect on the pools: the first call leaves the map empty and _anim
// null. The destructor counts on this after a stand has disposed itself.
void IceCreamStandView::Dispose()
{
    // Replaced first, so the steps still waiting under the old token do not reach animations
    // released below.
    _stepsToken = std::make_shared<const bool>(true);
    for (auto& [socket, info] : _socketViewInfosByModel) {
        // Releases from the inside out: the melting copy sits in the scoop, the scoop starts in
        // its cup, and the cup sits in the stand.
        if (M3GfxAnimation* melting = std::exchange(info.meltingIceAnim, nullptr))
            melting->Release();
        if (M3GfxAnimation* ice = std::exchange(info.iceAnim, nullptr)) {
            // A scoop caught in mid-melt is still hidden, so it is shown again before it goes back
            // to the pool.
            IceCreamStandShowIceSprite(*ice, true);
            ice->Release();
        }
        if (M3GfxAnimation* cup = std::exchange(info.cupAnim, nullptr))
            cup->Release();
    }
    _socketViewInfosByModel.clear();
    // A null _anim is what IsDisposed reports, and it lets the mech view drop this stand from its
    // leaving list.
    if (M3GfxAnimation* stand = std::exchange(_anim, nullptr))
        stand->Release();
    _goalMechView = nullptr;
}

} // namespace Norvellan::Game
