#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void failAssertion(const char* condition, const char* file, int line)
{
    // Straight to the stream, past any log sink, since nothing runs after this.
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
