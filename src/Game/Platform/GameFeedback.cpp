#include "Game/Platform/GameFeedback.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Game {

namespace {

std::vector<std::string>& Forms()
{
    static std::vector<std::string> forms;
    return forms;
}

} // namespace

void GameFeedback::Open(const std::string& mailBodyPrefix)
{
    Core::Debug::LogWarning("GameFeedback: no help-desk form on this platform");
    Forms().push_back(mailBodyPrefix);
}

const std::vector<std::string>& GameFeedback::OpenedForms() { return Forms(); }

void GameFeedback::ResetForTests() { Forms().clear(); }

} // namespace Norvellan::Game
