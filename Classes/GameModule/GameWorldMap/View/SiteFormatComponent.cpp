/*
 * Builds the formation editor of a stage from an own area, an enemy area, a pet list and a power
 * node, and keeps the one selection they work from: state, target id and target type. Dragging a
 * head in the list sets that selection, after which the moving point is handed to the own area
 * until the drag ends. A pick made on the formation itself sets the same fields, and
 * resetFormatState clears them. Widgets have to be bound before the parts are made, because each
 * part is built on a bound box or label.
 */
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameWorldMap/View/FormatHeadListHelperMgr.h"
#include "GameModule/GameWorldMap/View/FormatPetListComp.h"
#include "GameModule/GameWorldMap/View/SkillShortTipBoard.h"
#include "GameModule/GameWorldMap/View/FormationEnemyArea.h"
#include "GameModule/GameWorldMap/View/FormationSelfArea.h"
#include "GameModule/GameEquip/View/FormatCanUpTipsBoard.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

SiteFormatComponent::SiteFormatComponent()
    : m_bOpenFormatTips(false), m_nLastUpdatePos(0),
      m_touchBeganPoint(CCPointZero), m_pFightCapacity(nullptr), m_pFormationSelfArea(nullptr), m_pFormationEnemyArea(nullptr), m_pFormatPetListComp(nullptr), m_pFormatTipsBoard(nullptr), m_pSkillTipBoard(nullptr), m_pHeadListCache(nullptr),
      m_llPositionId(0), m_nRank(0),
      m_pGuideCell(nullptr)
{
}

SiteFormatComponent::~SiteFormatComponent()
{
    CC_SAFE_RELEASE(m_pFormationEnemyArea);
    CC_SAFE_RELEASE(m_pFormationSelfArea);
    CC_SAFE_RELEASE(m_pFormatPetListComp);
    CC_SAFE_RELEASE(m_pSkillTipBoard);
    CC_SAFE_RELEASE(m_pHeadListCache);
    CC_SAFE_RELEASE(m_pFightCapacity);
    // The board is told to forget this component before the release, since another owner may keep
    // the board alive longer than the editor.
    if (m_pFormatTipsBoard) m_pFormatTipsBoard->setSiteFormat(nullptr);
    CC_SAFE_RELEASE(m_pFormatTipsBoard);
}

