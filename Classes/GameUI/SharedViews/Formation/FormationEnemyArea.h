#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONENEMYAREA_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONENEMYAREA_H

#include <string>

#include "GameUI/SharedViews/FormationGridParts.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class HeadCompFormatEnemy;

// One cell of a monster grid: the monster on it, its head, the boss mark and the attack mark.
class FormationEnemyComp : public FormationCell
{
public:
    FormationEnemyComp();
    // Null when the background is.
    static FormationEnemyComp* create(cocos2d::ui::ImageView* pBackground, int nSite);

    virtual bool init();
    virtual int getMonsterId() const { return m_nMonsterId; }
    virtual void setMonsterId(int nMonsterId) { m_nMonsterId = nMonsterId; }

    void updateCompDetail();
    void playAttackAction();
    bool isOccupied() const { return m_nMonsterId > 0; }
    void stopAttackAction();

    HeadCompFormatEnemy* getHeadComp() const { return m_pHeadComp; }
    cocos2d::CCSprite* getBossMark() const { return m_pBossMark; }
    cocos2d::CCSprite* getAttackMark() const { return m_pAttackMark; }

private:
    int m_nMonsterId;
    HeadCompFormatEnemy* m_pHeadComp;
    cocos2d::ui::Widget* m_pHeadBox;
    cocos2d::CCSprite* m_pBossMark;
    cocos2d::CCSprite* m_pAttackMark;
};

// The monster grid of a stage, a raid or a dungeon level, filled from a monster formation text
// ("site_monster" entries joined by "|"); a tap on a monster opens its skill tip.
class FormationEnemyArea : public cocos2d::CCObject
{
public:
    FormationEnemyArea();
    ~FormationEnemyArea() override;
    static FormationEnemyArea* create(cocos2d::ui::Widget* pGrid);

    void setFormationEnemyDetail(const std::string& strFormation);
    void updateTargetComp(const std::string& strSite, const std::string& strMonsterId);
    bool isHitOnArea(const cocos2d::CCPoint& worldPoint);
    // Marks the monsters the unit on that own site would reach first.
    void playAttackActionByPos(int nSite);
    void stopAttackAction();

    cocos2d::CCArray* getCells() const { return m_pCells; }
    FormationEnemyComp* getCellBySite(int nSite) const { return FormationGridParts::cellBySite<FormationEnemyComp>(m_pCells, nSite); }

private:
    cocos2d::CCArray* m_pCells;
    cocos2d::ui::Widget* m_pTargetWidget;
};

#endif
