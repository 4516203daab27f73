#pragma once

#include "Core/Event.h"

#include <string>
#include <vector>

namespace Norvellan::Core {

// The advert platforms a build names; nothing in the running game reads them.
class AdsData {
public:
    class Platform {
    public:
        Platform() = default;
        Platform(std::string guid, std::string name, int networkFlags)
            : _guid(std::move(guid)), _name(std::move(name)), _networkFlags(networkFlags)
        {
        }

        Engine::Event<> OnApply;
        Engine::Event<> OnRemove;

        const std::string& Name() const { return _name; }
        const std::string& Guid() const { return _guid; }
        int NetworkFlags() const { return _networkFlags; }
        void DispatchApply() { OnApply.Raise(); }
        void DispatchRemove() { OnRemove.Raise(); }

    private:
        std::string _guid;
        std::string _name;
        int _networkFlags = 0;
    };

    const std::vector<Platform>& Platforms() const { return _platforms; }
    void AddPlatform(std::string guid, std::string name, int networkFlags)
    {
        _platforms.emplace_back(std::move(guid), std::move(name), networkFlags);
    }

private:
    std::vector<Platform> _platforms;
};

} // namespace Norvellan::Core
