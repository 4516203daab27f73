/*
 * Turns a type's compiler-encoded name into readable text with the C++ ABI demangler, and falls
 * back to the raw name when that fails.
 */
#include "Engines/Match3Core/Utils/M3TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Norvellan::Match3Core {

std::string DemangleTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace Norvellan::Match3Core
