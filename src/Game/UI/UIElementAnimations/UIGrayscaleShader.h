#pragma once

#include "Scene/Component.h"

namespace Engine {
class Image;
}

namespace Norvellan::Game {

// Greys out the image of its object: 0 in colour, 1 fully grey, values
// between blend. The first set gives the image a material of its own.
class UIGrayscaleShader : public Engine::Component {
public:
    static constexpr const char* SHADER_NAME = "Custom/UI/Grayscale";
    static constexpr const char* EFFECT_AMOUNT = "_EffectAmount";

    float Amount() const { return _amount; }
    void SetAmount(float amount);

private:
    void Load();
    void Redraw();

    float _amount = 0.0f;
    Engine::Ref<Engine::Image> _image;
    bool _loaded = false;
};

} // namespace Norvellan::Game
