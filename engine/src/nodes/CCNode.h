#ifndef ENGINE_NODES_CCNODE_H
#define ENGINE_NODES_CCNODE_H

// The scene-graph node: tree with lazily sorted children, transform, colour, life cycle, and the node's
// share of the scheduler, action manager and touch routing. Frames only visit; a render asked for off
// screen paints each node from its draw() in the visit order.

#include "CCAffineTransform.h"
#include "CCArray.h"
#include "CCGeometry.h"
#include "CCObject.h"
#include "CCProtocols.h"
#include "CCTouchDelegateProtocol.h"

NS_CC_BEGIN

class CCScene;
class CCScheduler;
class CCActionManager;
class CCAction;
class CCTouch;

// Only what a subclass overrides is virtual: every node class carries a table of the node's virtual
// functions, which the loader relocates at each start of a position-independent program.
class CCNode : public CCObject, public CCTouchDelegate
{
public:
    CCNode();
    virtual ~CCNode();

    static CCNode* create();
    virtual bool init();

    // Tree.
    // At the child's own z-order and tag, through the adding a subclass defines.
    void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    // With cleanup; through the removal a subclass defines.
    void removeChild(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup);
    void removeChildByTag(int tag);
    void removeChildByTag(int tag, bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // With cleanup; through the removal a subclass defines.
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Never NULL (a node without children makes its list here); in insertion order until the next visit or
    // sortAllChildren().
    virtual CCArray* getChildren() { return m_pChildren ? m_pChildren : (m_pChildren = new CCArray()); }
    virtual unsigned int getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }
    // The first of getChildren() with the tag, or NULL.
    CCNode* getChildByTag(int tag);
    CCNode* getParent() { return m_pParent; }
    virtual void setParent(CCNode* parent)
    {
        // The new parents are marked too, whatever the node's own mark was.
        m_pParent = parent;
        m_uDrawnChange = 0;
        markDrawnChange();
    }
    // The scene at the root of the parent chain, or NULL.
    CCScene* getScene();

    // Order among siblings: z, then arrival.
    void setZOrder(int zOrder);
    int getZOrder() { return m_nZOrder; }
    virtual void reorderChild(CCNode* child, int zOrder);
    virtual void sortAllChildren();
    void setOrderOfArrival(unsigned int uOrderOfArrival)
    {
        m_uOrderOfArrival = uOrderOfArrival;
        markDrawnChange();
    }
    unsigned int getOrderOfArrival() { return m_uOrderOfArrival; }

    int getTag() const { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }
    void* getUserData() { return m_pUserData; }
    void setUserData(void* pUserData) { m_pUserData = pUserData; }
    CCObject* getUserObject() { return m_pUserObject; }
    void setUserObject(CCObject* pUserObject);
    CCObject* getMyUserObject() { return m_pMyUserObject; }
    void setMyUserObject(CCObject* pObject);

