#pragma once

#include "Game/Ads/AdsController.h"
#include "Game/Ads/TestAdNetwork.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Server/PingController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// The player's adverts as on a device with an advert network: the tester's
// network in the advert service, library items for the places asked for,
// and a known server time. Undone when it goes.
class TestAdverts {
public:
    struct Place {
        Norvellan::Game::EAdsPlace place;
        std::int32_t maxViewCount = 99;
        std::int32_t cooldown = 0;
    };

    TestAdverts() { Norvellan::Game::Server::PingController::ResetForTests(); }
    ~TestAdverts()
    {
        Norvellan::Game::Server::PingController::ResetForTests();
        Norvellan::Game::TestAdNetwork::SetEnabled(false);
        if (Norvellan::Game::AdvTargetingLibrary* library = Norvellan::Game::AdvTargetingLibrary::Instance())
            library->Load(*Norvellan::Game::LibrariesData::FromJson(R"({"advTargeting":[]})"));
    }
    TestAdverts(const TestAdverts&) = delete;
    TestAdverts& operator=(const TestAdverts&) = delete;

    // The advert service of ads gets the tester's network (or loses it).
    static void Connect(Norvellan::Game::GameAdsController& ads, bool connected = true)
    {
        Norvellan::Game::TestAdNetwork::SetEnabled(connected);
        ads.Service().Dispose();
        ads.InitAdsService();
    }
    static Norvellan::Game::TestAdNetwork& Network() { return *Norvellan::Game::TestAdNetwork::Current(); }

    // The advert library holds one item for each place (the library list must exist).
    void Offer(const std::vector<Place>& places)
    {
        std::string items;
        int id = 1;
        for (const Place& p : places)
            items += std::string(items.empty() ? "" : ",") + R"({"id":)" + std::to_string(id++)
                     + R"(,"type":)" + std::to_string(static_cast<int>(p.place)) + R"(,"maxViewCount":)"
                     + std::to_string(p.maxViewCount) + R"(,"cooldown":)" + std::to_string(p.cooldown)
                     + R"(,"order":1,"targeting":[],"drop":[]})";
        _document = Norvellan::Game::LibrariesData::FromJson(R"({"advTargeting":[)" + items + "]}");
        Norvellan::Game::AdvTargetingLibrary::Instance()->Load(*_document);
    }

    // The server clock reads seconds from now on.
    static void ServerTime(std::int32_t seconds)
    {
        Norvellan::Core::Response::SystemData system;
        system.time = static_cast<std::uint64_t>(seconds) * 1000;
        Norvellan::Game::Server::PingController::Instance().OnSystemGet(system);
    }

private:
    std::shared_ptr<Norvellan::Game::LibrariesData> _document;
};

} // namespace TestSupport
