/*
 * Stores object pointers in a vector and keeps one retain for each slot, so an object added twice
 * is retained twice. Insertions retain the object before storing it; removals take the pointer out
 * of the vector before releasing it, so a destructor that looks back finds the array already
 * consistent. The create methods return autoreleased arrays, while copyWithZone returns one the
 * caller owns. Bad indexes and null objects are asserted and then also tested, so the array stays
 * unchanged if execution continues past the assertion.
 */
#include "CCArray.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

NS_CC_BEGIN

CCArray::CCArray() {}

CCArray::CCArray(unsigned int capacity)
{
    // Reserves room only; count() is still 0.
    m_objects.reserve(capacity);
}

CCArray::~CCArray()
{
    releaseAll();
}

void CCArray::releaseAll()
{
    // Swap first: an element's destructor may look at this array.
    std::vector<CCObject*> objects;
    objects.swap(m_objects);
    for (CCObject* pObject : objects) {
        pObject->release();
    }
}

CCArray* CCArray::create()
{
    CCArray* pArray = new CCArray();
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::create(CCObject* pObject, ...)
{
    CCArray* pArray = create();
    va_list args;
    va_start(args, pObject);
    // A further argument is read only after a non-null one, so a NULL pObject gives an empty array
    // and nothing past it is read.
    for (CCObject* pItem = pObject; pItem; pItem = va_arg(args, CCObject*)) {
        pArray->addObject(pItem);
    }
    va_end(args);
    return pArray;
}

CCArray* CCArray::createWithObject(CCObject* pObject)
{
    CCArray* pArray = create();
    pArray->addObject(pObject);
    return pArray;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity)
{
    CCArray* pArray = new CCArray(capacity);
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithArray(CCArray* otherArray)
{
    CCArray* pArray = create();
    pArray->addObjectsFromArray(otherArray);
    return pArray;
}

bool CCArray::init()
{
    return initWithCapacity(1);
}

// Like the other init methods, it empties the array first. If this array holds the only reference
// to pObject, the caller must retain it before the call.
bool CCArray::initWithObject(CCObject* pObject)
{
    removeAllObjects();
    addObject(pObject);
    return true;
}

bool CCArray::initWithObjects(CCObject* pObject, ...)
{
    removeAllObjects();
    va_list args;
    va_start(args, pObject);
    for (CCObject* pItem = pObject; pItem; pItem = va_arg(args, CCObject*)) {
        addObject(pItem);
    }
    va_end(args);
    return true;
}

bool CCArray::initWithCapacity(unsigned int capacity)
{
    removeAllObjects();
    m_objects.reserve(capacity);
    return true;
}

// otherArray must be a different array: the old elements are dropped before it is read, so passing
// this array would leave it empty.
bool CCArray::initWithArray(CCArray* otherArray)
{
    removeAllObjects();
    addObjectsFromArray(otherArray);
    return true;
}

unsigned int CCArray::indexOfObject(CCObject* object) const
{
    // Compares pointers, not isEqual(), and finds the first match from the front.
    auto it = std::find(m_objects.begin(), m_objects.end(), object);
    return it == m_objects.end() ? CC_INVALID_INDEX : static_cast<unsigned int>(it - m_objects.begin());
}

CCObject* CCArray::objectAtIndex(unsigned int index)
{
    CCAssert(index < count(), "index out of range in objectAtIndex()");
    return index < count() ? m_objects[index] : NULL;
}

CCObject* CCArray::lastObject()
{
    return m_objects.empty() ? NULL : m_objects.back();
}

CCObject* CCArray::randomObject()
{
    if (m_objects.empty()) return NULL;
    return m_objects[static_cast<size_t>(std::rand()) % m_objects.size()];
}

bool CCArray::containsObject(CCObject* object) const
{
    return indexOfObject(object) != CC_INVALID_INDEX;
}

bool CCArray::isEqualToArray(CCArray* pOtherArray)
{
    if (!pOtherArray || pOtherArray->count() != count()) return false;
    for (unsigned int i = 0; i < count(); ++i) {
        // Order counts: elements are compared pairwise by position, through the virtual isEqual(),
        // which means identity unless a class overrides it.
        if (!m_objects[i]->isEqual(pOtherArray->m_objects[i])) return false;
    }
    return true;
}

void CCArray::addObject(CCObject* object)
{
    CCAssert(object, "Invalid parameter!");
    if (!object) return;
    object->retain();
    m_objects.push_back(object);
}

void CCArray::addObjectsFromArray(CCArray* otherArray)
{
    if (!otherArray || otherArray == this) {
        if (otherArray == this) {
            // Appending to the vector while walking it would invalidate the iterators, so the walk
            // uses a snapshot. An array of a, b becomes a, b, a, b.
            std::vector<CCObject*> copy = m_objects;
            for (CCObject* pObject : copy) addObject(pObject);
        }
        return;
    }
    m_objects.reserve(m_objects.size() + otherArray->m_objects.size());
    for (CCObject* pObject : otherArray->m_objects) {
        addObject(pObject);
    }
}

void CCArray::insertObject(CCObject* object, unsigned int index)
{
    CCAssert(object, "Invalid parameter!");
    CCAssert(index <= count(), "Invalid index.");
    // An index equal to count() is valid and appends.
    if (!object || index > count()) return;
    object->retain();
    m_objects.insert(m_objects.begin() + index, object);
}

void CCArray::removeLastObject(bool bReleaseObj)
{
    CCAssert(count() > 0, "no objects added");
    if (m_objects.empty()) return;
    removeObjectAtIndex(count() - 1, bReleaseObj);
}

void CCArray::removeObject(CCObject* object, bool bReleaseObj)
{
    const unsigned int index = indexOfObject(object);
    if (index != CC_INVALID_INDEX) {
        removeObjectAtIndex(index, bReleaseObj);
    }
}

void CCArray::removeObjectAtIndex(unsigned int index, bool bReleaseObj)
{
    CCAssert(index < count(), "Invalid index. Out of bounds");
    if (index >= count()) return;
    CCObject* pObject = m_objects[index];
    m_objects.erase(m_objects.begin() + index);
    // With bReleaseObj false the array's reference passes to the caller, who then has to release
    // it.
    if (bReleaseObj) pObject->release();
}

void CCArray::removeObjectsInArray(CCArray* otherArray)
{
    if (!otherArray) return;
    // Handled apart because the loop below would otherwise erase from the vector it is walking.
    if (otherArray == this) {
        removeAllObjects();
        return;
    }
    for (CCObject* pObject : otherArray->m_objects) {
        // Takes out one occurrence per entry: removing the list a from a, a, b leaves a, b.
        removeObject(pObject);
    }
}

void CCArray::removeAllObjects()
{
    releaseAll();
}

void CCArray::fastRemoveObject(CCObject* object)
{
    const unsigned int index = indexOfObject(object);
    if (index != CC_INVALID_INDEX) fastRemoveObjectAtIndex(index);
}

void CCArray::fastRemoveObjectAtIndex(unsigned int index)
{
    CCAssert(index < count(), "Invalid index. Out of bounds");
    if (index >= count()) return;
    CCObject* pObject = m_objects[index];
    // The last element fills the gap, so nothing is shifted but the order changes: removing index
    // 0 of a, b, c leaves c, b. For the last index this is a self-assignment.
    m_objects[index] = m_objects.back();
    m_objects.pop_back();
    pObject->release();
}

void CCArray::exchangeObject(CCObject* object1, CCObject* object2)
{
    const unsigned int index1 = indexOfObject(object1);
    const unsigned int index2 = indexOfObject(object2);
    // Both must be present, otherwise nothing moves. For duplicates, the first occurrence of each
    // takes part.
    if (index1 == CC_INVALID_INDEX || index2 == CC_INVALID_INDEX) return;
    exchangeObjectAtIndex(index1, index2);
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2)
{
    CCAssert(index1 < count() && index2 < count(), "Invalid index. Out of bounds");
    if (index1 >= count() || index2 >= count()) return;
    std::swap(m_objects[index1], m_objects[index2]);
}

void CCArray::replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject)
{
    CCAssert(pObject, "Invalid parameter!");
    CCAssert(uIndex < count(), "Invalid index. Out of bounds");
    if (!pObject || uIndex >= count()) return;
    // Retained before the old element is released: if pObject already sits in this slot with a
    // count of 1, the reverse order would delete it.
    pObject->retain();
    CCObject* pOld = m_objects[uIndex];
    m_objects[uIndex] = pObject;
    if (bReleaseObject) pOld->release();
}

void CCArray::reverseObjects()
{
    std::reverse(m_objects.begin(), m_objects.end());
}

CCObject* CCArray::copyWithZone(CCZone*)
{
    CCArray* pArray = new CCArray(count());
    for (CCObject* pObject : m_objects) {
        CCObject* pCopy = pObject->copy();
        // An element whose class does not implement copyWithZone yields NULL and is left out, so
        // the copy can be shorter than the source.
        if (!pCopy) continue;
        pArray->addObject(pCopy);
        // copy() returned a count of 1 and addObject raised it to 2; dropping this reference
        // leaves the new array as the owner.
        pCopy->release();
    }
    return pArray;
}

NS_CC_END
