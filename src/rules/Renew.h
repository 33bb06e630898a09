#pragma once

#include <memory>

namespace game {

/// Makes and initialises, one after the other, those of the objects that are null.
template <class... Objects>
void makeMissing(std::unique_ptr<Objects>&... owners)
{
    const auto make = []<class Object>(std::unique_ptr<Object>& owner) {
        if (owner)
            return;
        owner = std::make_unique<Object>();
        owner->init();
    };
    (make(owners), ...);
}

/// Destroys all of the objects, and then makes and initialises new ones in the same order.
template <class... Objects>
void renew(std::unique_ptr<Objects>&... owners)
{
    (owners.reset(), ...);
    makeMissing(owners...);
}

} // namespace game
