#ifndef ENGINE_EXTENSIONS_CCARRAYFOROBJECTSORTING_H
#define ENGINE_EXTENSIONS_CCARRAYFOROBJECTSORTING_H

// An array of CCSortableObject kept in ascending id order. Elements must derive from both CCObject and
// CCSortableObject.

#include "CCArray.h"
#include "CCSortableObject.h"

NS_CC_EXT_BEGIN

class CCArrayForObjectSorting : public CCArray
{
public:
    CCArrayForObjectSorting();

    void insertSortedObject(CCSortableObject* object);
    // Removes the element with the object's id, if there is one.
    void removeSortedObject(CCSortableObject* object);
    // Gives the element with the object's id the new id and moves it to its new place.
    void setObjectID_ofSortedObject(unsigned int tag, CCSortableObject* object);
    // NULL when no element has the id.
    CCSortableObject* objectWithObjectID(unsigned int tag);
    CCSortableObject* getObjectWithObjectID(unsigned int tag);
    // The index of the first element whose id is not below the object's: its own index when present, the
    // insertion index when absent; CC_INVALID_INDEX for NULL.
    unsigned int indexOfSortedObject(CCSortableObject* object);

private:
    unsigned int lowerBound(unsigned int objectID);
    CCSortableObject* sortableAt(unsigned int index);
};

NS_CC_EXT_END

#endif
