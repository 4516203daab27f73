/*
 * Routes a level id to the usual or the event section according to the library type, since an id
 * alone does not say which section it belongs to.
 */
#include "Game/Library/Catalogues/GlobalLevelLibrary.h"

#include "Core/CompositeFormat.h"
#include "Game/Library/Catalogues/EventLevelLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"

namespace Norvellan::Game {

LevelLibItem* GlobalLevelLibrary::GetItem(std::int32_t id, LevelLibraryType libraryType)
{
    switch (libraryType) {
    case LevelLibraryType::Usual:
        return LevelLibrary::Instance()->GetItem(id);
    case LevelLibraryType::Event:
        return EventLevelLibrary::Instance()->GetItem(id);
    }
    // Reached when the enum holds a value that no case handles.
    throw Core::LibraryException(
        Engine::CompositeFormat("unknown library type: {0}", {static_cast<int>(libraryType)}));
}

} // namespace Norvellan::Game
