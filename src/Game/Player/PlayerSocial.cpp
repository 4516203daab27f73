/*
 * Sets up the player's friends side in two steps: a check of the player id, then the friends
 * controller. A second setup clears and reuses that controller. The live object is found through
 * one file-local pointer, which the constructor takes over and the destructor gives up.
 */
#include "Game/Player/PlayerSocial.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Processes/ConditionalProcess.h"
#include "Game/Player/Controllers/FriendsController.h"
#include "Core/Log.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

namespace {

PlayerSocial*& Current()
{
    static PlayerSocial* instance = nullptr;
    return instance;
}

} // namespace

PlayerSocial::PlayerSocial() { Current() = this; }

PlayerSocial::~PlayerSocial()
{
    // A newer object may have taken the slot; the old one must not clear it on its way out.
    if (Current() == this)
        Current() = nullptr;
}

PlayerSocial* PlayerSocial::Instance() { return Current(); }

std::unique_ptr<Core::Process> PlayerSocial::CreateSubcontrollersSetupProcess()
{
    auto process = std::make_unique<Core::ConditionalProcess>(false, "PlayerSocial.CreateSubcontrollersSetupProcess");
    auto& socialData = process
                           ->AddAsyncAction([this](Core::Process::DoneCallback onDone) {
                               LoadSocialPlayerData(onDone);
                           })
                           .SetDebugTag("socialPlayerData");
    process->AddSyncAction([this] { SetupFriendsController(); })
        .SetDebugTag("friendsController")
        .AddRequirements(socialData);
    return process;
}

void PlayerSocial::LoadSocialPlayerData(const std::function<void()>& onDone)
{
    const Player* player = Player::Instance();
    if (!player || player->PlayerId().empty())
        // Written in every build: the friends panels stay empty without it.
        Engine::Log::Warning("LoadSocialPlayerData can't load social data with empty PlayerId");
    // Called without an id as well, because the friends step waits for this one and would not
    // start otherwise.
    onDone();
}

void PlayerSocial::SetupFriendsController()
{
    if (Friends)
        Friends->Clear();
    else
        Friends = std::make_unique<FriendsController>();
    Friends->ReloadData(nullptr);
    Friends->Init();
}

} // namespace Norvellan::Game
