#pragma once

#include "Game/UI/WelcomeScreen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Norvellan::Core {
class Process;
}

namespace Norvellan::Game {

// The welcome screen's bar during a package download: the download's weighted
// progress, labelled "<done> / <total>" in MiB with one decimal and the unit
// the init reply names (downloadSizeFormat, such as " MB").
class SpecialProgressProvider final : public WelcomeScreen::IProgressProvider {
public:
    static constexpr double BYTES_PER_MIB = 1048576.0;

    // The process must outlive the provider's use on the screen.
    SpecialProgressProvider(Core::Process& sourceProcess, std::uint32_t totalTargetSize);

    float GetCurrentProgressForWelcomeScreen() override;
    std::optional<std::string> GetCurrentProgressTextForWelcomeScreen(float currentProgress) override;

    // The init reply's unit; "mb" before any init reply.
    static std::string DownloadSizeUnit();

private:
    Core::Process& _sourceProcess;
    std::uint32_t _totalTargetSize;
    std::string _postString;
};

} // namespace Norvellan::Game
