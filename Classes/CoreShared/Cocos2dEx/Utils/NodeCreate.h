#ifndef CORESHARED_COCOS2DEX_UTILS_NODECREATE_H
#define CORESHARED_COCOS2DEX_UTILS_NODECREATE_H

// The ways a node is made besides CREATE_FUNC, which deletes it when its init fails. Each takes the node
// just made by its class's create, which may keep its constructor to itself.

// Autoreleased before its init runs, so a node whose init fails half way goes with the pool, together
// with whatever its init already made hold it (actions, listeners), rather than deleted under them.
template <class T>
T* createReleasedOnFailure(T* pNode)
{
    pNode->autorelease();
    return pNode->init() ? pNode : nullptr;
}

template <class T>
T* createReleasedOnFailure(T* pNode, bool (T::*pInit)())
{
    pNode->autorelease();
    return (pNode->*pInit)() ? pNode : nullptr;
}

// Deleted when its init failed, as CREATE_FUNC does it, for a node whose init takes arguments or whose
// create sets its fields first: the create passes the node and what its init answered.
template <class T>
T* createDeletedOnFailure(T* pNode, bool bInited)
{
    if (!bInited) {
        delete pNode;
        return nullptr;
    }
    pNode->autorelease();
    return pNode;
}

// Kept whatever its init answers: a view without its layout stays an empty node that its holder still
// places, shows and hides.
template <class T>
T* createKept(T* pNode)
{
    pNode->init();
    pNode->autorelease();
    return pNode;
}

// Made without an init: the node sets itself up later, when its holder gives it what it shows.
template <class T>
T* createAutoreleased(T* pNode)
{
    pNode->autorelease();
    return pNode;
}

#endif
