/*
 * Limits the board's drawing to one page and keeps the mask materials' shader factors at neutral
 * values. The Bind methods and MainInit supply the scene objects and materials, Init reads the
 * round's page and board area, and SetPageMaskEnabled switches the mask object and the clip
 * together. While registered with the juggler, UpdateM3 refreshes the factors and the water
 * position, but only when recalculation is allowed. Clear undoes the registration and turns the
 * clip off.
 */
#include "Game/Scenes/Match3/Views/Mechs/Progression/MaskView.h"

#include "Assets/Assets.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/BoardPageClip.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechView.h"
#include "Render/Material.h"
#include "Render/Sprite.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

MaskView::~MaskView()
{
    Clear();
}

void MaskView::Bind(Engine::GameObject* maskObject, std::shared_ptr<Engine::Material> maskMaterial,
                    Engine::SpriteRenderer* backgroundRenderer)
{
    _maskObject = maskObject;
    _maskMaterial = std::move(maskMaterial);
    _backgroundRenderer = backgroundRenderer;
}

// The cached clip belongs to the previous board, so it is forgotten and looked up on the new one
// at the next enabling.
void MaskView::BindPageClip(Engine::GameObject* board, const Engine::Transform* boardCamera)
{
    _board = board;
    _boardCamera = boardCamera;
    _pageClip = nullptr;
}

void MaskView::MainInit(Engine::Assets& assets)
{
    _maskDistortMaterial = assets.GetMaterial(DISTORT_MATERIAL, false);
}

void MaskView::Init()
{
    LevelRoundView* roundView = LevelRoundView::Instance();
    _waterMechView = roundView ? roundView->GetMechView<WaterMechView>() : nullptr;
    _page = _boardArea = Match3Core::GridRect();
    if (roundView) {
        _boardArea = roundView->Board().BoardArea();
        const auto* progression = roundView->LevelRound()
                                      ? roundView->LevelRound()->View().FindMech<Match3::ProgressionMech>()
                                      : nullptr;
        // The first page is the starting window; a round without progression or without pages uses
        // the whole board area.
        _page = progression && !progression->Pages().empty() ? progression->Pages().front() : _boardArea;
    }
    if (_pageClip)
        _pageClip->Setup(_boardCamera, _page, _boardArea);
    // The flag keeps a repeated Init from adding the view twice. Without a juggler it stays false,
    // so a later Init can still register.
    if (!_inJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance()) {
            juggler->Add(this);
            _inJuggler = true;
        }
}

// Also runs from the destructor, so that the juggler is not left holding a pointer to a destroyed
// view.
void MaskView::Clear()
{
    allowsRecalculatePosition = false;
    if (_pageClip)
        _pageClip->SetEnabled(false);
    _waterMechView = nullptr;
    if (_inJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance())
            juggler->Remove(this);
    _inJuggler = false;
}

void MaskView::SetPageMaskEnabled(bool value)
{
    _pageMaskEnabled = value;
    if (_maskObject)
        _maskObject->SetActive(value);
    // The clip is made on the first enabling, so a board that never needs the mask gets no
    // component. One already on the board is reused, and it receives its camera and areas before
    // it is switched on.
    if (_board && !_pageClip && value) {
        _pageClip = _board->GetComponent<BoardPageClip>();
        if (!_pageClip)
            _pageClip = _board->AddComponent<BoardPageClip>();
        _pageClip->Setup(_boardCamera, _page, _boardArea);
    }
    if (_pageClip)
        _pageClip->SetEnabled(value);
}

void MaskView::SetNeutralFactors(Engine::Material& material)
{
    material.SetFloat(SCALE_FACTOR_X, 1.0f);
    material.SetFloat(SCALE_FACTOR_Y, 1.0f);
}

void MaskView::UpdateMaskShaderFactor()
{
    ++_refreshCount;
    // Reset first, so a missing renderer or sprite leaves null instead of the previous
    // background's texture.
    _backTexture = nullptr;
    if (_backgroundRenderer && _backgroundRenderer->GetSprite())
        _backTexture = _backgroundRenderer->GetSprite()->Texture();
    if (_maskMaterial)
        SetNeutralFactors(*_maskMaterial);
    if (_maskDistortMaterial)
        SetNeutralFactors(*_maskDistortMaterial);
    for (Engine::Material* material : {_maskMaterial.get(), _maskDistortMaterial.get()})
        if (material) {
            material->SetFloat(X_OFFSET, 0.0f);
            material->SetFloat(Y_OFFSET, 0.0f);
        }
}

void MaskView::UpdateM3()
{
    if (!allowsRecalculatePosition)
        return;
    UpdateMaskShaderFactor();
    if (_waterMechView)
        _waterMechView->UpdateWaterPosition();
}

} // namespace Norvellan::Game
