#pragma once

#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

// A rooms root holding a decor object for each scene path: the path's first
// part names the root, the parts below it the objects down to the decor,
// which carries a SceneDecor with that scene path. Named rootName when no
// path names it.
inline Engine::GameObject* DecorRooms(const std::vector<std::string>& scenePaths, const std::string& rootName = "Rooms",
                                      const std::vector<std::string>& allDecorStates = {"State_1"})
{
    std::string root = rootName;
    if (!scenePaths.empty())
        root = scenePaths.front().substr(0, scenePaths.front().find('/'));
    Engine::GameObject* rooms = Engine::GameObject::Create(root);
    for (const std::string& path : scenePaths) {
        std::stringstream parts(path.substr(path.find('/') + 1));
        Engine::GameObject* at = rooms;
        for (std::string part; std::getline(parts, part, '/');) {
            Engine::GameObject* next = at->FindInChildren(part, true);
            if (!next || next->Parent() != at)
                next = Engine::GameObject::Create(part, &at->GetTransform());
            at = next;
        }
        auto* decor = at->AddComponent<Norvellan::Game::SceneDecor>();
        decor->ScenePath = path;
        // "Rooms/Lobby/..." draws its stages from "Rooms/Lobby_base".
        const std::size_t room = path.find('/', path.find('/') + 1);
        decor->BundlePathPrefix = path.substr(0, room) + "_";
        decor->AllDecorStates = allDecorStates;
        decor->Prepare();
    }
    return rooms;
}

} // namespace TestSupport
