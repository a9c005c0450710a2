#ifndef GAMEUI_COMMONUI_RETAINEDNODE_H
#define GAMEUI_COMMONUI_RETAINEDNODE_H

// A node made and initialised for a window that keeps it: retained once, null when its init failed
// (logged where it failed: a damaged layout).
template <class Node>
Node* createRetainedNode()
{
    Node* pNode = new Node();
    if (!pNode->init()) {
        delete pNode;
        return nullptr;
    }
    pNode->autorelease();
    pNode->retain();
    return pNode;
}

#endif
