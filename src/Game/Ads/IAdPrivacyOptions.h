#pragma once

namespace Norvellan::Game {

// Hands the player's consent to personalised adverts to a network's SDK.
class IAdPrivacyOptions {
public:
    virtual ~IAdPrivacyOptions() = default;
    virtual void SetUserConsent(bool consent) = 0;
};

} // namespace Norvellan::Game
