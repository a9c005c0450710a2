/*
 * Builds the cells that show a unit's head in a framed slot. One container stacks the frame, the
 * content node and the highlight, and only the content is rebuilt when the target changes. create
 * stores the target before it calls initBaseCell, because the override there draws the head as
 * soon as the base class has made the nodes.
 */
#include "GameUI/SharedViews/FormationComponent.h"

#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/UnitRecords.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const float PetListBaseCell::kWidth = 86;
const float PetListBaseCell::kHeight = 100;

namespace {
const CCSize kContainerSize(82, 90);
const CCPoint kContainerPosition(6, 0);
const char* const kFrame = "position_bg.png";
const char* const kHighlight = "bg_light_yellow.png";

// A frame picture of the sheets, or an empty node of its size when the sheets lack it.
CCNode* framePicture(const char* pszFrame, const CCSize& size)
{
    CCNode* pPicture = ComponentFactory::createImageOrEmpty(pszFrame, size.width, size.height);
    pPicture->setAnchorPoint(CCPoint(0.5f, 0.5f));
    return pPicture;
}
}  // namespace

void PetListBaseCell::initBaseCell(int nIndex)
{
    Cell::init();
    setContentSize(CCSize(kWidth, kHeight));
    setCellIndex(nIndex);
    m_pContainer = CCNode::create();
    m_pContainer->setContentSize(kContainerSize);
    m_pContainer->setPosition(kContainerPosition);
    addChild(m_pContainer);
    const CCPoint centre(kContainerSize.width / 2, kContainerSize.height / 2);
    m_pBgFrame = framePicture(kFrame, kContainerSize);
    m_pBgFrame->setPosition(centre);
    m_pContainer->addChild(m_pBgFrame);
    m_pContentNode = CCNode::create();
    m_pContentNode->setContentSize(m_pBgFrame->getContentSize());
    m_pContentNode->setPosition(centre);
    m_pContainer->addChild(m_pContentNode);
    // Added after the content node, so at equal z order the highlight is drawn over the head.
    m_pHighlight = framePicture(kHighlight, kContainerSize);
    m_pHighlight->setPosition(centre);
    m_pContainer->addChild(m_pHighlight);
    unselected();
}

void PetListBaseCell::showBgFrame(bool bShow)
{
    if (m_pBgFrame) m_pBgFrame->setVisible(bShow);
}

void PetListBaseCell::unselected()
{
    if (m_pHighlight) m_pHighlight->setVisible(false);
}

FriendPetIntListCell* FriendPetIntListCell::create(long long llTargetId, UnitType eType)
{
    FriendPetIntListCell* pCell = new FriendPetIntListCell();
    pCell->m_llTargetId = llTargetId;
    pCell->m_eTargetType = eType;
    // The call is virtual and draws at once, so the target must already be set. The index keeps
    // only the low 32 bits of the id: 0x100000005 gives 5, so different ids can share an index.
    pCell->initBaseCell(static_cast<int>(llTargetId & 0xffffffffLL));
    pCell->autorelease();
    return pCell;
}

void FriendPetIntListCell::initBaseCell(int nIndex)
{
    PetListBaseCell::initBaseCell(nIndex);
    updateCellDetail();
}

void FriendPetIntListCell::updateCellDetail()
{
    // Without a content node, before initBaseCell has run, there is nothing to draw into.
    if (!m_pContentNode) return;
    m_pContentNode->removeAllChildren();
    if (m_llTargetId == 0) {
        setVisible(false);
        return;
    }
    // Undoes the hiding of an earlier id 0, so the same cell can be given a target again.
    setVisible(true);
    HeadIconData* pData = HeadIconData::create();
    unitRecords().fillOtherPlayerHead(pData, m_llTargetId, m_eTargetType);
    HeadCompForTeamPet* pHead = HeadCompForTeamPet::create();
    pHead->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The content node sits at the container's centre, (41, 45), and a plain node's anchor is its
    // lower left corner, so its origin is the middle of the slot.
    pHead->setPosition(CCPointZero);
    pHead->setHeadDetail(pData);
    pHead->showProgress(false);
    m_pContentNode->addChild(pHead);
}
