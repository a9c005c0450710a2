/*
 * Keeps its elements sorted by id so that lookup is a binary search. Insertion, removal,
 * renumbering and lookup share lowerBound, which relies on that order, so an element's id should
 * change through setObjectID_ofSortedObject and not while it sits in the array.
 */
#include "CCArrayForObjectSorting.h"

NS_CC_EXT_BEGIN

CCArrayForObjectSorting::CCArrayForObjectSorting()
{
    init();
}

CCSortableObject* CCArrayForObjectSorting::sortableAt(unsigned int index)
{
    return dynamic_cast<CCSortableObject*>(objectAtIndex(index));
}

// For ids 2, 5, 5, 9 a search for 5 gives index 1, the first of the equals, and 7 gives 3. An id
// above the last gives count(), so callers check the index before reading.
unsigned int CCArrayForObjectSorting::lowerBound(unsigned int objectID)
{
    unsigned int low = 0;
    unsigned int high = count();
    while (low < high) {
        const unsigned int middle = low + (high - low) / 2;
        if (sortableAt(middle)->getObjectID() < objectID) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

unsigned int CCArrayForObjectSorting::indexOfSortedObject(CCSortableObject* object)
{
    if (!object) return CC_INVALID_INDEX;
    return lowerBound(object->getObjectID());
}

void CCArrayForObjectSorting::insertSortedObject(CCSortableObject* object)
{
    CCObject* pObject = dynamic_cast<CCObject*>(object);
    CCAssert(pObject != NULL, "Invalid parameter.");
    if (!pObject) return;
    insertObject(pObject, indexOfSortedObject(object));
}

void CCArrayForObjectSorting::removeSortedObject(CCSortableObject* object)
{
    if (!object) return;
    const unsigned int index = indexOfSortedObject(object);
    if (index < count() && sortableAt(index)->getObjectID() == object->getObjectID()) {
        removeObjectAtIndex(index);
    }
}

void CCArrayForObjectSorting::setObjectID_ofSortedObject(unsigned int tag, CCSortableObject* object)
{
    if (!object) return;
    const unsigned int index = indexOfSortedObject(object);
    if (index >= count()) return;
    CCSortableObject* pFound = sortableAt(index);
    if (pFound->getObjectID() != object->getObjectID()) return;
    CCObject* pFoundObject = objectAtIndex(index);
    // Removal may drop the last reference, so this one keeps the element alive. It is taken out
    // before its id changes so the insertion searches an array still in order.
    pFoundObject->retain();
    removeObjectAtIndex(index);
    pFound->setObjectID(tag);
    insertSortedObject(pFound);
    pFoundObject->release();
}

CCSortableObject* CCArrayForObjectSorting::objectWithObjectID(unsigned int tag)
{
    const unsigned int index = lowerBound(tag);
    if (index < count() && sortableAt(index)->getObjectID() == tag) return sortableAt(index);
    return NULL;
}

CCSortableObject* CCArrayForObjectSorting::getObjectWithObjectID(unsigned int tag)
{
    return objectWithObjectID(tag);
}

NS_CC_EXT_END
