#pragma once

#include "Render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Game {

// What the scene needs of the content packages to show a level's background;
// the asset module backs it.
class IScreenBackgroundAssets {
public:
    virtual ~IScreenBackgroundAssets() = default;

    // True when the bundle is neither in the content cache nor shipped.
    virtual bool CheckLocalBundleNeedUpdate(const std::string& bundleTitle) const = 0;
    // Once the bundle is ready, onSprite with the sprite, or null when the
    // bundle has no such sprite; onBundleError when the bundle fails.
    virtual void GetSpriteAsync(const std::string& bundleTitle, const std::string& spriteName,
                                std::function<void(std::shared_ptr<const Engine::Sprite>)> onSprite,
                                std::function<void()> onBundleError) = 0;
};

// The season event as the background choice uses it.
class ISeasonEvent {
public:
    virtual ~ISeasonEvent() = default;
    virtual bool IsReadyToShow() const = 0;
    // The event's level background sprite, or null (the event logs why).
    virtual std::shared_ptr<const Engine::Sprite> GetLevelBackGround() const = 0;
};

} // namespace Norvellan::Game
