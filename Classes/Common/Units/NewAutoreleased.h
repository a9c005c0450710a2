#ifndef COMMON_UNITS_NEWAUTORELEASED_H
#define COMMON_UNITS_NEWAUTORELEASED_H

// A new object, initialised and autoreleased, for the classes whose init always succeeds: what init
// answers is not looked at.
template <class T>
T* newAutoreleased()
{
    T* pObject = new T();
    pObject->init();
    pObject->autorelease();
    return pObject;
}

#endif
