#ifndef GAMEUI_COMPONENT_GOODSICON_H
#define GAMEUI_COMPONENT_GOODSICON_H

#include <string>

#include "cocos2d.h"

class Goods;
class GoodsVo;
class StarSmallListForHead;

// The square picture of one item or equipment piece: the quality frame (whose size is the icon's), the
// picture, soul-stone marks with the hero's small stars, strengthen and refine levels, the level, the
// stack count, an invisible expiry or no-sale mark and the selection overlay. It handles no touches:
// the screen holding it decides what a tap does.
class GoodsIcon : public cocos2d::CCNode
{
public:
    GoodsIcon();

    static GoodsIcon* create(Goods* pGoods);
    // Keeps the engine's anchor (0, 0).
    static GoodsIcon* create(GoodsVo* pGoodsVo);
    // The goods on that grid of the package the backpack shows.
    static GoodsIcon* create(int nGridIndex);

    virtual bool init(int nGridIndex);
    virtual bool init(Goods* pGoods);
    virtual bool init(GoodsVo* pGoodsVo);
    // Adds a level label showing the text, with the LV picture before it.
    virtual void setLv(const char* pszLevel);

    void setQuality(const char* pszFrameName);
    void setIconWithFileName(const char* pszFileName);
    void setIconWithFrameName(const char* pszFrameName);
    void setStarCompCount(int nCount);
    // "noExpireTime" leaves the icon without a status mark.
    void setStatus(const char* pszFrameName);
    void setStarLevel(int nLevel, bool bAtMax);
    void setRankLevel(int nLevel);
    void setCorlorRightLabelContent(const char* pszText, cocos2d::ccColor3B color);
    void setSelectSprite(bool bSelected);
    int getGoodsIndex() const { return m_nGoodsIndex; }
    void playScaleAction(float fDuration);

    cocos2d::CCLabelAtlas* getCountLabel() const { return m_pCountLabel; }
    cocos2d::CCSprite* getImage() const { return m_pImage; }
    cocos2d::CCSprite* getQualityFrame() const { return m_pQualityFrame; }
    cocos2d::CCSprite* getStatusMark() const { return m_pStatusMark; }
    cocos2d::CCSprite* getSelectOverlay() const { return m_pSelectOverlay; }
    cocos2d::CCSprite* getStoneMark() const { return m_pStoneMark; }
    StarSmallListForHead* getStarRow() const { return m_pStarRow; }
    cocos2d::CCLabelAtlas* getLevelLabel() const { return m_pLevelLabel; }
    cocos2d::CCNode* getRefineNode() const { return m_pRefineNode; }
    cocos2d::CCNode* getStrengthenNode() const { return m_pStrengthenNode; }

protected:
    // Stone mark and small stars of an item's soul stone; an equipment piece keeps neither.
    void showStoneMark(GoodsVo* pGoodsVo);
    // The level label at the count's place, with the LV picture before it.
    void addLevelLabel(const char* pszLevel, const std::string& strCharMap, unsigned int nWidth, unsigned int nHeight,
                       const cocos2d::CCPoint& anchor, const cocos2d::CCPoint& fraction, float fLvDrop);

    int m_nGoodsIndex;
    cocos2d::CCLabelAtlas* m_pCountLabel;
    cocos2d::CCSprite* m_pImage;
    cocos2d::CCSprite* m_pQualityFrame;
    cocos2d::CCSprite* m_pStatusMark;
    cocos2d::CCSprite* m_pNewGoodsMark;
    cocos2d::CCSprite* m_pSelectOverlay;
    cocos2d::CCSprite* m_pStoneMark;
    StarSmallListForHead* m_pStarRow;
    cocos2d::CCLabelAtlas* m_pLevelLabel;
    cocos2d::CCNode* m_pRefineNode;
    cocos2d::CCNode* m_pStrengthenNode;
};

#endif
