#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"
#include "Scene/GameObject.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// Dresses the interface in the season event's own art: the component
// creates, under parentTransform, the season UI package's object named after
// its own object plus "Element" once the player is initialised and that
// package is ready; the static operations create such elements and set
// season sprites for other widgets.
class SeasonEventElementLoader : public Engine::Component {
public:
    Engine::Transform* parentTransform = nullptr;

    // Creates the element when CanCreate holds and the parent is set.
    void CreateElement();

    // The player has a season event whose UI package exists and which is
    // ready to show; otherwise logs why not.
    static bool CanCreate();
    // The package's object named after the parent plus "Element", under the
    // parent, as its component T; null when it cannot be made.
    template <typename T>
    static T* CreateOneElement(Engine::Transform* parent)
    {
        Engine::GameObject* element = CreateOneElementObject(parent);
        return element ? element->GetComponent<T>() : nullptr;
    }
    // Puts the package's sprite named after the image's object plus "Sprite"
    // into the image (at its native size when asked), after preloading the
    // package's atlases; onDone(found) exactly once on every path.
    static void SetSprite(Engine::Image* image, bool setNativeSize, std::function<void(bool)> onDone);

protected:
    // Before its first frame, once whoever made it has set its parent.
    void Start() override;
    void OnDestroy() override;

private:
    static Engine::GameObject* CreateOneElementObject(Engine::Transform* parent);
    void WaitForUiBundle();

    Engine::EventSubscription _bundleCallback;
};

} // namespace Norvellan::Game
