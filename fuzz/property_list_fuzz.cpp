// Property lists, and what the engine builds straight from one: sprite sheets and particle emitters.

#include "engine/io/PropertyList.h"
#include "engine/particles/ParticleDefinition.h"
#include "engine/render/formats/SpriteSheet.h"
#include "support/FuzzSetup.h"

#include <cstdlib>

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    if (const std::optional<Value> root = PropertyList::parse(bytes)) {
        // A profile that was read must survive being saved and read again.
        if (!PropertyList::parse(PropertyList::serialize(*root)))
            std::abort();
        if (root->getType() == Value::Type::eMap) {
            if (const std::optional<SpriteSheet> sheet = SpriteSheet::parse(root->asValueMap())) {
                for (const SpriteSheet::Frame& frame : sheet->frames)
                    frame.liesWithin(/*pixelsWide=*/256, /*pixelsHigh=*/256);
            }
            ParticleDefinition::fromMap(root->asValueMap());
        }
    }
    PropertyList::readMap(fuzz::writeInput(bytes));
    fuzz::forgetProblems();
    return 0;
}
