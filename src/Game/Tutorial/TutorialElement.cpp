/*
 * Ties an element's registration with the tutorial controller to its id and lifetime: it registers
 * once an id is present, from either Init or SetId, and a flag keeps registering and unregistering
 * paired.
 */
#include "Game/Tutorial/TutorialElement.h"

#include "Game/Tutorial/TutorialController.h"

#include <charconv>
#include <stdexcept>

namespace Norvellan::Game {

TutorialElement::~TutorialElement()
{
    // A component made apart from any object never gets its destroy hook.
    Dispose();
}

InterfaceElementId TutorialElement::InterfaceId() const
{
    std::int32_t number = 0;
    const char* end = id.data() + id.size();
    const auto [last, error] = std::from_chars(id.data(), end, number);
    // The whole text must be a number in range: "148" gives 148, while "148a" or an empty id gives
    // the default value.
    return error == std::errc() && last == end ? static_cast<InterfaceElementId>(number) : InterfaceElementId{};
}

void TutorialElement::SetId(int newId)
{
    const std::string text = std::to_string(newId);
    if (!id.empty() && id != text)
        throw std::logic_error("id already defined!");
    id = text;
    TryRegister();
}

void TutorialElement::Init()
{
    TryRegister();
}

void TutorialElement::TryRegister()
{
    if (id.empty() || _isRegistered)
        return;
    _isRegistered = true;
    if (TutorialController* controller = TutorialController::instance())
        controller->RegisterElement(*this);
}

void TutorialElement::Dispose()
{
    if (!_isRegistered)
        return;
    // Clearing the flag makes a repeated call harmless, as when OnDestroy is followed by the
    // destructor.
    _isRegistered = false;
    if (TutorialController* controller = TutorialController::instance())
        controller->UnregisterElement(*this);
}

void TutorialElement::OnDestroy()
{
    Dispose();
}

} // namespace Norvellan::Game
