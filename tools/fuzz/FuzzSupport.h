#pragma once

// What the fuzz targets share: the game's engine object, made once per
// process, and a scratch file for texts that the round host reads from disk.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Norvellan::Fuzz {

// Makes the engine object on first call and keeps the engine's log quiet.
void EnsureEngine();

std::string Text(const std::uint8_t* data, std::size_t size);

// Writes the text to this process's scratch file and answers its path.
const std::string& WriteScratchFile(const std::string& text);

// Stops the run as a found fault, with the reason on standard error.
[[noreturn]] void Fail(const std::string& reason);

} // namespace Norvellan::Fuzz
