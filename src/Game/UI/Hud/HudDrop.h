#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/Player/PlayerHooks.h"
#include "Scene/Component.h"
#include "Scene/Object.h"
#include "Tween/Sequence.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class DropItem;

// One flying icon of a reward: carries its part from a start point to the
// HUD counter that receives it.
class HudDrop : public Engine::Component {
public:
    static constexpr const char* TEMPLATE = "HudDropItem";
    static constexpr const char* IMAGE_PLACE = "imagePlace";
    static constexpr float ANIM_DURATION = 0.68f;
    static constexpr float ANIM_OVER_SCALE = 1.1f;
    static constexpr float ANIM_TARGET_SCALE = 0.0f;
    // Held after the icon has shrunk away, before it reports its landing.
    static constexpr float END_INTERVAL = 0.9f;

    // From the main UI package's template under parent (ui, or the game's
    // main UI package); a bare icon when the package has none.
    static HudDrop* CreateHudDrop(std::shared_ptr<DropItem> dropItem, Engine::Transform& parent,
                                  PreviewType previewType, Engine::Transform* hudReciever,
                                  Core::IAssetFactory* ui = nullptr);
    static float PreviewSide(PreviewType previewType);

    // The flight to position (in the parent's space), delay seconds late and
    // with startDuration of lead-in; the caller places it on its time line.
    // With playClipHardCurrency a coin icon rings as it arrives.
    Engine::SequencePtr AnimateFlightTo(Engine::Vector2 position, bool fadeImmidiate, float duration, float delay,
                                        float startDuration, bool playClipHardCurrency = false);
    // The flight is about to be completed at once: its arrival sound is skipped.
    void SkipSideSteps() { _skipSideSteps = true; }
    static constexpr const char* HARD_CURRENCY_CLIP = "hardCurrency_finish";

    void SetDrop(std::shared_ptr<DropItem> drop, PreviewType previewType);
    void SetHudReciever(Engine::Transform* transform) { _hudReciever = transform; }

    const DropItem* Item() const { return _dropItem.get(); }
    const std::shared_ptr<DropItem>& ItemPtr() const { return _dropItem; }
    Engine::Transform* HudReciever() const { return _hudReciever; }
    Engine::Vector2 AnimTargetSize() const { return _animTargetSize; }
    Engine::Image* PreviewImage() const { return _image; }
    const Engine::SequencePtr& FlightSequence() const { return _sequence; }

    Engine::Vector2 toPosition{};
    int transactionID = -1;

    // The flight has completed.
    Engine::Event<HudDrop*>& OnDropShowDone() { return _onDropShowDone; }
    // The icon is being disposed.
    Engine::Event<HudDrop*>& DestroyEvent() { return _destroyEvent; }

protected:
    void OnDestroy() override;

private:
    void LoadPreview();
    Engine::RectTransform& Rect() const;

    std::shared_ptr<DropItem> _dropItem;
    Core::IAssetFactory* _ui = nullptr;
    PreviewType _previewType = PreviewType::size100x100;
    Engine::Image* _image = nullptr;
    Engine::Transform* _imagePlace = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Transform* _hudReciever = nullptr;
    Engine::Vector2 _animTargetSize{104.0f, 106.0f};
    Engine::SequencePtr _sequence;
    bool _isDisposed = false;
    bool _skipSideSteps = false;
    Engine::Event<HudDrop*> _onDropShowDone;
    Engine::Event<HudDrop*> _destroyEvent;
};

} // namespace Norvellan::Game
