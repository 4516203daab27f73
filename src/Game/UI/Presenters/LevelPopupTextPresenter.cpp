/*
 * Shows the localized "no moves" and "reshuffle" texts through one popup while the presenter is
 * active, and records the requests it accepted.
 */
#include "Game/UI/Presenters/LevelPopupTextPresenter.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/UI/Components/LevelPopupText.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

LevelPopupTextPresenter::LevelPopupTextPresenter(LevelPopupText* popupText) : _simplePopup(popupText)
{
    if (_simplePopup)
        _simplePopup->Init();
}

void LevelPopupTextPresenter::Show(const char* key, bool noMoves)
{
    // A request while inactive leaves the key and the count untouched as well.
    if (!_isActive)
        return;
    // Recorded before the popup check, so that a presenter without a popup still counts.
    _lastShown = key;
    ++_shownCount;
    if (!_simplePopup)
        return;
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library ? library->Locale() : nullptr;
    std::string text = locale ? (noMoves ? locale->popup.nomoves : locale->popup.reshuffle) : std::string();
    // A missing or empty translation shows the key, such as "popup.nomoves".
    if (text.empty())
        text = key;
    if (noMoves)
        _simplePopup->ShowNoMoves(text);
    else
        _simplePopup->ShowReshuffle(text);
}

void LevelPopupTextPresenter::ShowNoMoves()
{
    Show(NO_MOVES, true);
}

void LevelPopupTextPresenter::ShowReshuffle()
{
    Show(RESHUFFLE, false);
}

void LevelPopupTextPresenter::HideAll()
{
    if (_isActive && _simplePopup)
        _simplePopup->HideAll();
}

void LevelPopupTextPresenter::Deactivate()
{
    if (!_isActive)
        return;
    // Hiding must come first, since HideAll does nothing once the flag is cleared.
    HideAll();
    _isActive = false;
}

void LevelPopupTextPresenter::Dispose()
{
    Deactivate();
    if (_simplePopup)
        Engine::Object::Destroy(&_simplePopup->GetGameObject());
    // With the pointer cleared, a second Dispose destroys nothing.
    _simplePopup = nullptr;
}

} // namespace Norvellan::Game
