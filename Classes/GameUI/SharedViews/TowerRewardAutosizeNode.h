#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERREWARDAUTOSIZENODE_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERREWARDAUTOSIZENODE_H

#include <string>

#include "cocos2d.h"
#include "cocos-fwd.h"

class CCAlignNode;

// A framed node around a content node: a title at the top, the content on a word background between two
// lines, and a frame sized to both. Derived nodes draw their own backgrounds.
class TowerRewardAutosizeNode : public cocos2d::CCNode
{
public:
    TowerRewardAutosizeNode();
    ~TowerRewardAutosizeNode() override;

    CREATE_FUNC(TowerRewardAutosizeNode);
    bool init() override;

    void setTitleStr(const std::string& strTitle);
    // Replaces the content and rebuilds both backgrounds around it.
    void setContentDetail(cocos2d::CCNode* pContent);

    // The word background around the content node, by the content's size.
    virtual void createWordBg();
    // The frame holding the word background and the title; the node takes the frame's size.
    virtual void createNodeBg();

    cocos2d::CCNode* getContentNode() const { return m_pContentNode; }
    cocos2d::extension::CCScale9Sprite* getWordBg() const { return m_pWordBg; }
    cocos2d::extension::CCScale9Sprite* getNodeBg() const { return m_pNodeBg; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }

protected:
    // The two lines at the top and bottom edges of the word background.
    void addSplitLines();
    // The word background is kept; the node background is a child only.
    void setWordBg(cocos2d::extension::CCScale9Sprite* pWordBg);
    void setNodeBg(cocos2d::extension::CCScale9Sprite* pNodeBg) { m_pNodeBg = pNodeBg; }

    CCAlignNode* m_pTitleHolder = nullptr;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCNode* m_pContentNode = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pWordBg = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pNodeBg = nullptr;
};

#endif
