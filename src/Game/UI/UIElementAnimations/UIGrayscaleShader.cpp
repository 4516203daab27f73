/*
 * Drives a grayscale material on the object's image. The first SetAmount loads the material; every
 * call then stores the amount and writes it to the shader.
 */
#include "Game/UI/UIElementAnimations/UIGrayscaleShader.h"

#include "Render/Material.h"
#include "Render/Shader.h"
#include "Ui/Image.h"

#include <memory>

namespace Norvellan::Game {

void UIGrayscaleShader::SetAmount(float amount)
{
    if (!_loaded)
        Load();
    _amount = amount;
    Redraw();
}

void UIGrayscaleShader::Load()
{
    _image = GetComponent<Engine::Image>();
    if (Engine::Image* image = _image.Get()) {
        // A material created here keeps the effect off other images.
        auto material = std::make_shared<Engine::Material>(SHADER_NAME);
        material->SetShader(std::make_shared<Engine::Shader>(SHADER_NAME));
        material->SetFloat(EFFECT_AMOUNT, _amount);
        image->SetMaterial(std::move(material));
    }
    // Set even when no image was found, so the lookup happens once and later calls just store the
    // amount.
    _loaded = true;
}

void UIGrayscaleShader::Redraw()
{
    // The image draws with its own material: there is no modified copy to
    // update beside it.
    Engine::Image* image = _image.Get();
    if (image && image->GetMaterial())
        image->GetMaterial()->SetFloat(EFFECT_AMOUNT, _amount);
}

} // namespace Norvellan::Game
