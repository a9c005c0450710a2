#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATPLAYERENEMYAREA_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATPLAYERENEMYAREA_H

#include <string>

#include "GameUI/SharedViews/FormationGridParts.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class FormationElementVo;
class HeadCompFormatEnemy;

// One cell of another player's grid: the unit on it with its quality and base id, its head and the
// attack mark.
class FormatPlayerEnemyComp : public FormationUnitCell
{
public:
    FormatPlayerEnemyComp();
    // Null when the background is.
    static FormatPlayerEnemyComp* create(cocos2d::ui::ImageView* pBackground, int nSite);

    virtual bool init();
    virtual int getQualityId() const { return m_nQualityId; }
    virtual void setQualityId(int nQualityId) { m_nQualityId = nQualityId; }
    // The unit of another player's formation last received; the model is not drawn.
    virtual void setPlayerEnemyDetail(long long llTargetId, int nType, const std::string& strModel, int nBaseId);
    virtual int getEnemyHeroId() const { return m_nEnemyHeroId; }
    // An empty cell for id 0, else only the id and type.
    virtual void setPositionDetail(long long llTargetId, int nType);

    void playAttackAction();
    bool isOccupied() const { return m_llTargetId > 0; }
    void stopAttackAction();

    HeadCompFormatEnemy* getHeadComp() const { return m_pHeadComp; }
    cocos2d::CCSprite* getAttackMark() const { return m_pAttackMark; }

protected:
    void loadBackgroundByType(int nType);

    int m_nQualityId;
    int m_nEnemyHeroId;
    HeadCompFormatEnemy* m_pHeadComp;
    cocos2d::ui::Widget* m_pHeadBox;
    cocos2d::CCSprite* m_pAttackMark;
};

// Another player's formation (arena, friend fight, equipment tower) as an enemy grid; a tap on a unit
// opens its skill tip.
class FormatPlayerEnemyArea : public cocos2d::CCObject
{
public:
    FormatPlayerEnemyArea();
    ~FormatPlayerEnemyArea() override;
    static FormatPlayerEnemyArea* create(cocos2d::ui::Widget* pGrid);

    virtual void initPositionArea();

    // Draws the formation and hands its units' head records to the battle.
    void setFormationEnemyDetail(FormationElementVo* pFormation);
    void updateTargetComp(const std::string& strSite, long long llTargetId, int nType, const std::string& strModel,
                          int nBaseId);
    bool isHitOnArea(const cocos2d::CCPoint& worldPoint);
    void playAttackActionByPos(int nSite);
    void stopAttackAction();

    void setTargetUIWidget(cocos2d::ui::Widget* pGrid) { m_pTargetWidget = pGrid; }
    cocos2d::CCArray* getCells() const { return m_pCells; }
    FormatPlayerEnemyComp* getCellBySite(int nSite) const { return FormationGridParts::cellBySite<FormatPlayerEnemyComp>(m_pCells, nSite); }

protected:
    // The cell of a site on its background; null without one.
    virtual FormatPlayerEnemyComp* createEnemyCell(cocos2d::ui::ImageView* pBackground, int nSite);

    cocos2d::CCArray* m_pCells;
    cocos2d::ui::Widget* m_pTargetWidget;
};

#endif
