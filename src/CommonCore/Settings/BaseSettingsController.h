#pragma once

#include "Core/Event.h"

namespace Norvellan::Core {

// What the core needs of the game's settings controller: the music and sound
// switches and a change event (the audio controller follows both).
class BaseSettingsController {
public:
    virtual ~BaseSettingsController() = default;

    // Raised when any setting of the controller changes.
    Engine::Event<>& OnChanged() { return _onChanged; }

    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundsEnabled() const = 0;
    virtual void SetIsSoundsEnabled(bool value) = 0;

protected:
    // The subclass calls this after each change it stores.
    void CallOnChanged();

private:
    Engine::Event<> _onChanged;
};

} // namespace Norvellan::Core
