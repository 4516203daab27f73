#pragma once

#include "CommonCore/Processes/Process.h"

#include <functional>
#include <memory>

namespace Norvellan::Game {

class FriendsController;

// The social side of the player: the friends controller. Nothing of it is
// stored. One at a time (Instance).
class PlayerSocial {
public:
    // Becomes the current holder.
    PlayerSocial();
    ~PlayerSocial();
    PlayerSocial(const PlayerSocial&) = delete;
    PlayerSocial& operator=(const PlayerSocial&) = delete;

    static PlayerSocial* Instance();

    std::unique_ptr<Core::Process> CreateSubcontrollersSetupProcess();
    void SetupFriendsController();
    // The social record needs a player id; without one it is not loaded.
    void LoadSocialPlayerData(const std::function<void()>& onDone);

    std::unique_ptr<FriendsController> Friends;
};

} // namespace Norvellan::Game
