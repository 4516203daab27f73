#pragma once

#include "CommonCore/Settings/BaseSettingsController.h"

namespace TestSupport {

// Settings kept in memory; each change announces itself like the game's.
class FakeSettings final : public Norvellan::Core::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return _music; }
    void SetIsMusicEnabled(bool value) override
    {
        _music = value;
        CallOnChanged();
    }
    bool IsSoundsEnabled() const override { return _sounds; }
    void SetIsSoundsEnabled(bool value) override
    {
        _sounds = value;
        CallOnChanged();
    }

private:
    bool _music = true;
    bool _sounds = true;
};

} // namespace TestSupport
