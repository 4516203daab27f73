#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Utils/Pools/M3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

TileView::~TileView()
{
    // The scene's objects may be gone already; only the juggler must not call.
    if (_pulsatorRegistered)
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(_pulsator.get());
}

void TileView::InitDisplay(Engine::Transform* parentTransform)
{
    _display = &Engine::GameObject::Create("TileView", parentTransform)->GetTransform();
    _contentDisplay = &Engine::GameObject::Create("TileContent", _display)->GetTransform();
    _pulsator = std::make_unique<TileViewPulsator>(_contentDisplay);
}

void TileView::Load(Match3::Tile& tile)
{
    SetTile(&tile);
    Move(tile.Pos());
    if (_positionUpdatingLockCount == 0)
        tile.positionListener = this;
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive() && !_pulsatorRegistered) {
        juggler->Add(_pulsator.get());
        _pulsatorRegistered = true;
    }
    _pulsator->Reset();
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

bool TileView::IsTileVisible() const
{
    const LevelRoundView* view = LevelRoundView::Instance();
    return _tile && (!view || view->IsPosUnhidden(_tile->NearestGridCell()));
}

void TileView::AddImpulse(const Match3Core::GridDir& dir, float vel)
{
    using Match3Core::GridDir;
    if (dir == GridDir::RIGHT)
        AddImpulse(vel, 0.0f);
    else if (dir == GridDir::LEFT)
        AddImpulse(-vel, 0.0f);
    else if (dir == GridDir::UP)
        AddImpulse(0.0f, vel);
    else if (dir == GridDir::DOWN)
        AddImpulse(0.0f, -vel);
}

void TileView::AddImpulse(float impulseVelX, float impulseVelY)
{
    if (IsTileVisible())
        _pulsator->AddImpulse(impulseVelX, impulseVelY, {0.0f, 0.0f, 0.0f});
}

void TileView::AddScaleImpulse(float impulseVelX, float impulseVelY)
{
    _pulsator->AddScaleImpulse(impulseVelX, impulseVelY);
}

void TileView::ShowFall(const Match3Core::GridDir&)
{
    AddImpulse(Match3Core::GridDir::DOWN, PulsatorSettings::Current().landVel);
    AddScaleImpulse(0.5f, -0.35f);
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip("gem_jump", 0.8f, false, Core::AudioController::EType::Sound);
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
    if (_display)
        _display->GetGameObject().SetActive(true);
    if (_pulsatorRegistered) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(_pulsator.get());
        _pulsatorRegistered = false;
    }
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
