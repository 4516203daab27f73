/*
 * Rejects a dialogue that contains an empty line, scanning on after the first so one run shows
 * them all; a dialogue without phrases passes.
 */
#include "Game/Library/Catalogues/DialogLibrary.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Game {

bool DialogLibrary::TestItemIsValid(DialogLibItem& item)
{
    bool valid = true;
    for (const DialogPhrase& phrase : item.phrases)
        for (const std::string& line : phrase.text)
            if (line.empty()) {
                Core::Debug::LogErrorFormat("Диалог id: {0} - пустая фраза!", item.id);
                valid = false;
            }
    return valid;
}

} // namespace Norvellan::Game
