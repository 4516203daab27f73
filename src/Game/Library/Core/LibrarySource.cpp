/*
 * Gives each library source a fixed name for display; a value outside the enumeration also comes
 * out as "Undefined".
 */
#include "Game/Library/Core/LibrarySource.h"

namespace Norvellan::Game {

const char* ToString(LibrarySource source)
{
    switch (source) {
    case LibrarySource::Server:
        return "Server";
    case LibrarySource::Cache:
        return "Cache";
    case LibrarySource::Embed:
        return "Embed";
    case LibrarySource::Undefined:
        break;
    }
    return "Undefined";
}

} // namespace Norvellan::Game
