#ifndef COMMON_SINGLETON_H
#define COMMON_SINGLETON_H

#include <memory>

// The lazily created, process-wide instance of T, deleted at process exit. The owning
// pointer is constant-initialised, so a use during static initialisation of another file
// finds it empty rather than unconstructed; every file shares the one instance per T.
template <class T>
class Singleton
{
public:
    static T* instance()
    {
        if (!_instance) _instance.reset(new T());
        return _instance.get();
    }

    // As instance(), and calls initSingleton() on the object when this call created it.
    static T* instanceInit()
    {
        if (!_instance) {
            _instance.reset(new T());
            _instance->initSingleton();
        }
        return _instance.get();
    }

    // The instance when one exists, without creating it: for destructors that leave a service which
    // may already be gone at exit, and for code that runs while singletons are torn down and must not
    // bring one back.
    static T* peekInstance() { return _instance.get(); }

    // Deletes the instance; the next use creates a new one. Tests use it to start from a fresh
    // object whose engine nodes belong to the current engine.
    static void destroyInstance() { _instance.reset(); }

    Singleton() = delete;

private:
    static std::unique_ptr<T> _instance;
};

template <class T>
std::unique_ptr<T> Singleton<T>::_instance;

#endif
