#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSKILLLAYER_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSKILLLAYER_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class FightSite;
class FormatPetDataVo;
class HeadCompFormat;
class HeadCompFormatEnemy;
class HeadIconData;
class HeroUnit;
class SkillDescBar;

// The unit info panel the battlefield shows while a finger rests on a living unit: the unit's head, its
// name with its quality step, its hit points as a number and a bar, and its skills. Own units are read
// from the player's data, enemies from the enemy formation the battle was started with.
class FightSkillLayer : public CCWidgetLayer
{
public:
    static const char* const kLayoutFile;

    FightSkillLayer();
    ~FightSkillLayer() override;
    // A panel without its layout stays an empty node: the battlefield still shows and hides it.
    static FightSkillLayer* create() { return createKept(new FightSkillLayer()); }
    // False when the layout lacks one of the panel's widgets.
    bool init() override;

    void setHPProgress(FightSite* pSite);
    // Monsters get no panel: it hides for them. An enemy the formation data lacks leaves the contents
    // as they were, with both heads hidden.
    void setInfoNode(HeroUnit* pUnit, int nSiteType);
    void setHeadIcon(long long llTargetId, int nUnitType);
    void setEnemyHeadIcon(FormatPetDataVo* pData);

    long long getBaseId() const { return m_llBaseId; }
    int getUnitType() const { return m_nUnitType; }
    cocos2d::ui::Widget* getHeadIcon() const { return m_pHeadIcon; }
    cocos2d::ui::Label* getName() const { return m_pName; }
    SkillDescBar* getSkillBar() const { return m_pSkillBar; }
    HeadCompFormat* getOwnHead() const { return m_pOwnHead; }
    HeadCompFormatEnemy* getEnemyHead() const { return m_pEnemyHead; }
    HeadIconData* getHeadData() const { return m_pHeadData; }

    // Which site and unit the battlefield last handed over, and on which side.
    FightSite* getShownSite() const { return m_pShownSite; }
    long long getShownUnitId() const { return m_llUnitId; }
    int getShownSiteType() const { return m_nSiteType; }

private:
    bool bindWidgets();
    // The name, with "+" and the quality step when there is one, in the head data's quality colour.
    void showName(const std::string& strName);
    void showSkills();

    long long m_llBaseId;
    int m_nUnitType;
    cocos2d::ui::ImageView* m_pBg;
    cocos2d::ui::Widget* m_pHeadIcon;
    cocos2d::ui::ImageView* m_pRedProgress;
    cocos2d::ui::LabelAtlas* m_pRedAtlalb;
    cocos2d::ui::Label* m_pName;
    SkillDescBar* m_pSkillBar;
    cocos2d::CCNode* m_pHeadNode;
    HeadCompFormat* m_pOwnHead;
    HeadCompFormatEnemy* m_pEnemyHead;
    HeadIconData* m_pHeadData;
    // Not retained: the panel only says which site it last read.
    FightSite* m_pShownSite;
    long long m_llUnitId;
    int m_nSiteType;
};

#endif
