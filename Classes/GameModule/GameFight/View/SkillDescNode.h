#ifndef GAMEMODULE_GAMEFIGHT_VIEW_SKILLDESCNODE_H
#define GAMEMODULE_GAMEFIGHT_VIEW_SKILLDESCNODE_H

#include <string>

#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos2d.h"

// One skill of the unit info panel: the skill's icon and its description, a row of 420 x 60.
class SkillDescNode : public cocos2d::CCNode
{
public:
    static constexpr float kWidth = 420;
    static constexpr float kHeight = 60;

    SkillDescNode();
    CREATE_FUNC(SkillDescNode);
    bool init() override;

    // Fills the row from an entry "icon_title_description". False, with the row left empty, for an
    // entry of any other number of parts.
    bool setCompDetail(const std::string& strEntry);

    cocos2d::CCSprite* getSkillIcon() const { return m_pSkillIcon; }
    cocos2d::CCNode* getDescNode() const { return m_pDescNode; }

private:
    cocos2d::CCSprite* m_pSkillIcon;
    cocos2d::CCNode* m_pDescNode;
    CCSymbolParser m_parser;
};

#endif
