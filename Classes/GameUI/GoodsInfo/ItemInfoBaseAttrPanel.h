/*
 * Declares a column whose four children are built once by create() and refilled for each goods.
 */
#ifndef GAMEUI_GOODSINFO_ITEMINFOBASEATTRPANEL_H
#define GAMEUI_GOODSINFO_ITEMINFOBASEATTRPANEL_H

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/RichText/CCSymbolParser.h"

class Goods;
class ItemVo;
class EquipVo;

// The description and the "to get" text of any goods, each under its title, as rich text.
class ItemInfoBaseAttrPanel : public CCAlignNode
{
public:
    // Leaves the four node pointers null; create() fills them, which has to happen before a setter
    // runs.
    ItemInfoBaseAttrPanel();
    static ItemInfoBaseAttrPanel* create();

    void setGoodsVo(Goods* pGoods);
    void setItemVo(ItemVo* pItemVo);
    void setEquipVo(EquipVo* pEquipVo);
    // Points pLabel at a new label that the panel holds as its child; a width of 0 leaves the text
    // unwrapped.
    void createLabelTTF(cocos2d::CCLabelTTF*& pLabel, cocos2d::ccColor3B color, cocos2d::CCSize dimensions);

    cocos2d::CCLabelTTF* getDescTitle() const { return m_pDescTitle; }
    cocos2d::CCLabelTTF* getGetTitle() const { return m_pGetTitle; }
    cocos2d::CCNode* getDescNode() const { return m_pDescNode; }
    cocos2d::CCNode* getGetNode() const { return m_pGetNode; }

private:
    void createDescInfo();
    void fillTexts(const char* pszDescTitleKey, const std::string& strDesc, const std::string& strToGet);
    void fillHolder(cocos2d::CCNode* pHolder, const std::string& strText);

    // Serves both holders, which are filled one after the other.
    CCSymbolParser m_symbolParser;
    cocos2d::CCNode* m_pDescNode;
    cocos2d::CCNode* m_pGetNode;
    cocos2d::CCLabelTTF* m_pDescTitle;
    cocos2d::CCLabelTTF* m_pGetTitle;
};

#endif
