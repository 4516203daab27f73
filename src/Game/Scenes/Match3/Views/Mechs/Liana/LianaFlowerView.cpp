/*
 * Builds a liana flower from four pooled animations, a root and three parts hung on its children,
 * and plays its changes of level, waves and end. The model flower is read and not changed, so
 * ShowLevelChange must follow the change in the model. Delayed effects are tied to a life token,
 * and replacing the token when the view is disposed cuts them off. Once the flower pointer is null
 * the view is spent, and the Show and wave methods return at once.
 */
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaFlowerView.h"

#include "Engines/Match3/Models/Mechs/Liana/Liana.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaFlower.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

LianaFlowerView::LianaFlowerView(LianaMechGfx& gfx, const Match3::LianaFlower& flower, Engine::Transform* layer)
    : _gfx(&gfx), _flower(&flower), _variation(flower.ParentChain.Variation)
{
    // The root comes first because RootChild looks up the parents of the other three parts in it.
    _rootFlowerAnim = gfx.GetFlowerRootObject(_variation, layer);
    _rootFlowerAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(flower.Cell, 0.5f, 0.5f, 0.0f));
    _rootFlowerAnim->PlayLoopWithRandomSpeed("idle", IDLE_SPEED_RATIO, true);
    const int level = flower.Level();
    _bigFlowerAnim = gfx.GetBigFlower(level, _variation, RootChild(0));
    // The parts rest at the start of their "end" clip, and the visible sway comes from the root's
    // loop.
    _bigFlowerAnim->GotoAndStop("end", 0.0f);
    _littleFlowerAnim = gfx.GetLittleFlower(level, _variation, RootChild(1));
    _littleFlowerAnim->GotoAndStop("end", 0.0f);
    _backLeafAnim = gfx.GetLeaf(_variation, RootChild(2));
    _backLeafAnim->GotoAndStop("main", 0.0f);
}

LianaFlowerView::~LianaFlowerView()
{
    Dispose();
}

Engine::Transform* LianaFlowerView::RootChild(int index) const
{
    Engine::Transform* root = _rootFlowerAnim ? _rootFlowerAnim->Display() : nullptr;
    // A root with too few children takes the part itself, so a part is still attached somewhere;
    // null comes back only without a root.
    return root && root->ChildCount() > index ? root->GetChild(index) : root;
}

void LianaFlowerView::ShowLevelChange()
{
    if (!_flower || !_rootFlowerAnim)
        return;
    // The old flowers leave the view at once and release themselves after "off", which frees both
    // pointers for the new pair while the two overlap on screen.
    for (M3GfxAnimation** old : {&_littleFlowerAnim, &_bigFlowerAnim})
        if (M3GfxAnimation* present = std::exchange(*old, nullptr))
            present->PlayOnceAndRelease("off", 1.0f, CROSSFADE);
    if (_backLeafAnim)
        _backLeafAnim->PlayOnce("main", nullptr, 1.0f, CROSSFADE);
    const int level = _flower->Level();
    _bigFlowerAnim = _gfx->GetBigFlower(level, _variation, RootChild(0));
    _littleFlowerAnim = _gfx->GetLittleFlower(level, _variation, RootChild(1));
    for (M3GfxAnimation* fresh : {_bigFlowerAnim, _littleFlowerAnim}) {
        // The new flowers are set to the first pose of "on" straight away, as the clip starts only
        // 0.42 s later and they would otherwise show another pose until then.
        fresh->GotoAndStop("on", 0.0f);
        fresh->PlayOnce("on", nullptr, 1.0f, 0.0f, NEW_FLOWERS_ON_DELAY);
    }
    // The level is captured by value, so the effect fits this change even if the model drops again
    // within the 0.4 s.
    TileElementViews::ScheduleStep(FLOWERS_FX_DELAY, _lifeToken, [this, level] { CreateFlowersFx(level); });
}

void LianaFlowerView::CreateFlowersFx(int level)
{
    Engine::Transform* fx = ElementViewKit::FxLayer();
    if (!fx || !_rootFlowerAnim)
        return;
    // The position is used unchanged in the fx layer, which works as long as that layer and the
    // flower's layer share one coordinate frame.
    const Engine::Vector3 at = _rootFlowerAnim->Display()->LocalPosition();
    M3GfxAnimation* leaves = _gfx->GetLeavesFx(_variation, fx);
    leaves->Display()->SetLocalPosition(at);
    leaves->PlayOnceAndRelease();
    // Going from 3 to 2 sheds leaves only; going from 2 to 1 adds the petals.
    if (level <= 1) {
        M3GfxAnimation* petals = _gfx->GetFlowersFx(_variation, fx);
        petals->Display()->SetLocalPosition(at);
        petals->PlayOnceAndRelease();
    }
}

void LianaFlowerView::PlayWave()
{
    if (!_flower)
        return;
    for (M3GfxAnimation* flower : {_bigFlowerAnim, _littleFlowerAnim})
        if (flower)
            flower->PlayOnce("wave", nullptr, 1.0f, CROSSFADE);
    if (_backLeafAnim)
        _backLeafAnim->PlayOnce("main", nullptr, 1.0f, CROSSFADE);
}

void LianaFlowerView::ShowDestroyAndDispose()
{
    if (!_flower || !_rootFlowerAnim)
        return;
    if (Engine::Transform* fx = ElementViewKit::FxLayer()) {
        M3GfxAnimation* end = _gfx->GetEndFx(_variation, fx);
        // The root's position is read here, before the root is given up below.
        end->Display()->SetLocalPosition(_rootFlowerAnim->Display()->LocalPosition());
        end->PlayOnceAndRelease();
    }
    for (M3GfxAnimation** part : {&_bigFlowerAnim, &_littleFlowerAnim, &_backLeafAnim})
        if (M3GfxAnimation* present = std::exchange(*part, nullptr))
            present->PlayOnceAndRelease("end", 1.0f, CROSSFADE);
    // The parts hang under the root, so it stays 0.6 s longer to let their "end" clips show. The
    // callback holds the root alone and does not need the view to be alive; without a scheduler
    // the root goes immediately.
    M3GfxAnimation* root = std::exchange(_rootFlowerAnim, nullptr);
    if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
        scheduler->AddAction(ROOT_RELEASE_DELAY, [root] { root->Release(); });
    else
        root->Release();
    _flower = nullptr;
    _lifeToken = std::make_shared<const bool>(true);
}

void LianaFlowerView::Dispose()
{
    _lifeToken = std::make_shared<const bool>(true);
    // The parts are released before the root that carries them. Each pointer is emptied as it is
    // released, so a second call, or the destructor after ShowDestroyAndDispose, finds nothing
    // left to release.
    for (M3GfxAnimation** part : {&_bigFlowerAnim, &_littleFlowerAnim, &_backLeafAnim, &_rootFlowerAnim})
        if (M3GfxAnimation* present = std::exchange(*part, nullptr))
            present->Release();
    _flower = nullptr;
}

} // namespace Norvellan::Game
