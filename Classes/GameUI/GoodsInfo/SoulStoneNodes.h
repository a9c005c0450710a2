#ifndef GAMEUI_GOODSINFO_SOULSTONENODES_H
#define GAMEUI_GOODSINFO_SOULSTONENODES_H

#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos2d.h"

class Goods;

// One skill a soul stone brings: its icon over its title picture, and the description beside them.
class SoulStoneSkillComp : public cocos2d::CCNode
{
public:
    SoulStoneSkillComp();
    CREATE_FUNC(SoulStoneSkillComp);

    bool init() override;
    // An "icon_title_description" entry; one of another shape leaves the component empty.
    void setCompDetail(std::string& strEntry);

    cocos2d::CCSprite* getSkillIcon() const { return m_pSkillIcon; }
    cocos2d::CCSprite* getSkillTitle() const { return m_pSkillTitle; }
    cocos2d::CCNode* getSkillDesc() const { return m_pSkillDesc; }

private:
    cocos2d::CCSprite* m_pSkillIcon;
    cocos2d::CCSprite* m_pSkillTitle;
    cocos2d::CCNode* m_pSkillDesc;
    CCSymbolParser m_symbolParser;
};

// The skills of a soul stone, one component each, in the order of the stone's skill text.
class SoulStoneSkillList : public CCAlignNode
{
public:
    bool init() override;
    void setGoodsVo(Goods* pGoods);
};

// The foot of a soul stone's card: whether the player has the stone's hero, and how the stone is used.
// Each text wraps inside the card, and the foot grows to hold both.
class SoulStoneTailNode : public cocos2d::CCNode
{
public:
    SoulStoneTailNode();

    bool init() override;
    void setGoodsVo(Goods* pGoods);

    cocos2d::CCLabelTTF* getContentLabel() const { return m_pContentLabel; }
    cocos2d::CCLabelTTF* getUseTipLabel() const { return m_pUseTipLabel; }

private:
    // Stacks the texts from the foot's bottom and sets its height to hold them, the line on top.
    void layoutTexts();

    cocos2d::CCLabelTTF* m_pContentLabel;
    cocos2d::CCLabelTTF* m_pUseTipLabel;
    cocos2d::CCNode* m_pLine;
};

#endif
