#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Utils/Pools/M3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

void TileView::InitDisplay(Engine::Transform* parentTransform)
{
    _display = &Engine::GameObject::Create("TileView", parentTransform)->GetTransform();
    _contentDisplay = &Engine::GameObject::Create("TileContent", _display)->GetTransform();
}

void TileView::Load(Match3::Tile& tile)
{
    SetTile(&tile);
    Move(tile.Pos());
    if (_positionUpdatingLockCount == 0)
        tile.positionListener = this;
    PerformLoad();
    ShowAppear(1.0f);
}

void TileView::OnTilePositionChanged()
{
    if (_tile)
        Move(_tile->Pos());
}

void TileView::AddPositionUpdatingLock()
{
    ++_positionUpdatingLockCount;
    if (_tile)
        _tile->positionListener = nullptr;
}

void TileView::RemovePositionUpdatingLock()
{
    if (_positionUpdatingLockCount == 0)
        throw Match3Core::M3Exception(ToString(), "position updating lock count error!");
    if (--_positionUpdatingLockCount == 0 && _tile)
        _tile->positionListener = this;
}

void TileView::Move(Match3Core::GridPoint pos)
{
    _display->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
}

void TileView::Release()
{
    BeforeReleaseEvent.Raise();
    if (_parentPool)
        _parentPool->PutInstance(this);
}

void TileView::Clear()
{
    PerformClear();
    floatingAnimCount = 0;
    if (_display)
        _display->GetGameObject().SetActive(true);
    if (_contentDisplay) {
        _contentDisplay->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _contentDisplay->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    _positionUpdatingLockCount = 0;
    if (_tile && _tile->positionListener == this)
        _tile->positionListener = nullptr;
    SetTile(nullptr);
}

void TileView::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    if (_tile)
        Clear();
    if (_display)
        Engine::Object::Destroy(&_display->GetGameObject());
    _display = nullptr;
    _contentDisplay = nullptr;
}

std::string TileView::ToString() const
{
    return _tile ? "TileView" + _tile->ToString() : std::string("TileView");
}

} // namespace Norvellan::Game
