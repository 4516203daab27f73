/*
 * Gives the UI process tests a small game in which nothing asks for attention: a store, a network
 * check and a root that answer from plain flags, and a player with freshly made controllers. SetUp
 * wires the raw pointers between them, root to the purchasing service and storeState to the store,
 * while unique_ptr members hold the objects. A test calls Start with a process, looks at Done,
 * answers windows one at a time with AnswerNext and reads the windows asked for through
 * RequestsFrom. It can call LoadControl again to run with other client settings.
 */
#pragma once

#include "../GameUiWorld.h"
#include "CommonCore/Processes/Process.h"
#include "CommonCore/Purchasing/IPurchaseStore.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/App.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

class UiProcessOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

class UiProcessStore final : public Norvellan::Core::IPurchaseStore {
public:
    void ConfirmPendingPurchase(const std::string&) override {}
    bool IsInitialized() const override { return initialized; }
    bool initialized = true;
};

// The root as the chain's steps use it: a purchasing service, no state machine.
class UiProcessRoot final : public Norvellan::Game::App {
public:
    void StartLocation(int, Norvellan::Game::QuestLibItem*, std::function<void()>) override {}
    Norvellan::Core::PurchasingService* PurchasingService() const override { return internalData.purchasingService; }
    // The return type is a reference, so there is no null to hand back; a step that reaches for
    // the state machine fails with this exception.
    Norvellan::Game::AppStateMachine& StateMachine() override { throw std::logic_error("no state machine here"); }
    Engine::GameObject* CreateWelcomeScreen() override { return nullptr; }

    InternalData internalData;
};

// The game's UI with a player whose controllers the location chain reads
// (every one answering nothing to show), a root with a ready store, the
// network up and the windows answered by the test.
class UiProcessWorld : public GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        root = std::make_unique<UiProcessRoot>();
        auto store = std::make_unique<UiProcessStore>();
        // Taken before the move, which leaves store empty. Through this pointer a test can still
        // switch initialized off after the service has the store.
        storeState = store.get();
        purchasing = std::make_unique<Norvellan::Core::PurchasingService>(std::move(store));
        root->internalData.purchasingService = purchasing.get();
        player = std::make_unique<Norvellan::Game::Player>();
        // The data must be in place first, because the level controller below is loaded from
        // player->GetData().
        player->SetData(std::make_unique<Norvellan::Game::PlayerData>());
        player->Levels = std::make_unique<Norvellan::Game::LevelController>();
        player->Levels->ReloadData(player->GetData());
        player->SpecialOffers = std::make_unique<Norvellan::Game::SpecialOffersController>();
        player->BattlePassController = std::make_unique<Norvellan::Game::BattlePassController>();
        player->TournamentsController = std::make_unique<Norvellan::Game::TournamentsController>();
        player->EventsController = std::make_unique<Norvellan::Game::EventsController>();
        LoadControl(R"({})");
    }
    void TearDown() override
    {
        player.reset();
        root.reset();
        Norvellan::Game::LibraryList::Instance().ClearData();
        GameUiWorld::TearDown();
    }

    // The control library's client block from that JSON.
    void LoadControl(const std::string& client)
    {
        // client is the JSON text of a whole object: {} becomes {"control":{"client":{}}}.
        document = Norvellan::Game::LibrariesData::FromJson(R"({"control":{"client":)" + client + "}}");
        for (const auto& library : Norvellan::Game::LibraryList::Instance().Items())
            library->Load(*document);
    }

    // Runs the process; whether it completed before anything answered.
    struct Run {
        std::unique_ptr<Norvellan::Core::Process> process;
        // Shared with the callback given to Execute, so both see the same flag after Run has been
        // moved out of Start.
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        bool Done() const { return *done; }
    };
    Run Start(std::unique_ptr<Norvellan::Core::Process> process)
    {
        Run run{std::move(process)};
        run.process->Execute([done = run.done] { *done = true; });
        return run;
    }
    // Answers the oldest unanswered window with OK.
    void AnswerNext()
    {
        // On failure ASSERT_LT leaves only this function, so the calling test runs on. The index
        // has already moved on when the callback runs.
        ASSERT_LT(answered, answers.size()) << "no window to answer";
        answers[answered++](Norvellan::Game::GameWindowManager::CHOICE_OK);
    }
    // The window names asked for from the index on.
    std::vector<std::string> RequestsFrom(std::size_t index) const
    {
        // Clamped, so an index past the end gives an empty list: with 3 requests, 1 gives the last
        // two and 5 gives none.
        return {requests.begin() + static_cast<std::ptrdiff_t>(std::min(index, requests.size())), requests.end()};
    }

    UiProcessOnline online;
    std::shared_ptr<Norvellan::Game::LibrariesData> document;
    std::unique_ptr<UiProcessRoot> root;
    std::unique_ptr<Norvellan::Core::PurchasingService> purchasing;
    UiProcessStore* storeState = nullptr;
    std::unique_ptr<Norvellan::Game::Player> player;
    std::size_t answered = 0;
};

} // namespace TestSupport
