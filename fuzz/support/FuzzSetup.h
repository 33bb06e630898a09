#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What every fuzz target shares: the game's upper floors installed, a quiet log, an asset root and a save folder of
/// its own, and a way to hand the reader its bytes as a file.
namespace fuzz {

/// Call once, from LLVMFuzzerInitialize. The folders live in the temporary folder and are removed at exit.
void setUp();

/// The fuzzer's input as the readers take it.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Writes `bytes` to one file of the save folder and gives its absolute path; every call overwrites the same file.
std::string writeInput(std::string_view bytes, const std::string& name = "input");

/// Forgets the assets reported as missing or damaged, which would otherwise pile up over millions of runs.
void forgetProblems();

} // namespace fuzz
