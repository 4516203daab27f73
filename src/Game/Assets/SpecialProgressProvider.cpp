/*
 * Turns a download's progress fraction and total byte size into the bar value and label of the
 * welcome screen. The constructor formats the part of the label that stays fixed, so a unit that
 * arrives later does not change a provider already built; each text request then only puts the
 * downloaded amount in front.
 */
#include "Game/Assets/SpecialProgressProvider.h"

#include "CommonCore/Processes/Process.h"
#include "Core/CompositeFormat.h"
#include "Game/Server/GameRequestController.h"

namespace Norvellan::Game {

SpecialProgressProvider::SpecialProgressProvider(Core::Process& sourceProcess, std::uint32_t totalTargetSize)
    : _sourceProcess(sourceProcess), _totalTargetSize(totalTargetSize)
{
    const std::string unit = DownloadSizeUnit();
    _postString = Engine::CompositeFormat("{0} / {1:0.0}{2}", {unit, _totalTargetSize / BYTES_PER_MIB, unit});
}

std::string SpecialProgressProvider::DownloadSizeUnit()
{
    const Server::GameRequestController* controller = Server::GameRequestController::Instance();
    if (!controller || !controller->InitResponseControl())
        return Server::InitConnectionResponse::InitControlData::DEFAULT_DOWNLOAD_SIZE_FORMAT;
    return controller->InitResponseControl()->downloadSizeFormat;
}

float SpecialProgressProvider::GetCurrentProgressForWelcomeScreen() { return _sourceProcess.GetProgress(); }

std::optional<std::string> SpecialProgressProvider::GetCurrentProgressTextForWelcomeScreen(float currentProgress)
{
    // With 10485760 bytes in total and progress 0.5 this is 5.0, shown before the fixed part.
    const double done = static_cast<double>(_totalTargetSize) * currentProgress / BYTES_PER_MIB;
    return Engine::CompositeFormat("{0:0.0}{1}", {done, _postString});
}

} // namespace Norvellan::Game
