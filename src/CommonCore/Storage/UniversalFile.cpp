/*
 * Forwards file work to Engine::File and turns the I/O failures of writes and directory creation
 * into a false result. Those operations run as lambdas inside Guard, which sorts a failure into
 * full disk or anything else. Reads, deletion and the existence test bypass Guard, so their
 * callers must be ready for exceptions.
 */
#include "CommonCore/Storage/UniversalFile.h"

#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Storage/File.h"

namespace Norvellan::Core {

Engine::Event<>& UniversalFile::OnDiskFull()
{
    // Built on first use, so a subscriber may come before any file operation; the one event is
    // shared by the whole program.
    static Engine::Event<> event;
    return event;
}

template <typename Operation>
bool UniversalFile::Guard(const char* operationName, Operation&& operation)
{
    // An Engine::IOException ends here; an exception of another type passes through to the caller.
    try {
        operation();
        return true;
    } catch (const Engine::IOException& error) {
        const std::int32_t code = error.HResult();
        // HResult is signed, so the codes compare as negative numbers: 0x80070070 reads as
        // -2147024784.
        if (code == HR_ERROR_HANDLE_DISK_FULL || code == HR_ERROR_DISK_FULL) {
            Engine::Log::Warning(error.what());
            // Handlers run before Guard returns, so they act before the caller sees false.
            NotifyDiskFull();
        } else {
            Engine::Log::Error(Engine::CompositeFormat("{0} ex message:{1} HResult={2}",
                                                       {operationName, error.what(), code}));
        }
        return false;
    }
}

bool UniversalFile::Save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return Guard("Save", [&] { Engine::File::WriteAllBytes(path, bytes); });
}

bool UniversalFile::Save(const std::filesystem::path& path, std::string_view data)
{
    return Guard("Save", [&] { Engine::File::WriteAllText(path, data); });
}

bool UniversalFile::SaveReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return Guard("SaveReplacing", [&] { Engine::File::WriteReplacing(path, bytes); });
}

bool UniversalFile::SaveReplacing(const std::filesystem::path& path, std::string_view data)
{
    return Guard("SaveReplacing", [&] { Engine::File::WriteReplacing(path, data); });
}

std::string UniversalFile::LoadText(const std::filesystem::path& path) { return Engine::File::ReadAllText(path); }

std::vector<std::uint8_t> UniversalFile::LoadBytes(const std::filesystem::path& path)
{
    return Engine::File::ReadAllBytes(path);
}

void UniversalFile::Delete(const std::filesystem::path& path) { Engine::File::Delete(path); }

bool UniversalFile::Exists(const std::filesystem::path& path) { return Engine::File::Exists(path); }

bool UniversalFile::CreateDirectory(const std::filesystem::path& path)
{
    return Guard("CreateDirectory", [&] { Engine::File::CreateDirectories(path); });
}

void UniversalFile::NotifyDiskFull()
{
    if (!OnDiskFull().Empty())
        OnDiskFull().Raise();
}

} // namespace Norvellan::Core
