#include "Game/UI/Panels/HudPanel.h"

#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

constexpr float HUD_PANEL_ICON_SIZE = 64.0f;
// Beside a second label the main one keeps room for two digits.
constexpr float HUD_PANEL_SHORT_TEXT_WIDTH = 44.0f;
// Labels keep this far from the plate's right end, clear of its rim.
constexpr float HUD_PANEL_RIGHT_MARGIN = 12.0f;

} // namespace

HudPanel* HudPanel::Create(const char* name, Engine::Transform& layer, const Look& look)
{
    Engine::RectTransform* rect = LevelConditionItem::MakeRect(name, layer, look.position, look.size);
    rect->SetAnchorMin(look.anchor);
    rect->SetAnchorMax(look.anchor);
    // Awake (its first activity) readies it hidden.
    auto* panel = rect->GetGameObject().AddComponent<HudPanel>();
    panel->Build(look);
    return panel;
}

Engine::RectTransform& HudPanel::Rect() const
{
    return static_cast<Engine::RectTransform&>(const_cast<HudPanel*>(this)->GetTransform());
}

void HudPanel::Build(const Look& look)
{
    // The button is a child of its own name, the label on it.
    Engine::Transform* plateParent = &GetTransform();
    if (look.button) {
        Engine::RectTransform* rect = LevelConditionItem::MakeRect(look.buttonName.c_str(), GetTransform(), {}, look.size);
        auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(look.button);
        image->SetType(Engine::Image::EType::Sliced);
        _button = rect->GetGameObject().AddComponent<Engine::Button>();
        _button->SetTargetGraphic(image);
        plateParent = rect;
    } else if (look.frame) {
        auto* image = GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(look.frame);
        image->SetType(Engine::Image::EType::Sliced);
        image->SetRaycastTarget(false);
    }
    const bool plate = look.button || look.frame;
    float textLeft = -look.size.x * 0.5f + 16.0f;
    if (look.icon) {
        // The icon stands out of the plate's left end, as a badge.
        auto* icon = LevelConditionItem::MakeRect("Icon", GetTransform(), {-look.size.x * 0.5f + 8.0f, 0.0f},
                                                  {HUD_PANEL_ICON_SIZE, HUD_PANEL_ICON_SIZE})
                         ->GetGameObject()
                         .AddComponent<Engine::Image>();
        icon->SetSprite(look.icon);
        icon->SetRaycastTarget(false);
        textLeft += HUD_PANEL_ICON_SIZE * 0.5f;
    }
    if (!plate)
        return;
    _plateParent = plateParent;
    _size = look.size;
    _textLeft = textLeft;
    const float width = FullTextWidth();
    _text
        = LevelConditionItem::MakeLabel("Text", *plateParent, {textLeft + width * 0.5f, 0.0f}, {width, look.size.y},
                                        static_cast<int>(look.size.y * 0.5f),
                                        look.button ? Engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : LevelConditionItem::INK);
}

float HudPanel::FullTextWidth() const
{
    return _size.x * 0.5f - HUD_PANEL_RIGHT_MARGIN - _textLeft;
}

void HudPanel::SetText(const std::string& text)
{
    if (!_text)
        return;
    LevelConditionItem::KeepOnOneLine(*_text);
    _text->SetFontSize(static_cast<int>(_size.y * 0.5f));
    _text->SetText(text);
}

void HudPanel::SetFittedText(const std::string& text)
{
    if (!_text)
        return;
    const int full = static_cast<int>(_size.y * 0.5f);
    const float width = FullTextWidth();
    // Lines the words take at a font size, a glyph being at most about 0.6
    // of the size wide (the text wraps between words).
    const auto lines = [&text, width](int size) {
        const float glyph = 0.6f * static_cast<float>(size);
        int count = 1;
        float line = 0.0f;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const float word = static_cast<float>(end - at) * glyph;
            if (line > 0.0f && line + glyph + word > width) {
                ++count;
                line = word;
            } else {
                line += (line > 0.0f ? glyph : 0.0f) + word;
            }
            at = end + 1;
        }
        return count;
    };
    int size = full;
    if (lines(full) > 1) {
        // Two lines fit the plate at 0.4 of its height each.
        size = std::min(full, static_cast<int>(_size.y * 0.4f));
        while (size > 12 && lines(size) > 2)
            --size;
    }
    _text->SetWrap(true);
    _text->SetMinFontSize(0);
    _text->SetFontSize(size);
    _text->SetText(text);
}

std::string HudPanel::GetText() const
{
    return _text ? _text->GetText() : std::string();
}

void HudPanel::SetSubText(const std::string& text)
{
    if (!_text || !_plateParent)
        return;
    const float right = _size.x * 0.5f - HUD_PANEL_RIGHT_MARGIN;
    if (!_subText && !text.empty()) {
        const float left = _textLeft + HUD_PANEL_SHORT_TEXT_WIDTH;
        _subText = LevelConditionItem::MakeLabel("SubText", *_plateParent, {(left + right) * 0.5f, 0.0f},
                                                 {right - left, _size.y}, static_cast<int>(_size.y * 0.4f),
                                                 _text->GetColor());
        // A time of many hours (infinite lives won several times over) is set smaller on the one line.
        LevelConditionItem::KeepOnOneLine(*_subText);
    }
    if (!_subText)
        return;
    _subText->SetText(text);
    _subText->GetGameObject().SetActive(!text.empty());
    auto& main = static_cast<Engine::RectTransform&>(_text->GetTransform());
    const float width = text.empty() ? FullTextWidth() : HUD_PANEL_SHORT_TEXT_WIDTH;
    main.SetAnchoredPosition({_textLeft + width * 0.5f, 0.0f});
    main.SetSizeDelta({width, _size.y});
}

std::string HudPanel::GetSubText() const
{
    return _subText && _subText->GetGameObject().ActiveSelf() ? _subText->GetText() : std::string();
}

} // namespace Norvellan::Game
