#pragma once

#include <string>
#include <string_view>

namespace Norvellan::Core {

// Turns a text into its stored form and back. Decrypt throws when the stored
// form cannot be read.
class ICrypter {
public:
    virtual ~ICrypter() = default;
    virtual std::string Encrypt(std::string_view text) = 0;
    virtual std::string Decrypt(std::string_view text) = 0;
};

} // namespace Norvellan::Core
