/*
 * Strips blanks from a replay text, loads it into a reader and rebuilds the header and the action
 * log, then lets a callback read the project's own fields. Control goes from the two public Try
 * methods through the virtual TryReadReplay to BaseReplayHeaderDecoding::TryRead, which runs
 * ReadReplay inside its try block. Deeper code reports bad data by throwing, and TryRead turns
 * decode and reader exceptions into an errorType and a false result.
 */
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseTypedReplayDecoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <cstdint>

namespace Norvellan::Match3Core {

// The name goes into what() for people to read; Type is what TryRead hands back as the outcome.
BaseReplayDecoder::BaseReplayDecoderException::BaseReplayDecoderException(DecodeErrorType type)
    : std::runtime_error("decode error: " + std::string(ErrorTypeName(type))), Type(type)
{
}

bool BaseReplayDecoder::TryCreateReplayFromString(std::string_view sourceString,
                                                  std::unique_ptr<BaseReplay>& resultReplay,
                                                  DecodeErrorType& errorType) const
{
    resultReplay = BaseM3::Get().CreateReplay();
    // A missing replay object says nothing about the text, so it is thrown rather than reported
    // through errorType.
    if (!resultReplay)
        throw M3Exception("ReplayDecoder", "replays are not supported by this engine!");
    return TryLoadReplayFromString(sourceString, *resultReplay, errorType);
}

bool BaseReplayDecoder::TryLoadReplayFromString(std::string_view sourceString, BaseReplay& outputReplay,
                                                DecodeErrorType& errorType) const
{
    std::string text;
    text.reserve(sourceString.size());
    for (const char ch : sourceString)
        if (ch != ' ' && ch != '\t')
            text += ch;
    if (text.empty()) {
        // This path returns before TryRead, which otherwise clears the replay and sets the
        // outcome, so both are done here.
        outputReplay.Clear();
        errorType = DecodeErrorType::NotReplay;
        return false;
    }
    BaseReplayDataReader reader;
    reader.Load(std::move(text));
    return TryReadReplay(reader, outputReplay, errorType);
}

std::string_view BaseReplayDecoder::ErrorTypeName(DecodeErrorType errorType)
{
    switch (errorType) {
    case DecodeErrorType::None: return "None";
    case DecodeErrorType::NotReplay: return "NotReplay";
    case DecodeErrorType::ReadError: return "ReadError";
    case DecodeErrorType::UnknownVersion: return "UnknownVersion";
    case DecodeErrorType::UnknownProject: return "UnknownProject";
    case DecodeErrorType::NotSupportedData: return "NotSupportedData";
    }
    // Reached only by a number cast to the enum that matches no enumerator; without a default
    // label, compilers can warn about an unhandled one.
    throw std::out_of_range("errorType");
}

std::string BaseReplayDecoder::ErrorToDebugString(DecodeErrorType errorType)
{
    switch (errorType) {
    case DecodeErrorType::None: return "";
    case DecodeErrorType::NotReplay: return "Реплей не обнаружен";
    case DecodeErrorType::ReadError: return "Ошибка чтения данных";
    case DecodeErrorType::UnknownVersion: return "Неизвестная версия данных";
    case DecodeErrorType::UnknownProject: return "Данные из другого проекта";
    case DecodeErrorType::NotSupportedData: return "Обнаружены неподдерживаемые данные";
    }
    throw std::out_of_range("errorType");
}

void BaseReplayDecoder::ThrowDecodeError(DecodeErrorType type)
{
    throw BaseReplayDecoderException(type);
}

namespace {

using DecodeErrorType = BaseReplayDecoder::DecodeErrorType;

// ThrowDecodeError is protected, so the free functions here need their own way to throw the same
// exception.
[[noreturn]] void FailDecoding(DecodeErrorType type)
{
    throw BaseReplayDecoder::BaseReplayDecoderException(type);
}

void ReadReplay(BaseReplayDataReader& reader, BaseReplay& replay)
{
    if (!reader.TryReadChar('R'))
        FailDecoding(DecodeErrorType::NotReplay);
    const BaseM3& engine = BaseM3::Get();
    // Compared before the numbers are read, because the action ids further on have meaning only
    // for this engine's own factory.
    if (reader.ReadString(3) != engine.ProjectNameCode())
        FailDecoding(DecodeErrorType::UnknownProject);

    const int baseFormatVersion = reader.ReadByte();
    if (baseFormatVersion != 1 && baseFormatVersion != 2)
        FailDecoding(DecodeErrorType::UnknownVersion);
    // Format 1 has no engine versions: its seed follows the format byte directly, and both fields
    // stay as Clear left them.
    if (baseFormatVersion >= 2) {
        replay.version = reader.ReadWord();
        replay.minorVersion = reader.ReadWord();
    }
    replay.randomSeed = reader.ReadLongInt();

    const IInputActionFactory* factory = engine.InputActionFactory();
    const int count = reader.ReadWord();
    replay.inputActionLogItems.reserve(static_cast<std::size_t>(count));
    // Times are stored as differences: 100, 150, -10 add up to 100, 250, 240. The sum is unsigned
    // because signed overflow would be undefined.
    std::uint32_t time = 0;
    for (int i = 0; i < count; ++i) {
        // Differences wrap as the encoder's did, so any 32-bit times survive.
        time += static_cast<std::uint32_t>(reader.ReadSmartLongInt());
        const int id = reader.ReadSmartByte();
        std::unique_ptr<BaseInputAction> action = factory ? factory->CreateInputAction(id) : nullptr;
        // A missing factory and an unknown id end alike. The action cannot be skipped, since only
        // the action itself knows how many characters its parameters take.
        if (!action)
            FailDecoding(DecodeErrorType::NotSupportedData);
        // Must consume exactly what the action's WriteParamsWithWriter wrote, or the next time
        // difference is read from the wrong place.
        action->ReadParamsWithReader(reader);
        replay.inputActionLogItems.push_back({static_cast<int>(time), std::move(action)});
    }
}

} // namespace

bool BaseReplayHeaderDecoding::TryRead(BaseReplayDataReader& reader, BaseReplay& replay,
                                       BaseReplayDecoder::DecodeErrorType& errorType,
                                       const std::function<void()>& readExtraData)
{
    errorType = DecodeErrorType::None;
    // ReadReplay appends to the log, so a replay that was used before has to be emptied first.
    replay.Clear();
    try {
        ReadReplay(reader, replay);
        // Called inside the try, so a ThrowDecodeError from the project's ReadExtraData becomes an
        // outcome too.
        readExtraData();
        return true;
    } catch (const BaseReplayDecoder::BaseReplayDecoderException& error) {
        errorType = error.Type;
    } catch (const BaseReplayDataReader::ReadException&) {
        errorType = DecodeErrorType::ReadError;
    }
    // Success has already returned, so only the two handlers lead here; actions read before the
    // error are dropped.
    replay.Clear();
    return false;
}

} // namespace Norvellan::Match3Core
