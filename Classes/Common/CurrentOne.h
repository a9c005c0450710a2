#ifndef COMMON_CURRENTONE_H
#define COMMON_CURRENTONE_H

// The object of a kind that answers for it while it exists, for code that must not name its class: the
// object registers as it is made and leaves as it goes, so current() is null before and after.
template <class T>
class CurrentOne
{
public:
    static T* current() { return static_cast<T*>(s_pCurrent); }

protected:
    // Kept as the base until asked for: the object is whole only once the constructors of T have run.
    CurrentOne() { s_pCurrent = this; }
    ~CurrentOne()
    {
        if (s_pCurrent == this) s_pCurrent = nullptr;
    }

private:
    static inline CurrentOne* s_pCurrent = nullptr;
};

#endif
