#pragma once

#include "Core/Vector.h"
#include "Game/UI/Panels/BasePanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// A HUD panel until its own is made: a framed plate with an icon and a
// count or label, or a button; none of them for the panels that show
// nothing yet. Made shown-ready (hidden) under a layer.
class HudPanel : public BasePanel {
public:
    struct Look {
        // The plate's 9-sliced frame; none: no plate.
        std::shared_ptr<const Engine::Sprite> frame;
        std::shared_ptr<const Engine::Sprite> icon;
        // A button sprite: the plate is a button named buttonName.
        std::shared_ptr<const Engine::Sprite> button;
        std::string buttonName;
        Engine::Vector2 size{};
        Engine::Vector2 position{};
        // Anchored at this point of the layer (0..1 each way).
        Engine::Vector2 anchor{0.5f, 0.5f};
    };

    static HudPanel* Create(const char* name, Engine::Transform& layer, const Look& look);

    // One line: a count too long for the plate is set smaller.
    void SetText(const std::string& text);
    // A text of a few words: a long one shrinks to two lines that stay on the plate.
    void SetFittedText(const std::string& text);
    std::string GetText() const;
    // A smaller second label at the plate's right end, the main one then
    // keeping beside the icon; empty hides it. Nothing without a plate.
    void SetSubText(const std::string& text);
    std::string GetSubText() const;
    Engine::Button* Button() const { return _button; }
    Engine::RectTransform& Rect() const;

private:
    void Build(const Look& look);
    // The main label's width with no second label beside it.
    float FullTextWidth() const;

    Engine::Text* _text = nullptr;
    Engine::Text* _subText = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Transform* _plateParent = nullptr;
    Engine::Vector2 _size{};
    float _textLeft = 0.0f;
};

} // namespace Norvellan::Game
