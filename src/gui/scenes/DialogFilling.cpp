/*
 * Keeps the one installed filling in a function-local static, which setDialogFilling() replaces
 * and dialogFilling() hands out by reference after asserting that it is there.
 */
#include "gui/scenes/DialogFilling.h"

#include "engine/base/Assert.h"

#include <utility>

namespace game {
namespace {

std::unique_ptr<IDialogFilling>& installedFilling()
{
    static std::unique_ptr<IDialogFilling> filling;
    return filling;
}

} // namespace

void setDialogFilling(std::unique_ptr<IDialogFilling> filling)
{
    installedFilling() = std::move(filling);
}

const IDialogFilling& dialogFilling()
{
    WREN_ASSERT(installedFilling() != nullptr);
    return *installedFilling();
}

} // namespace game
