#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::size_t liveCount = 0;

// Never destroyed: objects still waiting here when the process ends must not outlive the services they use.
std::vector<RefPtr<Ref>>& pool()
{
    static auto& objects = *new std::vector<RefPtr<Ref>>;
    return objects;
}

} // namespace

Ref::Ref()
{
    ++liveCount;
}

Ref::~Ref()
{
    --liveCount;
}

void Ref::autorelease()
{
    pool().emplace_back(this);
}

std::size_t Ref::getLiveCount()
{
    return liveCount;
}

void Ref::release() const
{
    if (--_referenceCount == 0)
        delete this;
}

void drainAutoreleasePool()
{
    // A destructor may autorelease further objects, which moves the vector, so the loop counts and holds no iterator.
    auto& objects = pool();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < objects.size(); ++i)
        RefPtr<Ref>(std::move(objects[i])).reset();
    objects.clear();
}

} // namespace engine