    // Geometry.
    virtual void setPosition(const CCPoint& position);
    void setPosition(float x, float y);
    const CCPoint& getPosition() { return m_obPosition; }
    void getPosition(float* x, float* y);
    float getPositionX() { return m_obPosition.x; }
    float getPositionY() { return m_obPosition.y; }
    void setPositionX(float x);
    void setPositionY(float y);
    virtual void setAnchorPoint(const CCPoint& anchorPoint);
    const CCPoint& getAnchorPoint() { return m_obAnchorPoint; }
    const CCPoint& getAnchorPointInPoints() { return m_obAnchorPointInPoints; }
    void ignoreAnchorPointForPosition(bool ignore)
    {
        m_bIgnoreAnchorPointForPosition = ignore;
        markDrawnChange();
    }
    bool isIgnoreAnchorPointForPosition() { return m_bIgnoreAnchorPointForPosition; }
    virtual void setContentSize(const CCSize& contentSize);
    virtual const CCSize& getContentSize() const { return m_obContentSize; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX)
    {
        m_fScaleX = scaleX;
        markDrawnChange();
    }
    void setScaleY(float scaleY)
    {
        m_fScaleY = scaleY;
        markDrawnChange();
    }
    float getScaleX() { return m_fScaleX; }
    float getScaleY() { return m_fScaleY; }
    // Asserts that both axes agree.
    float getScale();
    // Degrees, clockwise. X turns the y axis, Y turns the x axis (180 mirrors horizontally).
    virtual void setRotation(float rotation);
    float getRotation();
    void setRotationX(float rotationX)
    {
        m_fRotationX = rotationX;
        markDrawnChange();
    }
    float getRotationX() { return m_fRotationX; }
    void setRotationY(float rotationY)
    {
        m_fRotationY = rotationY;
        markDrawnChange();
    }
    float getRotationY() { return m_fRotationY; }
    void setSkewX(float skewX)
    {
        m_fSkewX = skewX;
        markDrawnChange();
    }
    float getSkewX() { return m_fSkewX; }
    void setSkewY(float skewY)
    {
        m_fSkewY = skewY;
        markDrawnChange();
    }
    float getSkewY() { return m_fSkewY; }
    void setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; }
    float getVertexZ() { return m_fVertexZ; }

    virtual CCAffineTransform nodeToParentTransform();
    CCAffineTransform parentToNodeTransform();
    CCAffineTransform nodeToWorldTransform();
    CCAffineTransform worldToNodeTransform();
    // (0, 0, content size) in the parent's space.
    CCRect boundingBox();
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);

    // Visibility and colour. An invisible node keeps running but is not visited and takes no routed touch.
    virtual void setVisible(bool visible)
    {
        if (visible == m_bVisible) return;
        m_bVisible = visible;
        markDrawnChange();
    }
    bool isVisible() { return m_bVisible; }

    virtual void setColor(const ccColor3B& color);
    const ccColor3B& getColor(void) { return m_tRealColor; }
    const ccColor3B& getDisplayedColor(void) { return m_tDisplayedColor; }
    GLubyte getDisplayedOpacity(void) { return m_cDisplayedOpacity; }
    GLubyte getOpacity(void) { return m_cRealOpacity; }
    virtual void setOpacity(GLubyte opacity);
    void setOpacityModifyRGB(bool bValue)
    {
        m_bOpacityModifyRGB = bValue;
        markDrawnChange();
    }
    bool isOpacityModifyRGB(void) { return m_bOpacityModifyRGB; }
    bool isCascadeColorEnabled(void) { return m_bCascadeColorEnabled; }
    void setCascadeColorEnabled(bool cascadeColorEnabled);
    void updateDisplayedColor(const ccColor3B& parentColor);
    bool isCascadeOpacityEnabled(void) { return m_bCascadeOpacityEnabled; }
    void setCascadeOpacityEnabled(bool cascadeOpacityEnabled);
    void updateDisplayedOpacity(GLubyte parentOpacity);

    // Life cycle.
    virtual void onEnter();
    virtual void onExit();
    // The steps of a scene's change only walk the subtree: no node acts on them.
    void onEnterTransitionDidFinish();
    void onExitTransitionDidStart();
    // True while the node hangs under the running scene.
    bool isRunning() { return m_bRunning; }
    // Stops the actions and unschedules the selectors of the whole subtree.
    virtual void cleanup();

    virtual void visit();
    // Paints the node while an off-screen render runs; nothing otherwise.
    virtual void draw();

    // What the node draws changed (its place, look, children or anything its painter reads): the node and
    // its parents up to the root are marked with the current change round, so a digest of the scene
    // enters them again instead of taking what it recorded for them. A node left unmarked since a digest
    // recorded it, under the same place and clip, draws what it drew then. Every setter of drawn state
    // calls it; code that changes what a node draws otherwise must call it too.
    void markDrawnChange()
    {
        for (CCNode* node = this; node && node->m_uDrawnChange != s_uChangeRound; node = node->m_pParent)
            node->m_uDrawnChange = s_uChangeRound;
    }
    // The last change round marked in the node's subtree.
    unsigned int getDrawnChange() const { return m_uDrawnChange; }
    // Starts a new change round and gives the one before: changes from now on are marked later than it.
    static unsigned int beginChangeRound() { return s_uChangeRound++; }
    // Kept by a digest of the scene for the node's subtree; freed with the node.
    void* getDigestRecord() const { return m_pDigestRecord; }
    void setDigestRecord(void* record, void (*freeRecord)(void*))
    {
        if (m_pDigestRecord && m_pFreeDigestRecord) m_pFreeDigestRecord(m_pDigestRecord);
        m_pDigestRecord = record;
        m_pFreeDigestRecord = freeRecord;
    }

    // Actions, through the node's action manager.
    void setActionManager(CCActionManager* actionManager);
    CCActionManager* getActionManager() { return m_pActionManager; }
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions();

    // Selectors, through the node's scheduler; they run only while the node is running.
    void setScheduler(CCScheduler* scheduler);
    CCScheduler* getScheduler() { return m_pScheduler; }
    bool isScheduled(SEL_SCHEDULE selector);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();

    // Touch. Enabling only marks the node for the game's touch routing; nothing registers with the dispatcher
    // unless a subclass overrides the registration pair.
    virtual void setTouchEnabled(bool value);
    virtual bool isTouchEnabled() { return m_bTouchEnabled; }
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();
    bool isNeedTouchRoute() const { return m_bNeedTouchRoute; }
    void setTouchRouteEnabled(bool value) { m_bTouchRouteEnabled = value; }
    bool isTouchRouteEnabled() const { return m_bTouchRouteEnabled; }
    void setTouchCaptureEnabled(bool value) { m_bTouchCaptureEnabled = value; }
    bool isTouchCaptureEnabled() const { return m_bTouchCaptureEnabled; }
    void setNeedTouchClip(bool value) { m_bNeedTouchClip = value; }
    bool isNeedTouchClip() const { return m_bNeedTouchClip; }

