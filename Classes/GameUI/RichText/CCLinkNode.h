#ifndef GAMEUI_RICHTEXT_CCLINKNODE_H
#define GAMEUI_RICHTEXT_CCLINKNODE_H

#include <string>

#include "cocos2d.h"

class CCLinker;

// A touchable link around one laid-out node (a goods or player name): red while pressed, and a tap
// that ends on it asks its linker whom to tell. Registered with its linker, which keeps it alive.
class CCLinkNode : public cocos2d::CCNode
{
public:
    CCLinkNode();
    virtual ~CCLinkNode();

    static CCLinkNode* create(CCLinker* pLinker, cocos2d::CCNode* pContent);

    // Takes the content's size and shows the content above the highlight.
    void bindToNode(cocos2d::CCNode* pContent);
    // Leaves the current linker, then joins the new one (none for NULL).
    void setLinker(CCLinker* pLinker);
    CCLinker* getLinker() const { return m_pLinker; }
    // Called by a dying linker only.
    void forgetLinker(CCLinker* pLinker);

    void updateColorLayer(const cocos2d::ccColor4B& color);
    void highLight();
    void normalLight();
    cocos2d::CCLayerColor* getColorLayer() const { return m_pColorLayer; }

    // True when the world point lies in the rectangle of any child.
    bool isHit(const cocos2d::CCPoint& worldPoint);

    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

protected:
    bool initWithLinker(CCLinker* pLinker, cocos2d::CCNode* pContent);

    cocos2d::CCLayerColor* m_pColorLayer;
    CCLinker* m_pLinker;
};

// A link to a goods; the node's tag holds the goods kind (0 item, 1 equipment, -1 other).
class CCLinkNodeGoods : public CCLinkNode
{
public:
    CCLinkNodeGoods();
    static CCLinkNodeGoods* create(CCLinker* pLinker, cocos2d::CCNode* pContent, long long llGoodsId);
    long long getGoodsId() const { return m_llGoodsId; }

private:
    long long m_llGoodsId;
};

// A link to a player by name.
class CCLinkNodePlayerName : public CCLinkNode
{
public:
    CCLinkNodePlayerName();
    static CCLinkNodePlayerName* create(CCLinker* pLinker, cocos2d::CCNode* pContent, const std::string& strName,
                                        long long llPlayerId);
    long long getPlayerId() const { return m_llPlayerId; }
    const std::string& getPlayerName() const { return m_strPlayerName; }

private:
    long long m_llPlayerId;
    std::string m_strPlayerName;
};

#endif
