/*
 * Declares the array class and the index-based loop macros that walk it. Objects passed in are
 * retained by the array, and accessors return borrowed pointers, so retain one that must outlive
 * its place here. Arrays from create() are autoreleased and need a retain to be kept, whereas one
 * made with new already belongs to its creator. Writing through data() bypasses the reference
 * counting, so such code has to keep one reference per slot itself; sorting is fine because it
 * only reorders pointers.
 */
#ifndef ENGINE_COCOA_CCARRAY_H
#define ENGINE_COCOA_CCARRAY_H

// Ordered list that retains its elements.

#include "CCObject.h"

#include <vector>

NS_CC_BEGIN

class CCArray : public CCObject
{
public:
    CCArray();
    explicit CCArray(unsigned int capacity);
    ~CCArray();

    static CCArray* create();
    // NULL-terminated list of objects.
    static CCArray* create(CCObject* pObject, ...);
    static CCArray* createWithObject(CCObject* pObject);
    static CCArray* createWithCapacity(unsigned int capacity);
    // Shallow copy: the same elements, retained again.
    static CCArray* createWithArray(CCArray* otherArray);
    // A plist whose root is an array; empty when unreadable.
    static CCArray* createWithContentsOfFile(const char* pFileName);
    static CCArray* createWithContentsOfFileThreadSafe(const char* pFileName);

    // The init methods release whatever the array held before filling it, so they also serve to
    // reuse an array.
    bool init();
    bool initWithObject(CCObject* pObject);
    bool initWithObjects(CCObject* pObject, ...);
    bool initWithCapacity(unsigned int capacity);
    bool initWithArray(CCArray* otherArray);

    unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }
    // Slots allocated, not elements held; it can exceed count().
    unsigned int capacity() const { return static_cast<unsigned int>(m_objects.capacity()); }
    // Linear search by pointer; CC_INVALID_INDEX when the object is absent.
    unsigned int indexOfObject(CCObject* object) const;
    // NULL for an index out of range, if the assertion lets execution continue.
    CCObject* objectAtIndex(unsigned int index);
    CCObject* lastObject();
    CCObject* randomObject();
    bool containsObject(CCObject* object) const;
    bool isEqualToArray(CCArray* pOtherArray);

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* otherArray);
    void insertObject(CCObject* object, unsigned int index);

    // Pass false to take over the array's reference instead of dropping it. The same flag works
    // this way in removeObject, removeObjectAtIndex and replaceObjectAtIndex.
    void removeLastObject(bool bReleaseObj = true);
    void removeObject(CCObject* object, bool bReleaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true);
    void removeObjectsInArray(CCArray* otherArray);
    void removeAllObjects();
    // Avoids shifting the later elements but does not keep the order; the object still has to be
    // found by a linear search.
    void fastRemoveObject(CCObject* object);
    void fastRemoveObjectAtIndex(unsigned int index);

    void exchangeObject(CCObject* object1, CCObject* object2);
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    void replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject = true);
    void reverseObjects();
    void reduceMemoryStrategy() { m_objects.shrink_to_fit(); }

    // Deep copy: each element copied.
    CCObject* copyWithZone(CCZone* pZone) override;

    // Direct access for iteration macros and sorting helpers.
    std::vector<CCObject*>& data() { return m_objects; }

private:
    void releaseAll();

    // Each slot owns one reference, and the adding methods refuse NULL, so loops call through the
    // pointers without testing them.
    std::vector<CCObject*> m_objects;
};

NS_CC_END

// The array must not change inside the loop; iterate over CCArray::createWithArray(...) when it does.
#define CCARRAY_FOREACH(__array__, __object__)                                    \
    for (unsigned int __idx_##__object__ = 0;                                     \
         (__array__) && __idx_##__object__ < (__array__)->count() &&              \
         (((__object__) = (__array__)->objectAtIndex(__idx_##__object__)), true); \
         ++__idx_##__object__)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                          \
    for (unsigned int __idx_##__object__ = (__array__) ? (__array__)->count() : 0;              \
         __idx_##__object__ > 0 && (__array__) && __idx_##__object__ <= (__array__)->count() && \
         (((__object__) = (__array__)->objectAtIndex(__idx_##__object__ - 1)), true);           \
         --__idx_##__object__)

#endif
