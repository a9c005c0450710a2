#ifndef COMMON_SINGLETON_H
#define COMMON_SINGLETON_H

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Common/SingletonList.h"

namespace cocos2d {
class CCNode;
}

// How destroyAllSingletons() ends a T: as the class declares with a constant
//     static constexpr SingletonTeardown kSingletonTeardown = SingletonTeardown::kFirst;
// otherwise as a view when T is an engine node, else in order of creation.
template <class T, class = void>
struct SingletonTeardownOf
{
    static constexpr SingletonTeardown value =
        std::is_base_of<cocos2d::CCNode, T>::value ? SingletonTeardown::kView : SingletonTeardown::kInOrder;
};

template <class T>
struct SingletonTeardownOf<T, std::void_t<decltype(T::kSingletonTeardown)>>
{
    static constexpr SingletonTeardown value = T::kSingletonTeardown;
};

// The lazily created, process-wide instance of T. It joins the list of live singletons when made
// (SingletonList.h), so destroyAllSingletons() ends it in its turn; what is left is ended at process exit
// by the list, newest first. The owning pointer is constant-initialised and has no destructor, so a use
// during static initialisation of another file finds it empty rather than unconstructed, and a type never
// made costs the process nothing at start or exit; every file shares the one instance per T.
template <class T>
class Singleton
{
public:
    static T* instance()
    {
        if (!_instance.get()) {
            _instance.reset(new T());
            noteMade();
        }
        return _instance.get();
    }

    // As instance(), and calls initSingleton() on the object when this call created it. The object joins
    // the list after initSingleton, after the singletons that call made, so it ends before them.
    static T* instanceInit()
    {
        if (!_instance.get()) {
            _instance.reset(new T());
            try {
                _instance.get()->initSingleton();
            } catch (...) {
                noteMade();
                throw;
            }
            noteMade();
        }
        return _instance.get();
    }

    // The instance when one exists, without creating it: for destructors that leave a service which
    // may already be gone at exit, and for code that runs while singletons are torn down and must not
    // bring one back.
    static T* peekInstance() { return _instance.get(); }

    // Deletes the instance; the next use creates a new one. destroyAllSingletons() ends every singleton
    // in its turn; this is for the few that a process ends on their own.
    static void destroyInstance()
    {
        singletonlist::noteEnded(&destroyInstance);
        _instance.reset(nullptr);
    }

    // Changes how destroyAllSingletons() ends the live instance (nothing when there is none): a test
    // program keeps its tables with SingletonTeardown::kKept; resetTeardown gives them back to the reset
    // with the type's own kind. An instance made later has the type's own kind again.
    static void setTeardown(SingletonTeardown kind) { singletonlist::changeKind(&destroyInstance, kind); }
    static void resetTeardown() { setTeardown(SingletonTeardownOf<T>::value); }

    // Leaves the live instance to the system when the process ends: destroyAllSingletons() passes it by
    // and it is not deleted at exit, though it stays reachable for leak checkers. For what a process about
    // to end holds that needs nothing done but its memory freed (the client's tables). destroyInstance()
    // still deletes it.
    static void leaveAtExit()
    {
        if (!_instance.get()) return;
        setTeardown(SingletonTeardown::kKept);
        _instance.leaveAtExit();
    }

    Singleton() = delete;

private:
    static void noteMade()
    {
        singletonlist::noteMade(&destroyInstance, &endAtExit, SingletonTeardownOf<T>::value, typeid(T).name());
    }

    // Called once by the list at process exit while the instance is live: deleted, or left to the system
    // as leaveAtExit() asked.
    static void endAtExit()
    {
        if (!_instance.isLeftAtExit()) {
            destroyInstance();
            return;
        }
        singletonlist::noteEnded(&destroyInstance);
        singletonlist::leaveToSystem(_instance.get());
        _instance.forget();
    }

    // The owning pointer. It is emptied before the object is deleted, also at exit, so a destructor
    // that runs later finds no instance rather than a freed one (a smart pointer's own emptying after
    // the delete may be dropped by the compiler, as nothing is meant to read a destroyed object).
    class Owner
    {
    public:
        constexpr Owner() = default;
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;

        T* get() const { return m_p; }
        bool isLeftAtExit() const { return m_bLeftAtExit; }
        void leaveAtExit() { m_bLeftAtExit = true; }
        // Lets go of the instance without deleting it.
        void forget()
        {
            m_p = nullptr;
            m_bLeftAtExit = false;
        }
        void reset(T* p)
        {
            T* pOld = m_p;
            m_p = p;
            m_bLeftAtExit = false;
            // The exact type is deleted: the default deleter says so without a warning per class.
            std::default_delete<T>()(pOld);
        }

    private:
        T* m_p = nullptr;
        bool m_bLeftAtExit = false;
    };
    static_assert(std::is_trivially_destructible<Owner>::value, "no exit-time destructor for each type");

    static Owner _instance;
};

template <class T>
typename Singleton<T>::Owner Singleton<T>::_instance;

#endif
