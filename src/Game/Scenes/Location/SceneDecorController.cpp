/*
 * Keeps the decor paths of the current and last locations for case-blind lookup, and the rooms
 * root that the location scene hands over. A location must go through CreateInitProcess before
 * ChangeCurrentLocationScene accepts its id. One global pointer, set by the constructor and
 * cleared by the destructor, backs Instance.
 */
#include "Game/Scenes/Location/SceneDecorController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/Library/Items/DecorLibItem.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

SceneDecorController* g_decorController = nullptr;

bool SamePath(const std::string& a, const std::string& b)
{
    // Passing both end iterators makes paths of different length unequal; the casts matter because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

SceneDecorController::SceneDecorController()
{
    if (g_decorController)
        throw std::logic_error("SceneDecorController already exists");
    g_decorController = this;
}

SceneDecorController::~SceneDecorController()
{
    if (g_decorController == this)
        g_decorController = nullptr;
}

SceneDecorController* SceneDecorController::Instance()
{
    return g_decorController;
}

void SceneDecorController::SetLocations(std::vector<SceneDecor> current, std::vector<SceneDecor> last)
{
    // Pointers returned by the find methods point into these lists, so a new call here invalidates
    // them.
    _current = std::move(current);
    _last = std::move(last);
}

const SceneDecorController::SceneDecor* SceneDecorController::FindDecor(const DecorLibItem* decorLibItem) const
{
    if (!decorLibItem) {
        Core::Debug::LogError("DecorLibItem is null!");
        return nullptr;
    }
    return FindDecorByPath(decorLibItem->scenePath);
}

const SceneDecorController::SceneDecor* SceneDecorController::FindDecorByPath(const std::string& scenePath) const
{
    // Current comes before last, so a path present in both gives the current location's entry.
    for (const auto* location : {&_current, &_last})
        for (const SceneDecor& decor : *location)
            if (SamePath(decor.scenePath, scenePath))
                return &decor;
    return nullptr;
}

std::unique_ptr<Core::Process> SceneDecorController::CreateInitProcess(Engine::GameObject* roomsRoot, int locationId)
{
    if (!roomsRoot)
        throw std::runtime_error("rooms gameobject not found!");
    _roomsRoot = roomsRoot;
    _initLocationScenes[locationId] = roomsRoot;
    return std::make_unique<Core::SerialProcess>(false, "");
}

std::unique_ptr<Core::Process> SceneDecorController::ChangeCurrentLocationScene(Engine::GameObject* roomsRoot,
                                                                                int locationId)
{
    if (!roomsRoot)
        throw std::runtime_error("rooms gameobject not found!");
    _roomsRoot = roomsRoot;
    // Ids are recorded only by CreateInitProcess: with just location 1 initialised, asking for 2
    // throws.
    if (!_initLocationScenes.count(locationId))
        throw std::runtime_error("CreateInitProcess was not started!");
    return std::make_unique<Core::SerialProcess>(false, "");
}

} // namespace Norvellan::Game
