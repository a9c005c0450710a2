#ifndef ENGINE_NODES_CCSCENE_H
#define ENGINE_NODES_CCSCENE_H

// Root of a running tree. From its enter to its exit the scene is a standard touch delegate of priority 0
// that offers each new touch to its touchable nodes, topmost in drawing order first; the node that takes a
// touch alone receives its moves, end or cancel.

#include "CCNode.h"

#include <map>
#include <vector>

NS_CC_BEGIN

class CCScene : public CCNode
{
public:
    CCScene();
    virtual ~CCScene();

    static CCScene* create();
    virtual bool init() override;

    virtual void onEnter() override;
    virtual void onExit() override;

    // Retained while registered; adding twice changes nothing.
    void addTouchableNode(CCNode* node);
    void removeTouchableNode(CCNode* node);

    virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent) override;
    virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent) override;
    virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent) override;
    virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent) override;

private:
    enum TouchPhase
    {
        kTouchMoved,
        kTouchEnded,
        kTouchCancelled,
    };

    void forwardToTakers(CCSet* pTouches, CCEvent* pEvent, TouchPhase phase);
    // Registered nodes that are running and visible through all ancestors, topmost first.
    std::vector<CCNode*> touchableNodesTopmostFirst();
    void releaseTakers();

    CCArray* m_pTouchableNodes;
    // touch -> node that took it (both retained)
    std::map<CCTouch*, CCNode*> m_takers;
    bool m_bRegisteredWithDispatcher;
};

NS_CC_END

#endif
