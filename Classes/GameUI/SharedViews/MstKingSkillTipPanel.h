#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGSKILLTIPPANEL_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGSKILLTIPPANEL_H

#include <string>

#include "CoreUI/UIBoard.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos2d.h"

class CCAlignNode;
class SkillBaseVo;

// The self-sizing content of the skill tip: a title row (name, and the activation condition in
// brackets), the description wrapped to the label width in a framed box, all on a background that grows
// with the text.
class AutoAdjustSizeNode : public cocos2d::CCNode
{
public:
    AutoAdjustSizeNode();
    ~AutoAdjustSizeNode() override;
    CREATE_FUNC(AutoAdjustSizeNode);
    bool init() override;

    virtual void setLabelWidth(float fWidth) { m_fLabelWidth = fWidth; }

    void setSkillConActive(const std::string& strConActive);
    void setLabelDetail(const std::string& strDetail);

    CCAlignNode* getTitleRow() const { return m_pTitleRow; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    cocos2d::CCLabelTTF* getConActiveLabel() const { return m_pConActiveLabel; }
    cocos2d::CCNode* getContentNode() const { return m_pContentNode; }
    cocos2d::CCNode* getWordBg() const { return m_pWordBg; }
    cocos2d::CCNode* getNodeBg() const { return m_pNodeBg; }

private:
    void createWordBg();
    void createNodeBg();

    float m_fLabelWidth = 0;
    CCSymbolParser m_parser;
    CCAlignNode* m_pTitleRow = nullptr;
    cocos2d::CCLabelTTF* m_pConActiveLabel = nullptr;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCNode* m_pContentNode = nullptr;
    cocos2d::CCNode* m_pWordBg = nullptr;
    cocos2d::CCNode* m_pNodeBg = nullptr;
};

// The tip a king's skill opens beside it.
class MstKingSkillTipPanel : public UIBoard
{
public:
    static const int kLabelWidth = 330;
    // The time the tip takes to fade in or out.
    static constexpr float kFadeSeconds = 0.2f;

    CREATE_FUNC(MstKingSkillTipPanel);
    bool init() override;
    void setSkillBaseVo(SkillBaseVo* pSkillVo);
    // Fades the node and every node below it in or out, together.
    static void fadeTree(cocos2d::CCNode* pNode, bool bIn);

    AutoAdjustSizeNode* getAutoSizeNode() const { return m_pAutoSizeNode; }

private:
    AutoAdjustSizeNode* m_pAutoSizeNode = nullptr;
};

#endif
