#pragma once

namespace engine {

/// Gives T a `getInstance()` that creates the one object on first use. It is never destroyed, so singletons may use
/// each other up to the end of the process. A T with a private constructor befriends `Singleton<T>`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance()
    {
        static T* const instance = new T();
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace engine
