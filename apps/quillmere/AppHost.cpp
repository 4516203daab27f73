#include "AppHost.h"

#include "App/App.h"
#include "App/HeadlessBackend.h"
#include "Audio/AudioSystem.h"
#include "Input/SdlAppBackend.h"
#include "Net/CurlHttpClient.h"
#include "Platform/Screen.h"

#include <malloc.h>

#include <iostream>
#include <ostream>
#include <string>

namespace Norvellan::Quillmere {

AppHost::AppHost(bool headless, int width, int height, float headlessDelta)
{
    // Pictures are decoded into blocks of megabytes and given back once
    // uploaded: each such block is mapped apart and returned when freed,
    // instead of the allocator's threshold rising past them and the heap
    // keeping tens of megabytes a level has done with.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    std::unique_ptr<Engine::SdlAppBackend> window;
    std::string error;
    if (!headless) {
        Engine::SdlAppBackend::Options windowOptions;
        windowOptions.width = width;
        windowOptions.height = height;
        window = Engine::SdlAppBackend::Create(windowOptions, &error);
        if (!window)
            std::cerr << "quillmere: no window (" << error << "), rendering offscreen\n";
    }
    // Offscreen, the screen is the size asked for; a window tells its own.
    if (!window)
        Engine::Screen::SetResolution(width, height, false);
    // A player's window sounds; headless runs stay on the silent backend.
    if (window)
        Engine::AudioSystem::Open(Engine::EAudioBackend::Mixer);
    _window = window.get();
    _windowInput = _window ? &_window->GetInput() : nullptr;
    _app = std::make_unique<Engine::App>(window ? std::unique_ptr<Engine::IAppBackend>(std::move(window))
                                                : std::make_unique<Engine::HeadlessBackend>(headlessDelta));
}

void AppHost::TellFault(bool headless, const std::string& reason, std::ostream& err)
{
    err << "quillmere: " << reason << '\n';
    if (!headless)
        Engine::SdlAppBackend::ShowErrorWithoutWindow("Quillmere", "The game had to stop.\n\n" + reason);
}

AppHost::~AppHost()
{
    // Whatever still owns a server or download client, its worker ends here,
    // before the program's exit takes down the queue it posts to.
    Engine::CurlHttpClient::StopAll();
    // The device closes before SDL does; sources the app still holds then
    // stop on the silent backend.
    Engine::AudioSystem::Close();
}

} // namespace Norvellan::Quillmere
