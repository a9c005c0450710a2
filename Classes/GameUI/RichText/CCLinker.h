#ifndef GAMEUI_RICHTEXT_CCLINKER_H
#define GAMEUI_RICHTEXT_CCLINKER_H

#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCLinkNode;

// Told which link a tap hit.
class ILinkerEvent
{
public:
    virtual void onLinkNodeHitd(CCLinkNode* pNode) = 0;

protected:
    ~ILinkerEvent() = default;
};

// The link nodes of one text view, in registration order, and the listener their taps go to.
class CCLinker : public cocos2d::CCObject
{
public:
    CCLinker();
    virtual ~CCLinker();

    static CCLinker* create() { return createAutoreleased(new CCLinker()); }

    // Not retained.
    void setDelegate(ILinkerEvent* pDelegate) { m_pDelegate = pDelegate; }
    ILinkerEvent* getDelegate() const { return m_pDelegate; }

    // Tells the delegate of every registered link under the world point, in registration order
    // (overlapping links are all reported). Links that are not on screen (not running, or hidden
    // themselves or through an ancestor) are never hit.
    void checkLinkNode(const cocos2d::CCPoint& worldPoint);

    // Only CCLinkNode::setLinker registers and unregisters.
    void addLinkNode(CCLinkNode* pNode);
    void removeLinkNode(CCLinkNode* pNode);
    cocos2d::CCArray* getLinkNodes() const { return m_pLinkNodes; }

private:
    cocos2d::CCArray* m_pLinkNodes;
    ILinkerEvent* m_pDelegate;
};

#endif
