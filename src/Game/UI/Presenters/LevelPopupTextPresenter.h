#pragma once

#include <string>

namespace Norvellan::Game {

class LevelPopupText;

// When the level's pop-up texts may show: only between Activate and
// Deactivate, that is while the level UI is up. The texts are the locale's
// (the key itself without a locale library).
class LevelPopupTextPresenter {
public:
    static constexpr const char* NO_MOVES = "popup.nomoves";
    static constexpr const char* RESHUFFLE = "popup.reshuffle";

    // Calls the popup's Init; null: a presenter that only counts.
    explicit LevelPopupTextPresenter(LevelPopupText* popupText);
    LevelPopupTextPresenter(const LevelPopupTextPresenter&) = delete;
    LevelPopupTextPresenter& operator=(const LevelPopupTextPresenter&) = delete;

    void Activate() { _isActive = true; }
    void ShowNoMoves();
    void ShowReshuffle();
    void HideAll();
    void Deactivate();
    // As Deactivate, then the popup's object goes.
    void Dispose();

    bool IsActive() const { return _isActive; }
    // The key of the last text shown, and how many were shown.
    const std::string& LastShown() const { return _lastShown; }
    int ShownCount() const { return _shownCount; }
    LevelPopupText* Popup() const { return _simplePopup; }

private:
    void Show(const char* key, bool noMoves);

    LevelPopupText* _simplePopup = nullptr;
    bool _isActive = false;
    std::string _lastShown;
    int _shownCount = 0;
};

} // namespace Norvellan::Game
