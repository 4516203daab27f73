/*
 * Fills the shared bundle and level hardness libraries from one JSON text on construction and
 * clears the library data on destruction, so what a test loads is tied to its SceneLibrary object.
 */
#include "SceneLevels.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Catalogues/LevelHardnessLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"

namespace TestSupport {

SceneLibrary::SceneLibrary(const std::string& libraryText)
{
    Norvellan::Game::LibraryList::Instance();
    _document = Norvellan::Game::LibrariesData::FromJson(libraryText);
    Norvellan::Core::BundleLibrary::Instance()->Load(*_document);
    Norvellan::Game::LevelHardnessLibrary::Instance()->Load(*_document);
}

SceneLibrary::~SceneLibrary()
{
    Norvellan::Game::LibraryList::Instance().ClearData();
}

} // namespace TestSupport
