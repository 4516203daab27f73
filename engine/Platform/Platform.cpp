#include "Platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Engine::Platform {

namespace {

constexpr const char* PRODUCT_NAME_FILE = "/sys/devices/virtual/dmi/id/product_name";

std::string Trim(std::string text)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// "uk_UA.UTF-8" and "uk" give "uk"; "C" and "POSIX" name no language.
std::string LanguageOf(std::string_view localeName)
{
    const std::size_t end = localeName.find_first_of("_.@-");
    std::string code(localeName.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "c" || code == "posix")
        return {};
    for (char c : code)
        if (c < 'a' || c > 'z')
            return {};
    return code;
}

} // namespace

const char* Name() { return "desktop"; }

bool IsMobile() { return false; }

std::string DeviceModel()
{
    std::ifstream file(PRODUCT_NAME_FILE);
    std::string model;
    if (file)
        std::getline(file, model);
    model = Trim(model);
    return model.empty() ? "PC" : model;
}

std::string SystemLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // LANGUAGE is a list of preferences: "de:en".
        std::string_view text(value);
        std::string code = LanguageOf(text.substr(0, text.find(':')));
        if (!code.empty())
            return code;
    }
    return {};
}

} // namespace Engine::Platform
