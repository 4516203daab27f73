#include "Game/Scenes/Match3/Views/Mechs/Progression/MaskView.h"

#include "Assets/Assets.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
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

void MaskView::MainInit(Engine::Assets& assets)
{
    _maskDistortMaterial = assets.GetMaterial(DISTORT_MATERIAL, false);
}

void MaskView::Init()
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    _waterMechView = roundView ? roundView->GetMechView<WaterMechView>() : nullptr;
    if (!_inJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance()) {
            juggler->Add(this);
            _inJuggler = true;
        }
}

void MaskView::Clear()
{
    allowsRecalculatePosition = false;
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
}

void MaskView::SetNeutralFactors(Engine::Material& material)
{
    material.SetFloat(SCALE_FACTOR_X, 1.0f);
    material.SetFloat(SCALE_FACTOR_Y, 1.0f);
}

void MaskView::UpdateMaskShaderFactor()
{
    ++_refreshCount;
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
