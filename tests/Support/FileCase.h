#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

namespace TestSupport {

// One parameter of a test run once per file of a scanned folder: the group
// it was found in and the file.
struct FileCase {
    std::string group;
    std::filesystem::path path;
};

inline void PrintTo(const FileCase& fileCase, std::ostream* out)
{
    *out << fileCase.path;
}

// "group_file_stem", in the characters a test name may hold.
inline std::string FileCaseName(const ::testing::TestParamInfo<FileCase>& info)
{
    std::string name = info.param.group + "_" + info.param.path.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

} // namespace TestSupport
