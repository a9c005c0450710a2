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
        if (!_instance.get()) _instance.reset(new T());
        return _instance.get();
    }

    // As instance(), and calls initSingleton() on the object when this call created it.
    static T* instanceInit()
    {
        if (!_instance.get()) {
            _instance.reset(new T());
            _instance.get()->initSingleton();
        }
        return _instance.get();
    }

    // The instance when one exists, without creating it: for destructors that leave a service which
    // may already be gone at exit, and for code that runs while singletons are torn down and must not
    // bring one back.
    static T* peekInstance() { return _instance.get(); }

    // Deletes the instance; the next use creates a new one. Tests use it to start from a fresh
    // object whose engine nodes belong to the current engine.
    static void destroyInstance() { _instance.reset(nullptr); }

    Singleton() = delete;

private:
    // The owning pointer. It is emptied before the object is deleted, also at exit, so a destructor
    // that runs later finds no instance rather than a freed one (a smart pointer's own emptying after
    // the delete may be dropped by the compiler, as nothing is meant to read a destroyed object).
    class Owner
    {
    public:
        constexpr Owner() = default;
        ~Owner() { reset(nullptr); }
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

        T* get() const { return m_p; }
        void reset(T* p)
        {
            T* pOld = m_p;
            m_p = p;
            // The exact type is deleted: the default deleter says so without a warning per class.
            std::default_delete<T>()(pOld);
        }

    private:
        T* m_p = nullptr;
    };

    static Owner _instance;
};

template <class T>
typename Singleton<T>::Owner Singleton<T>::_instance;

#endif
