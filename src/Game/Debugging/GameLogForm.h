#pragma once

#include "CommonCore/Debugging/LogForm.h"

namespace Norvellan::Game {

// The game's report: the installation id, the library version, the in-memory
// logs (the request log with its secrets redacted) and the game's version.
class GameLogForm : public Core::LogForm {
public:
    Core::LogDocument::ErrorDic ErrorDic() const override;
    Core::LogDocument::TypeDic TypeDic() const override;
    // The platform name is read again when the report is sent.
    Core::LogDocument::UserDic UserDic() const override;
};

} // namespace Norvellan::Game
