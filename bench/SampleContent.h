#pragma once

#include <string>

namespace game {

/// The benchmarks' own save folder.
inline constexpr const char* kBenchSaves = WREN_BENCH_SAVES;

/// Points the engine at the sample content and a save folder, and installs the level packs of the main map and the
/// parallel worlds. Without the Java side nothing can list the assets, so the packs are installed as if from any other
/// folder.
void installSampleContent(const std::string& saves = kBenchSaves);

} // namespace game
