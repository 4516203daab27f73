/*
 * Keeps the one registered engine object and the registries of colors and mechs that lookups by id
 * read. The constructor only registers the instance; BuildRegistries fills the rest, so until it
 * has run the id lookups find nothing and the replay accessors throw. Factory methods here return
 * null, which stands for a feature the engine does not have.
 */
#include "Engines/Match3Core/Models/BaseM3.h"

#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Board/BoardMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

BaseM3::BaseM3()
{
    // Throwing before the assignment leaves the first instance registered, and no destructor runs
    // for the object that failed.
    if (_instance != nullptr)
        throw M3Exception(*this, "instance already created!");
    _instance = this;
}

BaseM3::~BaseM3()
{
    // Once this is reset, Get throws again and another engine object may be constructed.
    if (_instance == this)
        _instance = nullptr;
}

const BaseM3& BaseM3::Get()
{
    if (_instance == nullptr)
        throw M3Exception("BaseM3", "engine object is not created!");
    return *_instance;
}

void BaseM3::BuildRegistries()
{
    for (ColorDescriptor& color : EnumerateColorDescriptors()) {
        // Read before the move below, since the id is still needed for the message and the id
        // list.
        const int id = color.Id();
        if (!_colorsById.emplace(id, std::move(color)).second)
            throw M3Exception(*this, "duplicate color id: " + std::to_string(id));
        _colorIds.push_back(id);
    }

    // Core mechs go first, so the board leads the registry order, and a later descriptor reusing
    // its id is the one refused.
    auto mechs = EnumerateCoreMechDescriptors();
    for (auto& descriptor : EnumerateMechDescriptors())
        mechs.push_back(std::move(descriptor));
    for (auto& descriptor : mechs) {
        const int id = descriptor->Id();
        // The map and the view list hold plain pointers; moving the unique_ptr into _mechs leaves
        // the descriptor at the same address, so they stay valid.
        if (!_mechsById.emplace(id, descriptor.get()).second)
            throw M3Exception(*this, "duplicate mech id: " + std::to_string(id));
        _mechIds.push_back(id);
        _mechViews.push_back(descriptor.get());
        _mechs.push_back(std::move(descriptor));
    }

    _inputActionFactory = CreateInputActionFactory();
    _replayEncoder = CreateReplayEncoder();
    _replayDecoder = CreateReplayDecoder();
}

std::unique_ptr<BaseMechApi> BaseM3::CreateMechApi() const
{
    return nullptr;
}

std::unique_ptr<BaseReplay> BaseM3::CreateReplay() const
{
    return nullptr;
}

std::unique_ptr<IInputActionFactory> BaseM3::CreateInputActionFactory() const
{
    return nullptr;
}

std::unique_ptr<BaseReplayEncoder> BaseM3::CreateReplayEncoder() const
{
    return nullptr;
}

std::unique_ptr<BaseReplayDecoder> BaseM3::CreateReplayDecoder() const
{
    return nullptr;
}

const BaseReplayEncoder& BaseM3::ReplayEncoder() const
{
    // Null both before BuildRegistries and when the factory made no encoder; the message is the
    // same.
    if (!_replayEncoder)
        throw M3Exception(*this, "replays are not supported by this engine!");
    return *_replayEncoder;
}

const BaseReplayDecoder& BaseM3::ReplayDecoder() const
{
    if (!_replayDecoder)
        throw M3Exception(*this, "replays are not supported by this engine!");
    return *_replayDecoder;
}

std::vector<std::unique_ptr<BaseMechDescriptor>> BaseM3::EnumerateCoreMechDescriptors() const
{
    std::vector<std::unique_ptr<BaseMechDescriptor>> core;
    core.push_back(std::make_unique<BoardMechDescriptor>());
    return core;
}

const BaseM3::ColorDescriptor* BaseM3::FindColorById(int colorId) const
{
    const auto it = _colorsById.find(colorId);
    // The pointer refers to the registry's own entry, so it must not outlive the engine object.
    return it == _colorsById.end() ? nullptr : &it->second;
}

const BaseMechDescriptor* BaseM3::FindMechById(int mechId) const
{
    const auto it = _mechsById.find(mechId);
    return it == _mechsById.end() ? nullptr : it->second;
}

std::string BaseM3::GetLoadingResultMessageByCode(int code) const
{
    switch (code) {
    case 0:
        return "OK";
    case 1:
        return "NOT_READY";
    case 2:
        return "INFINITE_POST_LOAD_LOOP_DETECTED";
    default:
        // An unlisted code still gets text: 7 gives "Not implemented loading result message for
        // code: 7!".
        return FallbackLoadingResultMessage(code);
    }
}

std::string BaseM3::FallbackLoadingResultMessage(int code)
{
    return "Not implemented loading result message for code: " + std::to_string(code) + "!";
}

} // namespace Norvellan::Match3Core
