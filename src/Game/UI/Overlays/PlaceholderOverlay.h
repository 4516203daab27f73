#pragma once

#include "Core/Vector.h"
#include "Game/UI/Overlays/Overlay.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// An overlay whose own presentation is not made yet: over its dimmer a
// framed card with a title and a picture of its kind, and the tap hint below
// it; a tap hides it, and the callback its Load was given runs once it has
// hidden.
class PlaceholderOverlay : public Overlay {
public:
    using Done = std::function<void()>;

    static constexpr Engine::Vector2 CARD_SIZE{560.0f, 360.0f};
    static constexpr float ART_SIZE = 160.0f;

    static constexpr const char* PREFAB = "PlaceholderOverlay";
    static constexpr const char* TAP_TEXT = "Tap to continue";

    // A hidden overlay of that kind, full screen under parent: an instance of
    // ui's template (its dimmer and card), its sprites from ui too; without
    // the template (or ui) the card is made here, without pictures when ui is none.
    template <typename T>
    static T* Create(Engine::Transform& parent, Core::IAssetFactory* ui)
    {
        T* overlay = MakeObject(T::NAME, parent, ui)->template AddComponent<T>();
        overlay->Build(ui);
        return overlay;
    }

    std::string TitleText() const;
    // The tap hint under the card, in the player's language; empty where a tap does nothing.
    std::string TapText() const;
    Engine::RectTransform& Card() const { return *_card; }
    // Where the kind's picture and content go, in the card's middle.
    Engine::RectTransform& Content() const { return *_content; }
    bool HasDone() const { return static_cast<bool>(_onDone); }

    // Builds the card (Create does); its sprites from ui.
    virtual void Build(Core::IAssetFactory* ui);
    void Show() override;

protected:
    // The kind's title, taken again on each show, and picture (a UI sprite
    // name, empty for none).
    virtual std::string Title() const = 0;
    virtual std::string ArtSprite() const { return {}; }
    // False for an overlay a tap does not hide, which shows no tap hint: by
    // default one whose transition hides it by its own buttons or clock.
    virtual bool HidesOnTap() const;

    void SetDone(Done onDone) { _onDone = std::move(onDone); }
    void SetTitle(const std::string& title);
    Core::IAssetFactory* Ui() const { return _ui; }
    // An image of a UI sprite under parent; none without the package's sprite.
    Engine::Image* AddPicture(const char* name, Engine::Transform& parent, const std::string& sprite,
                              Engine::Vector2 position, Engine::Vector2 size) const;

    void AttachListeners() override;
    void PerformDispose() override;

private:
    static Engine::GameObject* MakeObject(const char* name, Engine::Transform& parent, Core::IAssetFactory* ui);

    Core::IAssetFactory* _ui = nullptr;
    Engine::RectTransform* _card = nullptr;
    Engine::RectTransform* _content = nullptr;
    Engine::Text* _title = nullptr;
    Engine::Text* _tap = nullptr;
    Done _onDone;
    Engine::EventHandle _doneHandle = 0;
};

} // namespace Norvellan::Game
