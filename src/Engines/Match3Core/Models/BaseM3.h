#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3Core {

class BaseMech;
class BaseMechApi;
class BaseMechDescriptor;
class BaseReplay;
class BaseReplayDecoder;
class BaseReplayEncoder;
class IInputActionFactory;

// The process-wide engine object: the project's identity, its tile colours and
// the registry of mech descriptors, in a fixed order that decides the order of
// level data, block lookup, mech creation, loading, starting ties and hook
// lists. It is immutable once constructed, so rounds may run side by side.
//
// Construction is two-phase because a base constructor cannot reach the
// project's overrides: BaseM3() claims the single instance, then the project's
// constructor calls BuildRegistries() and finishes. A second engine object
// fails with "instance already created!" and leaves the first in place; the
// destructor releases the instance, so tests can build one engine per test.
class BaseM3 {
public:
    class ColorDescriptor {
    public:
        ColorDescriptor(int id, std::string name) : _id(id), _name(std::move(name)) {}
        int Id() const { return _id; }
        const std::string& Name() const { return _name; }

    private:
        int _id;
        std::string _name;
    };

    static constexpr int CORE_VERSION = 3;

    BaseM3(const BaseM3&) = delete;
    BaseM3& operator=(const BaseM3&) = delete;
    virtual ~BaseM3();

    // The engine object, or null before construction and after destruction.
    static const BaseM3* Instance() { return _instance; }
    // The engine object; a fault when there is none.
    static const BaseM3& Get();

    virtual std::string_view ProjectName() const = 0;
    virtual std::string_view ProjectNameCode() const = 0;
    virtual int Version() const = 0;
    virtual int MinorVersion() const = 0;
    virtual std::vector<ColorDescriptor> EnumerateColorDescriptors() const = 0;
    // The project's descriptors, in registry order after the core ones.
    virtual std::vector<std::unique_ptr<BaseMechDescriptor>> EnumerateMechDescriptors() const = 0;
    // The board's mech; the board descriptor's CreateMech answers it.
    virtual std::unique_ptr<BaseMech> CreateBoardMech() const = 0;
    // A new mech API for a round the host makes; none when the project has
    // none yet.
    virtual std::unique_ptr<BaseMechApi> CreateMechApi() const;
    // 0 to 2 have their names as texts; every other code the fallback text.
    virtual std::string GetLoadingResultMessageByCode(int code) const;
    virtual bool RoundStatesSupported() const = 0;
    // The project's replay kinds and input actions. An engine that answers
    // none has no replays: rounds cannot encode theirs, and a replay text with
    // actions does not decode (NotSupportedData).
    virtual std::unique_ptr<BaseReplay> CreateReplay() const;
    virtual std::unique_ptr<IInputActionFactory> CreateInputActionFactory() const;
    virtual std::unique_ptr<BaseReplayEncoder> CreateReplayEncoder() const;
    virtual std::unique_ptr<BaseReplayDecoder> CreateReplayDecoder() const;

    int CoreVersion() const { return CORE_VERSION; }
    std::vector<std::unique_ptr<BaseMechDescriptor>> EnumerateCoreMechDescriptors() const;

    const std::vector<int>& ColorIds() const { return _colorIds; }
    int ColorCount() const { return static_cast<int>(_colorIds.size()); }
    const ColorDescriptor* FindColorById(int colorId) const;

    const std::vector<int>& MechIds() const { return _mechIds; }
    const std::vector<const BaseMechDescriptor*>& Mechs() const { return _mechViews; }
    // Null for 0 and for every unregistered id.
    const BaseMechDescriptor* FindMechById(int mechId) const;

    // "Not implemented loading result message for code: {code}!"
    static std::string FallbackLoadingResultMessage(int code);

    // Made by BuildRegistries and kept for the engine object's life. They
    // keep no state between or during calls, so rounds share them freely.
    // The factory is null when the project has none; the encoder and the
    // decoder are a fault when missing.
    const IInputActionFactory* InputActionFactory() const { return _inputActionFactory.get(); }
    const BaseReplayEncoder& ReplayEncoder() const;
    const BaseReplayDecoder& ReplayDecoder() const;

    std::string GetM3SenderTitle() const { return "M3"; }

protected:
    BaseM3();
    // Steps 2 and 3 of construction: colours, then the core descriptors
    // followed by the project's. A repeated id is a programming fault. Then
    // the input action factory and the replay codec.
    void BuildRegistries();

private:
    static inline const BaseM3* _instance = nullptr;

    std::vector<int> _colorIds;
    std::map<int, ColorDescriptor> _colorsById;
    std::vector<int> _mechIds;
    std::vector<std::unique_ptr<BaseMechDescriptor>> _mechs;
    std::vector<const BaseMechDescriptor*> _mechViews;
    std::map<int, const BaseMechDescriptor*> _mechsById;
    std::unique_ptr<IInputActionFactory> _inputActionFactory;
    std::unique_ptr<BaseReplayEncoder> _replayEncoder;
    std::unique_ptr<BaseReplayDecoder> _replayDecoder;
};

} // namespace Norvellan::Match3Core
