#pragma once

#include "Engines/Match3Core/Models/BaseM3.h"

namespace Norvellan::Match3 {

// The game's engine object: project "quillmere" ("QLM"), version 84.7, six
// tile colours and the registry of the board plus 80 mech descriptors in
// their fixed order. The application creates one at start-up; a second is a
// fault ("instance already created!"). Immutable once built.
//
// The mechanisms' object pools, which a static initialiser per mechanism
// would prepare here, belong to each round instead (rounds may run side by
// side), so construction ends with the registry.
class M3 final : public Match3Core::BaseM3 {
public:
    static constexpr int DEFAULT_TILE_BLOW_TIME = 250;
    static constexpr int VERSION = 84;
    static constexpr int MINOR_VERSION = 7;

    M3();
    ~M3() override;

    static const M3* Instance() { return _instance; }

    std::string_view ProjectName() const override;
    std::string_view ProjectNameCode() const override;
    int Version() const override { return VERSION; }
    int MinorVersion() const override { return MINOR_VERSION; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override;
    std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> EnumerateMechDescriptors() const override;
    std::unique_ptr<Match3Core::BaseMech> CreateBoardMech() const override;
    // The project's codes by name; 110, 111, 121, 122, 126, 149 and every
    // other code go to the engine core's texts.
    std::string GetLoadingResultMessageByCode(int code) const override;
    bool RoundStatesSupported() const override { return true; }
    std::unique_ptr<Match3Core::BaseMechApi> CreateMechApi() const override;
    std::unique_ptr<Match3Core::BaseReplay> CreateReplay() const override;
    std::unique_ptr<Match3Core::IInputActionFactory> CreateInputActionFactory() const override;
    std::unique_ptr<Match3Core::BaseReplayEncoder> CreateReplayEncoder() const override;
    std::unique_ptr<Match3Core::BaseReplayDecoder> CreateReplayDecoder() const override;

private:
    static inline const M3* _instance = nullptr;
};

} // namespace Norvellan::Match3
