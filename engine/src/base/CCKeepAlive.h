#ifndef ENGINE_BASE_CCKEEPALIVE_H
#define ENGINE_BASE_CCKEEPALIVE_H

// Holds one reference to an object for the rest of a scope. Use it wherever code calls out to something
// that may release the object it is working on (a listener that removes its own widget, a callback that
// drops the last owner of a manager, a child whose exit removes its parent) and then goes on touching that
// object: the object lives until the scope ends, and every way out of the scope (early return or a thrown
// assertion) gives the reference back exactly once. A NULL object holds nothing.
//
//     CCKeepAlive keep(this);
//     m_pListener->onEvent(this);  // may remove this node from its parent
//     m_bHandled = true;           // still safe

#include "CCObject.h"

NS_CC_BEGIN

class CCKeepAlive
{
public:
    explicit CCKeepAlive(CCObject* pObject) : m_pObject(pObject)
    {
        if (m_pObject) m_pObject->retain();
    }
    ~CCKeepAlive()
    {
        if (m_pObject) m_pObject->release();
    }
    CCKeepAlive(const CCKeepAlive&) = delete;
    CCKeepAlive& operator=(const CCKeepAlive&) = delete;

private:
    CCObject* m_pObject;
};

NS_CC_END

#endif
