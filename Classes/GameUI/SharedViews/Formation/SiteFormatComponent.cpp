/*
 * Builds the formation editor's screen from its layout: the player's grid, the enemy grid, the
 * pageable hero list and the fight capacity display. init loads the layout and binds the widgets,
 * then creates the parts on them, and the player's grid gets this object as the editor that holds
 * its selection. Holding a list entry opens a skill tip, and the enemy grid can play an attack
 * action for the last updated site.
 */
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

SiteFormatComponent::SiteFormatComponent()
    : m_bOpenFormatTips(false), m_pFormationEnemyArea(nullptr), m_pFormatTipsBoard(nullptr),
      m_llPositionId(0), m_nRank(0),
      m_pGuideCell(nullptr)
{
}

SiteFormatComponent::~SiteFormatComponent()
{
    CC_SAFE_RELEASE(m_pFormationEnemyArea);
    // Another owner may keep the board alive after the release below, so its pointer back to this
    // object is cut first.
    if (m_pFormatTipsBoard) m_pFormatTipsBoard->setSiteFormat(nullptr);
    CC_SAFE_RELEASE(m_pFormatTipsBoard);
}

// The order matters: the parts are built on box and button members that are used after
// bindWidgetTable has succeeded. Either failure returns false before a part exists.
bool SiteFormatComponent::init()
{
    if (!initWidgetLayer((getLayoutFile() + ejExtension).c_str(), this,
                         initbuttoneventselector(SiteFormatComponent::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgetTable(pRoot))
        return false;
    m_pFightCapacity = FightCapacityNodeHelper::create(m_pLbPowerTotal);
    m_pFightCapacity->retain();
    initFormatSelfArea();
    initFormatEnemyArea();
    initFormatPetList();
    initFormatTipsBoardState();
    greyKingPagers();
    return true;
}

void SiteFormatComponent::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName :
         {"btn_fight", "btn_pre_page_mstking", "btn_next_page_mstking", "btn_pre_page", "btn_next_page"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(SiteFormatComponent::onUIButton));
}

void SiteFormatComponent::initSkillTipBoard()
{
    // Gives up the board of an earlier call, so a repeated call does not leak it.
    CC_SAFE_RELEASE(m_pSkillTipBoard);
    m_pSkillTipBoard = SkillShortTipBoard::create();
    m_pSkillTipBoard->retain();
}

void SiteFormatComponent::initFormatSelfArea()
{
    m_pFormationSelfArea = FormationSelfArea::create(m_pBoxFormationSelf);
    m_pFormationSelfArea->setSiteFormat(this);
    m_pFormationSelfArea->retain();
}

void SiteFormatComponent::initFormatEnemyArea()
{
    m_pFormationEnemyArea = FormationEnemyArea::create(m_pBoxFormationEnemy);
    m_pFormationEnemyArea->retain();
}

FormatPetListComp* SiteFormatComponent::newPetListComp()
{
    return new FormatPetListComp();
}

FormatHeadListHelperMgr* SiteFormatComponent::newHeadListCache()
{
    return new FormatHeadListHelperMgr();
}

void SiteFormatComponent::initFormatPetList()
{
    setUpPetList(newPetListComp(), newHeadListCache(), m_pBoxPetTouch, m_pBtnPrePage, m_pBtnNextPage);
}

// Ignored while the guide leads, and for a record that is not a TeamHeadsVo. The tip board is made
// at the first hold that needs it and reused afterwards.
void SiteFormatComponent::onHoldPageGrid(CCObject*, CCObject* pRecord)
{
    if (Singleton<GameGuider>::instance()->getGuideState()) return;
    TeamHeadsVo* pHead = dynamic_cast<TeamHeadsVo*>(pRecord);
    if (!pHead) return;
    CCLog("HOLD PET");
    if (!m_pSkillTipBoard) initSkillTipBoard();
    m_pSkillTipBoard->showForTeamHead(pHead);
}

// A last position of 0 means that no update is waiting. It is set back to 0 after playing, so one
// update plays the action once however often this is called.
void SiteFormatComponent::enemyAreaPlayAttackAction()
{
    if (m_nLastUpdatePos == 0 || !m_pFormationEnemyArea) return;
    m_pFormationEnemyArea->playAttackActionByPos(m_nLastUpdatePos);
    m_nLastUpdatePos = 0;
}

void SiteFormatComponent::enemyAreaStopAttackAction()
{
    if (m_pFormationEnemyArea) m_pFormationEnemyArea->stopAttackAction();
}
