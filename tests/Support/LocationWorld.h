#pragma once

#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/JugglerFixture.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"

#include <memory>
#include <string>

namespace TestSupport {

// The frame driver with the scenes' components and the tweens stepped by
// the frames, the library loaded from a document text and a player; the
// player, scenes, tweens, library and decor restore flag are cleared when the
// test ends.
class LocationWorld : public JugglerFixture {
protected:
    void SetUp() override
    {
        JugglerFixture::SetUp();
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        Norvellan::Game::LibraryList::Instance();
    }
    void TearDown() override
    {
        player.reset();
        Engine::Tweens::KillAll();
        Engine::SceneManager::Reset();
        Norvellan::Game::LibraryList::Instance().ClearData();
        Norvellan::Game::SceneDecorController::HasErrorOnRestoreDecor = false;
        scenes.reset();
        tweens.reset();
        JugglerFixture::TearDown();
    }
    void LoadLibrary(const char* text)
    {
        document = Norvellan::Game::LibrariesData::FromJson(text);
        for (const auto& library : Norvellan::Game::LibraryList::Instance().Items())
            library->Load(*document);
    }

    // A player with a fresh save and its decor and quest controllers bound to it.
    void MakePlayer()
    {
        player = std::make_unique<Norvellan::Game::Player>();
        player->SetData(std::make_unique<Norvellan::Game::PlayerData>());
        player->Decor = std::make_unique<Norvellan::Game::DecorController>();
        player->Decor->ReloadData(player->GetData());
        player->Quests = std::make_unique<Norvellan::Game::QuestController>();
        player->Quests->ReloadData(player->GetData());
    }

    std::unique_ptr<Engine::TweenDriver> tweens;
    std::unique_ptr<Engine::SceneDriver> scenes;
    std::shared_ptr<Norvellan::Game::LibrariesData> document;
    std::unique_ptr<Norvellan::Game::Player> player;
};

} // namespace TestSupport
