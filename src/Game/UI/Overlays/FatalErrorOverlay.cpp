/*
 * Fills the error card and shows it. The Show with arguments picks the title and subtitle, writes
 * them into the built labels, and ends in the inherited Show without arguments. Build has to come
 * first for the subtitle to have a label.
 */
#include "Game/UI/Overlays/FatalErrorOverlay.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void FatalErrorOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    _subtitle = LevelConditionItem::MakeLabel("subtitle", Content(), {0.0f, 10.0f}, {CARD_SIZE.x - 80.0f, 180.0f}, 28,
                                              LevelConditionItem::INK);
}

void FatalErrorOverlay::Show(int errorCode, bool isLibError, const std::string& errorTitle,
                             const std::string& description)
{
    std::string title = "Error";
    std::string subtitle = "Fatal error code: ";
    if (isLibError) {
        // Both texts are needed; with one missing the pair of defaults stays, so a title never
        // appears with a foreign subtitle.
        if (!errorTitle.empty() && !description.empty()) {
            title = errorTitle;
            subtitle = description;
        }
    } else if (const LocaleLibrary* library = LocaleLibrary::Instance(); library && library->Locale()) {
        const auto& texts = library->Locale()->windows.fatalErrorWindow;
        if (!texts.title.empty() && !texts.description.empty()) {
            title = texts.title;
            subtitle = texts.description;
        }
    }
    // The code follows the text directly: code 42 after the default gives "Fatal error code: 42",
    // so a locale's description must bring its own spacing.
    if (!isLibError)
        subtitle += std::to_string(errorCode);
    if (errorCode == NO_INTERNET_CODE)
        subtitle += "\nNo internet connection";
    // Kept as well as set, because Title() answers from this field.
    _titleText = title;
    SetTitle(title);
    if (_subtitle)
        _subtitle->SetText(subtitle);
    GetGameObject().SetActive(true);
    Show();
}

std::string FatalErrorOverlay::SubtitleText() const { return _subtitle ? _subtitle->GetText() : std::string(); }

} // namespace Norvellan::Game