protected:
    // The point of this node's space that a child's position (0, 0) stands for: the origin here. A parent
    // that places its children from elsewhere (GUI widgets: their anchor) overrides it; the child's
    // getPosition() is unchanged, only its transform to this node moves.
    virtual CCPoint getChildPositionOrigin(CCNode* child)
    {
        CC_UNUSED_PARAM(child);
        return CCPointZero;
    }
    // Sets z without asking the parent to reorder.
    void _setZOrder(int z) { m_nZOrder = z; }
    void detachChild(CCNode* child, bool doCleanup);
    void insertChild(CCNode* child, int z);
    // Exits a running child and, with cleanup, stops its subtree's actions and selectors.
    void exitChild(CCNode* child, bool doCleanup);
    // Clears the child's parent and the colour it inherited; the caller takes it out of the list.
    void unlinkChild(CCNode* child);

    // Members in the order a frame reads them. First what every frame reads of every node (the visit, an
    // action moving it), next to the pointers to the node's virtual tables: at thousands of nodes, each
    // cache line more is a wait on memory.
    CCArray* m_pChildren;  // NULL until the first child
    CCPoint m_obPosition;

private:
    unsigned int m_uDrawnChange;

protected:
    bool m_bVisible;
    bool m_bReorderChildDirty;
    bool m_bRunning;
    bool m_bIgnoreAnchorPointForPosition;

    // Then the tree and the transform.
    CCNode* m_pParent;
    int m_nZOrder;
    unsigned int m_uOrderOfArrival;
    float m_fRotationX;
    float m_fRotationY;
    float m_fScaleX;
    float m_fScaleY;
    float m_fSkewX;
    float m_fSkewY;
    CCPoint m_obAnchorPointInPoints;
    CCPoint m_obAnchorPoint;
    CCSize m_obContentSize;
    float m_fVertexZ;

    int m_nTag;
    void* m_pUserData;
    CCObject* m_pUserObject;
    CCObject* m_pMyUserObject;

    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;

    GLubyte m_cDisplayedOpacity;
    GLubyte m_cRealOpacity;
    ccColor3B m_tDisplayedColor;
    ccColor3B m_tRealColor;
    bool m_bCascadeColorEnabled;
    bool m_bCascadeOpacityEnabled;
    bool m_bOpacityModifyRGB;

    bool m_bTouchEnabled;
    bool m_bNeedTouchRoute;
    bool m_bTouchRouteEnabled;
    bool m_bTouchCaptureEnabled;
    bool m_bNeedTouchClip;

private:
    static unsigned int s_uChangeRound;
    void* m_pDigestRecord;
    void (*m_pFreeDigestRecord)(void*);
};

// Plain subclasses kept for code that names them.
class CCNodeRGBA : public CCNode
{
public:
    static CCNodeRGBA* create();
};

NS_CC_END

#endif
