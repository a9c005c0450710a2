#ifndef ENGINE_EXTENSIONS_CCSORTABLEOBJECT_H
#define ENGINE_EXTENSIONS_CCSORTABLEOBJECT_H

#include "CCPlatformMacros.h"

NS_CC_EXT_BEGIN

// Something kept in a CCArrayForObjectSorting, ordered by its id.
class CCSortableObject
{
public:
    virtual ~CCSortableObject() {}
    virtual void setObjectID(unsigned int objectID) = 0;
    virtual unsigned int getObjectID() = 0;
};

NS_CC_EXT_END

#endif
