/*
 * Shows one grass sack as a root animation that carries a body animation for the current level. A
 * level change swaps the body, a tap plays a reaction on what is there, and destruction starts the
 * closing animations and bursts before the view lets go of both. Dispose clears the body and sack
 * pointers that the event methods test, so events arriving after it do nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSack.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechGfx.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

GrassSackView::GrassSackView(GrassSackMechGfx& gfx, const Match3::GrassSack& sack, Engine::Transform* layer)
    : SingleObjectBlockerView(*gfx.GetSackRoot(layer), sack.Cell().Pos()), _gfx(gfx), _sack(&sack)
{
    Element()->GotoAndStop("stay", 0.0f);
    _bodyAnim = _gfx.GetSackBody(sack.Level(), BodySlot());
    if (_bodyAnim)
        _bodyAnim->GotoAndStop("stay", 0.0f);
}

GrassSackView::~GrassSackView()
{
    // ShowDestroyAndDispose may have disposed the view already, so Dispose has to bear being
    // called twice.
    Dispose();
}

Engine::Transform* GrassSackView::BodySlot() const
{
    Engine::Transform* display = Element()->Display();
    // The body hangs from the root's first child and so follows that child's motion; a root
    // without children carries it directly.
    return display->ChildCount() > 0 ? display->GetChild(0) : display;
}

void GrassSackView::ShowTapGrassFx(float delay)
{
    if (M3GfxAnimation* puff = _gfx.GetSackTapFx(BoosterFx::FxLayer())) {
        puff->Display()->SetLocalPosition(BoardView::GetLocalPosition(_sack->Cell().Pos(), 0.3f, 0.5f));
        puff->PlayOnceAndRelease(delay);
    }
}

void GrassSackView::OnLevelChanged()
{
    M3GfxAnimation* root = Element();
    if (!root || !_sack)
        return;
    const int level = _sack->Level();
    root->PlayOnce("switch", nullptr, 1.0f, CROSS_FADE);
    // The old body is kept aside while the new one takes its place, so the two overlap: the new
    // plays "on" as the old plays "off".
    M3GfxAnimation* old = std::exchange(_bodyAnim, _gfx.GetSackBody(level, BodySlot()));
    if (_bodyAnim)
        _bodyAnim->PlayOnce("on");
    if (old)
        old->PlayOnceAndRelease("off");
    // The burst belongs to the layer just lost, one above the new level: a drop from 3 to 2 asks
    // for the level-3 burst, a drop from 2 to 1 for the level-2 one.
    if (M3GfxAnimation* burst = _gfx.GetSackBodyFx(level + 1, BodySlot()))
        burst->PlayOnceAndRelease("off");
    if (level == 1)
        ShowTapGrassFx(OPEN_PUFF_DELAY);
}

void GrassSackView::ShowTapEffect()
{
    M3GfxAnimation* root = Element();
    if (!root || !_sack)
        return;
    root->PlayOnce("tap", nullptr, 1.0f, CROSS_FADE);
    // Only an opened sack, at level 1, moves its body and puffs grass at a tap; at higher levels
    // just the root reacts.
    if (_sack->Level() == 1) {
        if (_bodyAnim)
            _bodyAnim->PlayOnce("tap", nullptr, 1.0f, CROSS_FADE);
        ShowTapGrassFx(0.0f);
    }
}

void GrassSackView::ShowDestroyAndDispose()
{
    if (!Element() || !_sack) {
        Dispose();
        return;
    }
    // The sack's "off" ends before the root's "switch", which takes it along.
    if (M3GfxAnimation* body = std::exchange(_bodyAnim, nullptr))
        body->PlayOnceAndRelease("off");
    const Match3Core::GridCell pos = _sack->Cell().Pos();
    PlayLastOnTileLayer("switch");
    // The delays differ per burst and don't follow the index: burst 2 starts at once, burst 0
    // after 0.25 and burst 1 after 0.4.
    for (int i = 0; i < 3; ++i)
        BlockerViews::PlayBurstAt(_gfx.GetSackBlowFx(i, BoosterFx::FxLayer()), pos, BLOW_FX_DELAYS[i]);
    // The body pointer is already null here, so this doesn't release the body that was just told
    // to play "off".
    Dispose();
}

void GrassSackView::UpdatePosition()
{
    if (M3GfxAnimation* root = Element(); root && _sack)
        root->Display()->SetLocalPosition(BlockerViews::CellCentre(_sack->Cell().Pos()));
}

void GrassSackView::OnConveyorRide(M3GfxAnimation&)
{
    if (_bodyAnim)
        _bodyAnim->PlayOnce("conveyor", nullptr, 1.0f, CROSS_FADE);
}

void GrassSackView::Dispose()
{
    if (M3GfxAnimation* body = std::exchange(_bodyAnim, nullptr))
        body->Release();
    SingleObjectBlockerView::Dispose();
    _sack = nullptr;
}

} // namespace Norvellan::Game
