#pragma once

namespace game {

/// Points the engine at the sample content and the benchmarks' own save folder, and installs the level packs of the
/// main map and the parallel worlds. Without the Java side nothing can list the assets, so the packs are installed as
/// if from any other folder.
void installSampleContent();

} // namespace game