bool SiteFormatComponent::init()
{
    if (!initWidgetLayer((getLayoutFile() + ejExtension).c_str(), this,
                         initbuttoneventselector(SiteFormatComponent::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    // The parts below are built on widgets bound here. A failed bind stops before they are made
    // and leaves their pointers null, which the destructor accepts.
    if (!bindWidgetTable(pRoot))
        return false;
    m_pFightCapacity = FightCapacityNodeHelper::create(m_pLbPowerTotal);
    m_pFightCapacity->retain();
    initFormatSelfArea();
    initFormatEnemyArea();
    initFormatPetList();
    initFormatTipsBoardState();
    return true;
}

void SiteFormatComponent::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName :
         {"btn_fight", "btn_pre_page_mstking", "btn_next_page_mstking", "btn_pre_page", "btn_next_page"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(SiteFormatComponent::onUIButton));
}

void SiteFormatComponent::setTouchEnable(bool bEnable)
{
    // Two switches with nearly the same name: the widget layer's own, and the cocos layer's
    // setTouchEnabled, which governs the ccTouch methods. The page view of the pet list is
    // switched separately because it takes its touches itself.
    CCWidgetLayer::setTouchEnable(bEnable);
    setTouchEnabled(bEnable);
    if (m_pFormatPetListComp && m_pFormatPetListComp->getPageView())
        m_pFormatPetListComp->getPageView()->setTouchEnabled(bEnable);
}

void SiteFormatComponent::initSkillTipBoard()
{
    // Releasing the old board first lets this run again without leaking it.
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
    // The object comes from new and already carries the reference that the destructor gives back,
    // so no retain follows, unlike the areas made through create.
    m_pFormatPetListComp = newPetListComp();
    m_pFormatPetListComp->setBoxLayout(m_pBoxPetTouch);
    m_pFormatPetListComp->init();
    m_pFormatPetListComp->setSiteFormat(this);
    m_pFormatPetListComp->setBtnsCtrl(m_pBtnPrePage, m_pBtnNextPage);
    initFormatHeadListCache();
}

// Hands the cache to the pet list at the end, so the list must exist before this runs.
void SiteFormatComponent::initFormatHeadListCache()
{
    m_pHeadListCache = newHeadListCache();
    m_pHeadListCache->init();
    m_pHeadListCache->setHeadListHelperEnum(FormatHeadListHelperMgr::kFormatHeadListWorldMap);
    m_pFormatPetListComp->setFormatHeadListCache(m_pHeadListCache);
}

void SiteFormatComponent::updatePetList()
{
    if (!m_pFormatPetListComp) return;
    // Heads already cached are brought up to date before the list gets its ids; an empty cache is
    // left alone.
    if (m_pHeadListCache && !m_pHeadListCache->checkHeadListEmpty()) m_pHeadListCache->updatePetHeadList();
    std::vector<long long> petIds;
    Singleton<PetEnlistManager>::instance()->getPetListByTabIndex(0, petIds);
    m_pFormatPetListComp->setPetIdList(petIds);
}

void SiteFormatComponent::onSelectPageGrid(CCObject*, CCObject*) {}

void SiteFormatComponent::onHoldPageGrid(CCObject*, CCObject* pRecord)
{
    if (Singleton<GameGuider>::instance()->getGuideState()) return;
    // The cast gives null for a null record or one of another type, and the hold is then ignored.
    TeamHeadsVo* pHead = dynamic_cast<TeamHeadsVo*>(pRecord);
    if (!pHead) return;
    CCLog("HOLD PET");
    if (!m_pSkillTipBoard) initSkillTipBoard();
    m_pSkillTipBoard->showForTeamHead(pHead);
}

void SiteFormatComponent::onDragPageGridBegan(CCObject*, CCObject* pRecord, CCPoint& point)
{
    TeamHeadsVo* pHead = dynamic_cast<TeamHeadsVo*>(pRecord);
    if (!pHead) return;
    CCLog("Drag PET Began");
    enemyAreaStopAttackAction();
    m_nFormatState = kSiteStateSelected;
    m_llTargetId = pHead->getId();
    m_nTargetType = pHead->getIsRole() ? kUnitRole : kUnitPet;
    // Only a role head carries this number. A pet sets it to 0 so that nothing of an earlier
    // selection stays behind.
    m_nMstKingId = pHead->getIsRole() ? pHead->getCollectCount() : 0;
    // The list and the own area know this component through setSiteFormat, so the selection fields
    // are complete before either is told of the change.
    if (m_pFormatPetListComp) m_pFormatPetListComp->updateSelectState();
    if (!m_pFormationSelfArea) return;
    m_pFormationSelfArea->playTipsArrowAnimation();
    m_pFormationSelfArea->setHeadDetail(m_llTargetId, m_nTargetType);
    m_pFormationSelfArea->showHeadDragging(true, point);
}

void SiteFormatComponent::onDragPageGrid(CCObject*, CCObject*, CCPoint& point)
{
    CCLog("Drag PET");
    // touchMovedAt makes the same call for raw touches, so a drag from the list and one begun on
    // the formation are followed alike.
    if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnAreaMoved(point);
}

void SiteFormatComponent::onDragEndPageGrid(CCObject*, CCObject*, CCPoint& point)
{
    CCLog("Drag PET End");
    // The own area decides what the drop means; the selection is not cleared here.
    if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
}

void SiteFormatComponent::resetFormatState()
{
    // The list must be told which head to let go while the id and type still name it. After the
    // lines below it would be given 0 and 0.
    if (m_pFormatPetListComp) m_pFormatPetListComp->unSelectPet(m_llTargetId, m_nTargetType);
    m_nFormatState = kSiteStateNone;
    m_llTargetId = 0;
    m_nTargetType = 0;
    m_nMstKingId = 0;
    m_touchBeganPoint = CCPointZero;
    if (!m_pFormationSelfArea) return;
    m_pFormationSelfArea->stopTipsAnimation();
    m_pFormationSelfArea->setFormationId(Singleton<FormationManager>::instance()->getUserFormationId());
}

// Starts a selection from a unit on the formation instead of a head in the list, so no dragged
// head is shown here. Id 0 means no target and leaves the current selection as it is.
void SiteFormatComponent::handleSelectPetStateFromFormat(long long llTargetId, int nType)
{
    if (llTargetId == 0) return;
    enemyAreaStopAttackAction();
    m_nFormatState = kSiteStateSelected;
    m_llTargetId = llTargetId;
    m_nTargetType = nType;
    m_nMstKingId = 0;
    if (m_pFormationSelfArea) m_pFormationSelfArea->playTipsArrowAnimation();
    if (m_pFormatPetListComp) m_pFormatPetListComp->updateSelectState();
}

void SiteFormatComponent::unSelectPetList(long long llTargetId, int nType)
{
    if (m_pFormatPetListComp) m_pFormatPetListComp->unSelectPet(llTargetId, nType);
}

void SiteFormatComponent::enemyAreaPlayAttackAction()
{
    // Position 0 means that no attack is waiting. With position 5, the first call plays it and
    // stores 0, so the next call does nothing. Without an enemy area the position is kept.
    if (m_nLastUpdatePos == 0 || !m_pFormationEnemyArea) return;
    m_pFormationEnemyArea->playAttackActionByPos(m_nLastUpdatePos);
    m_nLastUpdatePos = 0;
}

void SiteFormatComponent::enemyAreaStopAttackAction()
{
    if (m_pFormationEnemyArea) m_pFormationEnemyArea->stopAttackAction();
}
