#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameWorldMap/View/FormationEnemyArea.h"
#include "GameModule/GameWorldMap/View/FormationSelfArea.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

SiteFormatComponent::SiteFormatComponent()
    : m_nFormatState(kSiteStateNone), m_llTargetId(0), m_nTargetType(0), m_nMstKingId(0), m_nLastUpdatePos(0),
      m_touchBeganPoint(CCPointZero), m_pBoxFormationSelf(nullptr), m_pBoxFormationEnemy(nullptr),
      m_pFormationSelfArea(nullptr), m_pFormationEnemyArea(nullptr)
{
}

SiteFormatComponent::~SiteFormatComponent()
{
    CC_SAFE_RELEASE(m_pFormationEnemyArea);
    CC_SAFE_RELEASE(m_pFormationSelfArea);
}

bool SiteFormatComponent::init()
{
    if (!initWidgetLayer(("Map/FormationInfoPanelAlter" + ejExtension).c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    m_pBoxFormationSelf = BoardWidgets::find<Widget>(pRoot, "box_formation_self", "m_pBoxFormationSelf");
    m_pBoxFormationEnemy = BoardWidgets::find<Widget>(pRoot, "box_formation_enemy", "m_pBoxFormationEnemy");
    initFormatSelfArea();
    initFormatEnemyArea();
    return true;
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

void SiteFormatComponent::resetFormatState()
{
    m_nFormatState = kSiteStateNone;
    m_llTargetId = 0;
    m_nTargetType = 0;
    m_nMstKingId = 0;
    m_touchBeganPoint = CCPointZero;
    if (!m_pFormationSelfArea) return;
    m_pFormationSelfArea->stopTipsAnimation();
    m_pFormationSelfArea->setFormationId(Singleton<FormationManager>::instance()->getUserFormationId());
}

void SiteFormatComponent::handleSelectPetStateFromFormat(long long llTargetId, int nType)
{
    if (llTargetId == 0) return;
    enemyAreaStopAttackAction();
    m_nFormatState = kSiteStateSelected;
    m_llTargetId = llTargetId;
    m_nTargetType = nType;
    m_nMstKingId = 0;
    if (m_pFormationSelfArea) m_pFormationSelfArea->playTipsArrowAnimation();
}

void SiteFormatComponent::unSelectPetList(long long, int) {}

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
