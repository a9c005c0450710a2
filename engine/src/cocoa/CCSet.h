#ifndef ENGINE_COCOA_CCSET_H
#define ENGINE_COCOA_CCSET_H

// Set of retained objects in insertion order (touch sets).

#include "CCObject.h"

#include <vector>

NS_CC_BEGIN

typedef std::vector<CCObject*>::iterator CCSetIterator;

class CCSet : public CCObject
{
public:
    CCSet();
    CCSet(const CCSet& rSetObject);
    ~CCSet();

    static CCSet* create();

    // Copy retaining the same objects, owned by the caller.
    CCSet* copy();
    CCSet* mutableCopy();

    int count() const { return static_cast<int>(m_objects.size()); }
    // Retains; an object already present is not added again.
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void removeAllObjects();
    bool containsObject(CCObject* pObject) const;
    // The first object, or NULL.
    CCObject* anyObject();

    CCSetIterator begin() { return m_objects.begin(); }
    CCSetIterator end() { return m_objects.end(); }

private:
    std::vector<CCObject*> m_objects;
};

NS_CC_END

#endif
