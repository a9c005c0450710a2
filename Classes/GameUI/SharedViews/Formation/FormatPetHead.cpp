/*
 * Draws one head of the hero list as three layers on one centre: the cell frame, the head
 * component and, above both, the selection light. The unit comes in by one of two paths.
 * updatePetDetail takes id and type out of the team record held, while updatePetDetailFormatChange
 * starts from the id and type already stored and refills the record from the formation source.
 * Both paths redraw through drawHead, which reads the stored id and type, so these have to be
 * right before it runs.
 */
#include "GameUI/SharedViews/Formation/FormatPetHead.h"

#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// The node keeps this size; init scales only the children inside it.
const float kHeadSize = 90;
const float kLightSize = 80;
// Heads of the list are drawn 70 points wide.
const float kShownWidth = 70;
}  // namespace

FormatPetHead::FormatPetHead()
    : m_llTargetId(0), m_nTargetType(1), m_pPetData(nullptr), m_pHeadComp(nullptr), m_pLight(nullptr),
      m_pBackground(nullptr)
{
}

FormatPetHead::~FormatPetHead()
{
    CC_SAFE_RELEASE(m_pPetData);
}

bool FormatPetHead::init()
{
    CCNode::init();
    setContentSize(CCSize(kHeadSize, kHeadSize));
    const CCPoint centre(kHeadSize / 2, kHeadSize / 2);
    m_pBackground = ImageView::create();
    m_pBackground->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pBackground->setPosition(centre);
    addChild(m_pBackground);
    initHeadComp();
    m_pLight = ComponentFactory::createImage("bg_light_yellow.png", kLightSize, kLightSize);
    if (m_pLight) {
        m_pLight->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pLight->setPosition(centre);
        m_pLight->setVisible(false);
        // Order 1 keeps the light above the frame and the head, which are added at order 0.
        addChild(m_pLight, 1);
    }
    // One scale serves all three layers so that they stay aligned. A head component 100 wide gives
    // 70 / 100 = 0.7, and the light of 80 then shows at 56. A width of 0 leaves everything
    // unscaled and avoids the division.
    const float fWidth = m_pHeadComp ? m_pHeadComp->getContentSize().width : 0;
    if (fWidth > 0) {
        const float fScale = kShownWidth / fWidth;
        m_pBackground->setScale(fScale);
        m_pHeadComp->setScale(fScale);
        if (m_pLight) m_pLight->setScale(fScale);
    }
    return true;
}

void FormatPetHead::initHeadComp()
{
    m_pHeadComp = HeadCompForTeamPet::create();
    m_pHeadComp->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pHeadComp->setPosition(ccp(kHeadSize / 2, kHeadSize / 2));
    addChild(m_pHeadComp);
}

void FormatPetHead::setPetData(TeamHeadsVo* pData)
{
    retainInto(m_pPetData, pData);
}

void FormatPetHead::fillHeadData(HeadIconData* pData)
{
    formationSource().fillUnitHead(pData, m_llTargetId, static_cast<UnitType>(m_nTargetType));
}

void FormatPetHead::drawHead()
{
    HeadIconData* pData = HeadIconData::create();
    fillHeadData(pData);
    m_pHeadComp->setHeadDetail(pData);
    FormationGridParts::loadCellFrame(
        m_pBackground, m_nTargetType == kUnitRole ? FormationGridParts::kKingCellFrame : FormationGridParts::kCellFrame);
}

void FormatPetHead::updatePetDetail()
{
    if (!m_pPetData) return;
    // The target is stored before drawing because fillHeadData and the choice of frame read it.
    m_llTargetId = m_pPetData->getId();
    m_nTargetType = m_pPetData->getIsRole() ? kUnitRole : kUnitPet;
    drawHead();
}

void FormatPetHead::updatePetDetailFormatChange()
{
    drawHead();
    // A record already held is refilled in place, so the list that handed it over sees the new
    // data too. The king's record is filled by the hero's current king id, not by the stored
    // target id; a type that is neither hero nor role leaves the record as it was.
    if (!m_pPetData) setPetData(TeamHeadsVo::create());
    if (m_nTargetType == kUnitPet)
        formationSource().fillPetTeamHead(m_llTargetId, m_pPetData);
    else if (m_nTargetType == kUnitRole)
        formationSource().fillKingTeamHead(
            Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId), m_pPetData);
}

bool FormatPetHead::isHitOnHead(const CCPoint& worldPoint)
{
    return m_llTargetId != 0 && Utils::isHitCCNodeTarget(this, worldPoint);
}

void FormatPetHead::setSelect(bool bSelect)
{
    if (m_pLight) m_pLight->setVisible(bSelect);
}

// The light's visibility is the whole selection state, so a head whose light image could not be
// made reports false.
bool FormatPetHead::isSelected() const
{
    return m_pLight && m_pLight->isVisible();
}
