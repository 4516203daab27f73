#pragma once

#include <string>

namespace Norvellan::Match3Core {
class BaseReplayDataReader;
class BaseReplayDataWriter;
} // namespace Norvellan::Match3Core

namespace Norvellan::Match3 {

enum class StartBonusType {
    None = 0,
    BoostTileSpawn = 1,
    DoubleJet = 2,
    ExtraTurns = 3,
};

// What granted a bonus: None for a start boost, Paints and Garden for the
// win-streak bonuses of those events (always free).
enum class StartBonusEventType {
    Undefined = 0,
    None = 1,
    Paints = 2,
    Garden = 3,
};

// "None", "BoostTileSpawn", ...; the number for a value without a name.
std::string StartBonusTypeName(StartBonusType type);

// A bonus the player brings into a level. Replays store it as its type
// followed by its parameters; isFree is not stored, so a bonus read back
// from a replay is free.
class StartBonus {
public:
    StartBonus(const StartBonus&) = delete;
    StartBonus& operator=(const StartBonus&) = delete;
    virtual ~StartBonus() = default;

    std::string ToString() const { return PerformToString(); }
    virtual std::string PerformToString() const = 0;
    // The event type as a half byte; kinds with a field of their own add it.
    virtual void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const;
    virtual void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader);

    StartBonusType type;
    bool isFree;
    StartBonusEventType eventType;

protected:
    StartBonus(StartBonusType type, StartBonusEventType eventType, bool isFree = true)
        : type(type), isFree(isFree), eventType(eventType)
    {
    }
};

} // namespace Norvellan::Match3
