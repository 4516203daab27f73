/*
 * Packs a folder into one byte buffer and writes such a file back out as a folder. Pack and Unpack
 * mirror each other through PutNumber and GetNumber: after the magic, an entry is a name length,
 * the name, a data length and the data, so a change to one side needs the same change in the
 * other. Unpack checks an entry's name and lengths before it writes that entry, and stops at the
 * first problem.
 */
#include "Assets/PackageArchive.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// Lowest byte first, whatever the machine's own byte order: 258 in 4 bytes goes out as 2, 1, 0, 0.
void PutNumber(Crypto::Bytes& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool GetNumber(std::istream& in, std::uint64_t& value, int bytes)
{
    // Eight bytes is the most a caller may ask for. On a short read value is left as it was.
    unsigned char buffer[8] = {};
    if (!in.read(reinterpret_cast<char*>(buffer), bytes))
        return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(buffer[i]) << (8 * i);
    return true;
}

bool IsInside(const std::filesystem::path& path)
{
    // The root name is tested separately because on Windows "C:file" has a drive without being
    // absolute.
    if (path.empty() || path.is_absolute() || path.has_root_name())
        return false;
    // Compared part by part, so a file name that merely contains dots, such as "a..b", passes.
    for (const auto& part : path)
        if (part == ".." || part == ".")
            return false;
    return true;
}

} // namespace

Crypto::Bytes PackageArchive::Pack(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the same files give the same bytes.
    std::sort(files.begin(), files.end());
    Crypto::Bytes out(MAGIC, MAGIC + std::strlen(MAGIC));
    for (const auto& file : files) {
        const std::string name = file.lexically_relative(folder).generic_string();
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + file.string());
        const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PutNumber(out, name.size(), 4);
        out.insert(out.end(), name.begin(), name.end());
        PutNumber(out, data.size(), 8);
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

std::string PackageArchive::Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder)
{
    std::ifstream in(archive, std::ios::binary);
    if (!in)
        return "cannot read the package file";
    std::error_code ec;
    // The archive's size serves below as the upper limit for an entry's data length.
    const auto total = std::filesystem::file_size(archive, ec);
    if (ec)
        return "cannot read the package file";
    const std::size_t magicSize = std::strlen(MAGIC);
    std::string magic(magicSize, '\0');
    if (!in.read(magic.data(), static_cast<std::streamsize>(magicSize)) || magic != MAGIC)
        return "not a content package";
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return "cannot create " + folder.string();
    std::vector<char> data;
    // The end of the file is fine only here, between entries. An archive holding just the magic
    // succeeds with no files.
    while (in.peek() != std::char_traits<char>::eof()) {
        std::uint64_t nameSize = 0;
        std::uint64_t dataSize = 0;
        // The limit is checked before the name's buffer is allocated.
        if (!GetNumber(in, nameSize, 4) || nameSize == 0 || nameSize > 4096)
            return "broken package entry";
        std::string name(nameSize, '\0');
        if (!in.read(name.data(), static_cast<std::streamsize>(nameSize)))
            return "broken package entry";
        // The name must already be in normal form: "a/../b" normalises to "b", differs from what
        // was stored and is refused, though "b" itself lies inside.
        const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
        if (!IsInside(relative) || relative.generic_string() != name)
            return "package entry outside the package: " + name;
        // Never more than the file can hold: a length past its end is a lie.
        if (!GetNumber(in, dataSize, 8) || dataSize > total)
            return "broken package entry: " + name;
        data.resize(dataSize);
        if (!in.read(data.data(), static_cast<std::streamsize>(dataSize)))
            return "truncated package entry: " + name;
        const std::filesystem::path target = folder / relative;
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // What is still buffered goes out on close: a full disk shows only there.
        out.close();
        if (!out)
            return "cannot write " + target.string();
    }
    return {};
}

} // namespace Engine
