#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Game {

class LibrariesData;

// The server's word on which library document is current.
struct ServerLibraryAnswer {
    // The URL of the server's current library.
    std::string url;
    // The downloaded document; null when the answer only names the URL.
    std::shared_ptr<LibrariesData> document;
};

// Where the game asks for the server's current library. onDone runs once,
// with no answer when the server cannot be asked.
class ILibraryServer {
public:
    using Done = std::function<void(std::optional<ServerLibraryAnswer>)>;

    virtual ~ILibraryServer() = default;

    virtual void RequestCurrentLibrary(const std::string& currentUrl, const Done& onDone) = 0;
};

} // namespace Norvellan::Game
