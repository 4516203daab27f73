/*
 * Places season event art into the interface from the season's UI bundle. The component path runs
 * in stages: Start waits for the player, WaitForUiBundle subscribes to the bundle's preload, and
 * CreateElement instantiates the object. The static operations skip the waiting and fail at once
 * when CanCreate refuses. Both paths take names from game objects, so renaming an object in a
 * scene changes which asset is requested.
 */
#include "Game/GameEvents/SeasonEventElementLoader.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/Log.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Player.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr const char* ELEMENT_SUFFIX = "Element";
constexpr const char* SPRITE_SUFFIX = "Sprite";

SeasonEventController* SeasonEvent()
{
    const Player* player = Player::Instance();
    return player ? player->SeasonEvent() : nullptr;
}

} // namespace

void SeasonEventElementLoader::Start()
{
    // The callback may run after this component is gone, so it holds a Ref and checks it instead
    // of capturing this.
    Engine::Ref<SeasonEventElementLoader> self(this);
    Player::HandleInitialize([self] {
        if (SeasonEventElementLoader* loader = self.Get())
            loader->WaitForUiBundle();
    });
}

void SeasonEventElementLoader::WaitForUiBundle()
{
    // Without a season event the loader stops here silently: nothing is subscribed, so no element
    // appears later by itself.
    SeasonEventController* season = SeasonEvent();
    if (!season)
        return;
    Engine::Ref<SeasonEventElementLoader> self(this);
    _bundleCallback = season->HandleOnBundlePreloaded(SeasonEventController::UI_BUNDLE, [self] {
        if (SeasonEventElementLoader* loader = self.Get())
            loader->CreateElement();
    });
}

void SeasonEventElementLoader::OnDestroy() { _bundleCallback.Reset(); }

bool SeasonEventElementLoader::CanCreate()
{
    SeasonEventController* season = SeasonEvent();
    if (!season) {
        Engine::Log::Warning("Can't create element without event controller");
        return false;
    }
    if (!season->UiBundleFactory()) {
        Engine::Log::Warning("Can't create element, UiBundleFactory is null");
        return false;
    }
    return season->IsReadyToShow();
}

void SeasonEventElementLoader::CreateElement()
{
    if (!CanCreate())
        return;
    if (!parentTransform) {
        Engine::Log::Warning("Can't create element, parentTransform is null");
        return;
    }
    // The subscription is dropped only once every check has passed; an attempt that returns
    // earlier keeps it. An object named "Banner" then asks the factory for "BannerElement".
    _bundleCallback.Reset();
    SeasonEvent()->UiBundleFactory()->InstantiateObject(GetGameObject().Name() + ELEMENT_SUFFIX, parentTransform,
                                                        true);
}

Engine::GameObject* SeasonEventElementLoader::CreateOneElementObject(Engine::Transform* parent)
{
    if (!CanCreate())
        return nullptr;
    if (!parent) {
        Engine::Log::Warning("Can't create element, parentTransform is null");
        return nullptr;
    }
    return SeasonEvent()->UiBundleFactory()->InstantiateObject(parent->GetGameObject().Name() + ELEMENT_SUFFIX,
                                                               parent, true);
}

// onDone must hold a callable, since it is invoked without a check, either before this returns or
// from the atlas callback.
void SeasonEventElementLoader::SetSprite(Engine::Image* image, bool setNativeSize, std::function<void(bool)> onDone)
{
    if (!CanCreate()) {
        onDone(false);
        return;
    }
    if (!image) {
        Engine::Log::Warning("SeasonEventElementLoader: Can't SetSprite - image is null");
        onDone(false);
        return;
    }
    // The callback captures this shared pointer, which keeps the factory alive until the atlases
    // have loaded.
    std::shared_ptr<Core::IAssetFactory> factory = SeasonEvent()->UiBundleFactory();
    Engine::Ref<Engine::Image> target(image);
    // The name is copied now because the image may be destroyed before the callback, which still
    // needs it for the warning.
    const std::string name = image->GetGameObject().Name();
    factory->PreloadAllAtlases([factory, target, name, setNativeSize, onDone = std::move(onDone)] {
        Engine::Image* live = target.Get();
        // A destroyed image yields a null sprite and so shares the failure branch below; past that
        // branch, live is known to be non-null.
        auto sprite = live ? factory->GetSprite(name + SPRITE_SUFFIX, true) : nullptr;
        if (!sprite) {
            Engine::Log::Warning("Sprite for '" + name + "' not found");
            onDone(false);
            return;
        }
        live->SetSprite(std::move(sprite));
        // The native size comes from the sprite, so it is applied after the new sprite is in
        // place.
        if (setNativeSize)
            live->SetNativeSize();
        onDone(true);
    });
}

} // namespace Norvellan::Game
