#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Norvellan::Core {

// The outcome of a storage load: success with the value read (none when the key
// is not stored), or failure with its text.
class ReadResult {
public:
    ReadResult(bool isSuccess, std::optional<std::string> error, std::optional<std::string> data)
        : _isSuccess(isSuccess)
        , _error(std::move(error))
        , _data(std::move(data))
    {
    }

    static ReadResult Success(std::optional<std::string> data) { return {true, std::nullopt, std::move(data)}; }
    static ReadResult Fail(std::string error) { return {false, std::move(error), std::nullopt}; }

    bool IsSuccess() const { return _isSuccess; }
    const std::optional<std::string>& Error() const { return _error; }
    const std::optional<std::string>& Data() const { return _data; }

private:
    bool _isSuccess;
    std::optional<std::string> _error;
    std::optional<std::string> _data;
};

} // namespace Norvellan::Core
