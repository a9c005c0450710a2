/*
 * Keeps objects in a vector and holds one reference on each, taken in addObject() or the copy
 * constructor and given back on removal or destruction. Membership goes by pointer through a
 * linear search, so adding, removing and testing slow down as the set grows.
 */
#include "CCSet.h"

#include <algorithm>

NS_CC_BEGIN

CCSet::CCSet() {}

CCSet::CCSet(const CCSet& rSetObject) : CCObject(rSetObject), m_objects(rSetObject.m_objects)
{
    for (CCObject* pObject : m_objects) {
        pObject->retain();
    }
}

CCSet::~CCSet()
{
    removeAllObjects();
}

CCSet* CCSet::create()
{
    CCSet* pRet = new CCSet();
    pRet->autorelease();
    return pRet;
}

CCSet* CCSet::copy()
{
    return new CCSet(*this);
}

CCSet* CCSet::mutableCopy()
{
    return copy();
}

void CCSet::addObject(CCObject* pObject)
{
    CCAssert(pObject, "Invalid parameter!");
    if (!pObject || containsObject(pObject)) return;
    pObject->retain();
    m_objects.push_back(pObject);
}

void CCSet::removeObject(CCObject* pObject)
{
    auto it = std::find(m_objects.begin(), m_objects.end(), pObject);
    if (it == m_objects.end()) return;
    // The entry leaves the vector before the release, so a destructor run by that release no
    // longer finds the object here.
    m_objects.erase(it);
    pObject->release();
}

void CCSet::removeAllObjects()
{
    // Swapping into a local empties the set first, so code run by a release can change the set
    // without disturbing this loop.
    std::vector<CCObject*> objects;
    objects.swap(m_objects);
    for (CCObject* pObject : objects) {
        pObject->release();
    }
}

bool CCSet::containsObject(CCObject* pObject) const
{
    return std::find(m_objects.begin(), m_objects.end(), pObject) != m_objects.end();
}

CCObject* CCSet::anyObject()
{
    return m_objects.empty() ? NULL : m_objects.front();
}

NS_CC_END
