#pragma once

#include "Core/EventSubscription.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/UI/Buttons/BaseButton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Sprite;
} // namespace Engine

namespace Norvellan::Game {

class DecorLibItem;
class GameAdsController;

// The badge sprites of one paid kind.
struct PaidDesignPreset {
    std::shared_ptr<const Engine::Sprite> tagSprite;
    std::shared_ptr<const Engine::Sprite> icoSprite;
};

// One variant of a decor being restored in the decor choice strip: its
// preview (a loader or a download mark until the picture arrives), whether
// the player owns it or may take it now, and a badge of how it is paid, with
// a padlock while an advert-paid variant has no advert ready.
class ChooseDecorButton : public BaseButton {
public:
    using ESkinType = DecorSkinLibItem::ESkinType;

    static constexpr float ANIM_DURATION = 0.16f;
    static constexpr float ANIM_DELAY = 0.08f;
    // Tutorials address the first three variants from this id on.
    static constexpr int FIRST_TUTORIAL_ID = 4;

    struct Template {
        Engine::Image* decorIcon = nullptr;
        Engine::GameObject* downloadIcon = nullptr;
        Engine::GameObject* loaderIcon = nullptr;
        Engine::Image* background = nullptr;
        Engine::Image* ico = nullptr;
        Engine::Image* tagImage = nullptr;
        std::vector<Engine::GameObject*> particles;
        // Advert, coins, purchase.
        std::vector<PaidDesignPreset> paidDesignPresets;
        Engine::GameObject* lockIcon = nullptr;
        std::shared_ptr<const Engine::Sprite> chosenBackground;
        std::shared_ptr<const Engine::Sprite> normalBackground;
    };

    std::string decorVariant;
    const SceneDecor* decor = nullptr;

    void SetTemplate(Template refs) { _refs = std::move(refs); }

    // Without a skin: nothing.
    void Load(const SceneDecor& currentDecor, DecorSkinLibItem* skinLibItem, int buttonIndex);
    void Load(const SceneDecor& currentDecor, const std::string& variant, int buttonIndex,
              ESkinType e);
    void Reload();

    std::int32_t DecorId() const;
    bool IsReceived() const { return SkinType == ESkinType::None || _isReceived; }
    bool IsAvailable() const { return SkinType == ESkinType::None || _isReceived || _isAvailable; }
    std::int32_t PriceCount() const;
    std::int32_t BankId() const;
    bool IsBundleReady = false;
    ESkinType SkinType = ESkinType::None;
    const std::vector<Engine::GameObject*>& Particles() const { return _refs.particles; }
    bool IsHidden() const { return _isHidden; }
    float Delay() const { return _delay; }

    void SetNormal();
    void SetChosen();
    void SetHidden();
    void SetShown();
    void TryHideParticles() { SetParticles(false); }
    void TryShowParticles() { SetParticles(true); }
    void PrepareForAnimation(float delayCoeff) { _delay = delayCoeff * ANIM_DELAY; }

    // Follows the controller's ad-loaded event until the next advert loads
    // (replacing an earlier subscription).
    void SubscribeAdLoaded(GameAdsController& ads);
    bool IsFollowingAdLoaded() const { return _adLoaded.IsSubscribed(); }
    void OnAdLoadingFinished(EAdType adType);

protected:
    void AnimateShow() override;
    void AnimateHide() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DecorLibItem* DecorLib() const;
    void CheckOwnership();
    void SetPaidDesign();
    void ShowLoadingMarks();
    void HideLoadingMarks();
    void OnPreview(std::shared_ptr<const Engine::Sprite> sprite);
    void SetParticles(bool on);
    void AnimateBackground(float scale, bool show);

    Template _refs;
    DecorSkinLibItem* _skinLibItem = nullptr;
    int _buttonIndex = 0;
    bool _isAvailable = false;
    bool _isReceived = false;
    bool _isHidden = false;
    float _delay = 0.0f;
    Engine::EventSubscription _adLoaded;
};

} // namespace Norvellan::Game
