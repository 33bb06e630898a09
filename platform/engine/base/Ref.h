#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class RefPtr;

/// Base of every reference-counted object. Owners hold a RefPtr; a raw pointer never owns.
/// Counting is not thread-safe: these objects belong to the engine's thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Keeps the object alive until the end of the frame.
    void autorelease();
    int getReferenceCount() const { return _referenceCount; }

    /// How many objects exist in the process; tests use it to find leaks.
    static std::size_t getLiveCount();

protected:
    Ref();

private:
    template <class T>
    friend class RefPtr;

    void retain() const { ++_referenceCount; }
    void release() const;

    mutable int _referenceCount = 1;
};

/// Drops the references that autorelease() took. The director does this at the end of every frame.
void drainAutoreleasePool();

/// Shared ownership of a Ref. It converts to and from the raw pointer, and T may be only declared where a member is
/// merely held, moved or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other._object, other._counted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get())
    {
    }

    ~RefPtr()
    {
        if (_counted)
            _counted->release();
    }

    /// The old object is released last, so its destructor already sees the new value.
    RefPtr& operator=(RefPtr other) noexcept
    {
        swap(other);
        return *this;
    }

    /// Takes over the reference that a newly constructed object starts with.
    static RefPtr adopt(T* object)
    {
        RefPtr owner;
        owner._object = object;
        owner._counted = object;
        return owner;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

    void reset() { *this = RefPtr(); }
    void swap(RefPtr& other) noexcept
    {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
    }

private:
    RefPtr(T* object, const Ref* counted) : _object(object), _counted(counted)
    {
        if (_counted)
            _counted->retain();
    }

    T* _object = nullptr;
    const Ref* _counted = nullptr;
};

/// Constructs an object that has no separate initialisation, for an owner that keeps it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Constructs an object that has no separate initialisation; it lives until the end of the frame unless it is held.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args)
{
    RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// The body of a `create` function: constructs a T, calls `init` on it and autoreleases it, or gives null when `init`
/// returns false. For example `makeWith<Badge>(&Badge::initWithCount, 3)`.
template <class T, class Init, class... Args>
T* makeWith(Init&& init, Args&&... args)
{
    RefPtr<T> object = makeRef<T>();
    if (!std::invoke(std::forward<Init>(init), *object, std::forward<Args>(args)...))
        return nullptr;
    object->autorelease();
    return object;
}

/// makeWith() for the usual case of a public `bool init(args...)`.
template <class T, class... Args>
T* make(Args&&... args)
{
    return makeWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

} // namespace engine
