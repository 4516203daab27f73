#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

// The receivers a signal track may call on its bound object, registered by
// code under "Component.Method". Timeline content only names a receiver; a
// name nobody registered is logged and nothing is called, so content can
// never reach a method the game did not offer.
class SignalReceivers {
public:
    using Receiver = std::function<void(GameObject& bound)>;
    static void Register(std::string name, Receiver receiver);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // Calls the receiver on the object; false (logged) when none is registered.
    static bool Send(std::string_view name, GameObject& bound);
};

} // namespace Engine
