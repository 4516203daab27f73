/*
 * Shows the loading title with a row of dots that a coroutine keeps changing until StopLoading or
 * destruction ends it.
 */
#include "Game/UI/Overlays/LoaderText.h"

#include "App/Routine.h"
#include "App/Wait.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Scene/GameObject.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

std::string LoaderText::Title()
{
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library ? library->Locale() : nullptr;
    return locale ? locale->overlays.loader.title : std::string();
}

void LoaderText::Show()
{
    if (_loaderText)
        _loaderText->SetText(Title() + std::string(static_cast<std::size_t>(_loadingDotCount), '.'));
}

void LoaderText::StartLoading()
{
    StopLoading();
    _loadingDotCount = 0;
    Show();
    // StopLoading above has just switched the object off, so it comes on again here, with the text
    // already reset.
    GetGameObject().SetActive(true);
    // self is a parameter because a coroutine copies its parameters into its frame; a captured
    // this would live in the temporary lambda, gone by the first resume.
    _routine = Core::Juggler::StartCoroutine([](LoaderText* self) -> Engine::Routine {
        while (true) {
            co_yield Engine::Wait::RealtimeSeconds(DOT_SECONDS);
            // Counts 1, 2, 3, 0, so the cycle repeats every 2 seconds.
            self->_loadingDotCount = (self->_loadingDotCount + 1) % 4;
            self->Show();
        }
    }(this));
}

void LoaderText::StopLoading()
{
    if (_routine)
        Core::Juggler::StopCoroutine(_routine);
    _routine = {};
    GetGameObject().SetActive(false);
}

void LoaderText::OnDestroy()
{
    if (_routine)
        Core::Juggler::StopCoroutine(_routine);
    _routine = {};
}

} // namespace Norvellan::Game
