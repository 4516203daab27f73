#pragma once

#include <memory>

namespace Norvellan::Core {

// Lets code that runs callbacks, or hands them out, see whether the object they
// belong to still exists: a done callback may destroy its own process's owner,
// and an asynchronous call target may finish after its process was dropped.
// Keep one as a member; Watch() before the call, test Expired() after it.
class LifeToken {
public:
    LifeToken() : _token(std::make_shared<char>()) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<const void> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

} // namespace Norvellan::Core
