/*
 * Shows one race as a titled band over a grid of hero heads and turns taps on those heads into a
 * selection. setRaceType collects the race's heroes, sizes the section and then places the heads.
 * A tap is a pair of calls, isOnhitBegan remembering the head and isOnhitEnd confirming it. The
 * heads of the sections are registered in a map in AchievementManager, next to the selected id, so
 * that choosing a hero in one section can deselect a head in another.
 */
#include "GameModule/GameAchievement/View/RaceTypeListComp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "UIImageView.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameAchievement/AchievementShared.h"

const char* const RacePetHead::kLayoutFile = "AchievementBoard/RacePetComp.ExportJson";
const float RaceTypeListComp::kWidth = 494;

namespace {
const float kBandHeight = 45;
const float kBandTop = 25;
const float kRowHeight = 110;
const float kColumnStep = 98;
const float kHeadsTop = 50;
const int kTitleFontSize = 28;

}  // namespace

bool sortRacePet(const PetGainVo* pLeft, const PetGainVo* pRight)
{
    return pLeft->getPetOrder() < pRight->getPetOrder();
}

bool ownsPet(const std::vector<PetElementVo*>& owned, int nPetId)
{
    // Compares base ids, not server ids; an empty list owns nothing.
    return std::any_of(owned.begin(), owned.end(), [nPetId](PetElementVo* pPet) { return AchievementShared::baseIdOf(pPet) == nPetId; });
}

bool RacePetHead::init()
{
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgets(pRoot, {{"pet_hit_area", m_pPetHitArea},
                             {"pet_head_box", m_pPetHeadIcon},
                             {"icon_new", m_pImgNew},
                             {"img_selected", m_pImgSelected},
                             {"head_black", m_pImgCoverBlack}}))
        return false;
    // The node takes the size of its touch area; setPetDetail places the stars from it and anchors
    // work against it.
    setContentSize(m_pPetHitArea->getSize());
    return true;
}

void RacePetHead::setPetDetail(int nPetId)
{
    m_nPetId = nPetId;
    // Icon and stars are made once; later calls only change the texture and the star count.
    if (!m_pIcon) {
        m_pIcon = ImageView::create();
        m_pPetHeadIcon->addChild(m_pIcon, 0, 1);
        m_pStars = StarSmallListForHead::create();
        m_pStars->setAnchorPoint(ccp(0, 1));
        const CCSize& size = getContentSize();
        // Near the top left corner: on a head of 100 by 100 the stars' top left would be at (12,
        // 88).
        m_pStars->setPosition(ccp(size.width * 0.12f, size.height * 0.88f));
        m_pPetHeadIcon->addNode(m_pStars);
    }
    m_pIcon->setAnchorPoint(CCPointZero);
    m_pIcon->loadTexture((uiPath + "head/" + std::to_string(nPetId) + pngExtension).c_str());
    PetBaseAttrVo* pBase = PetBaseAttrTable::indexRecord(nPetId);
    // An id without a base record shows no stars.
    m_pStars->setStarCount(pBase ? pBase->getStarCount() : 0);
    if (m_bShowEnable) setNewState();
}

void RacePetHead::setCoverBlack(bool bCover)
{
    m_pImgCoverBlack->setVisible(bCover);
}

void RacePetHead::setSelected(bool bSelected)
{
    m_pImgSelected->setVisible(bSelected);
}

// Decides whether the head shows its new marker. Claims are looked up first in the achievement
// records, by server id, and then in the no-record map, by base id. The marker starts hidden and
// is shown as soon as one check finds something to claim.
void RacePetHead::setNewState()
{
    AchievementManager* pModule = Singleton<AchievementManager>::instance();
    PetElementVo* pOwned = nullptr;
    // The search does not stop at a match, so of several owned heroes with the same base id the
    // last one counts.
    for (PetElementVo* pPet : pModule->getPetRecruited())
        if (AchievementShared::baseIdOf(pPet) == m_nPetId) pOwned = pPet;
    // A hero the player does not own keeps the marker as the layout has it.
    if (!pOwned) return;
    m_llServerId = pOwned->pPetServerData->m_llServerId;
    m_pImgNew->setVisible(false);
    const int nQuality = pOwned->pPetServerData->m_nQualityIdentity;
    std::map<int, HaveNoRecordPet>& noRecord = pModule->getNoRecordPetListMap();
    const std::vector<PetProtocol::PetAchievementVO>& records = pModule->getPetAchievements();
    // With no records at all, being in the map is what decides; the entry's contents are not
    // looked at.
    if (records.empty()) {
        m_pImgNew->setVisible(noRecord.find(m_nPetId) == noRecord.end());
        return;
    }
    bool bRecorded = false;
    for (const PetProtocol::PetAchievementVO& record : records) {
        if (record.petId != m_llServerId) continue;
        bRecorded = true;
        // An unclaimed gain reward settles the matter before quality is considered.
        if (record.gainReceived == 0) {
            m_pImgNew->setVisible(true);
            return;
        }
        // With -1 there is no received quality to compare, so the owned quality alone decides.
        if (record.qualityReceived == -1) {
            m_pImgNew->setVisible(AchievementManager::hasQualityStep(nQuality, true));
            return;
        }
        // Grades are compared, not raw qualities: a received grade of 2 shows the marker at an
        // owned grade of 3, while a change of quality within one grade does not.
        if (AchievementManager::qualityGrade(nQuality) > AchievementManager::qualityGrade(record.qualityReceived)) {
            m_pImgNew->setVisible(true);
            return;
        }
    }
    // A matching record with nothing left to claim ends here with the marker hidden, and the map
    // is not consulted.
    if (bRecorded) return;
    auto entry = noRecord.find(m_nPetId);
    // An owned hero found in neither place is marked as new.
    if (entry == noRecord.end()) {
        m_pImgNew->setVisible(true);
        return;
    }
    const HaveNoRecordPet& pet = entry->second;
    // From here the checks only switch the marker on, so neither can undo the other.
    if (pet.gain == 0) m_pImgNew->setVisible(true);
    if (pet.qualityIdentity == -1) {
        if (AchievementManager::hasQualityStep(nQuality, false)) m_pImgNew->setVisible(true);
    } else if (AchievementManager::qualityGrade(nQuality) > AchievementManager::qualityGrade(pet.qualityIdentity)) {
        m_pImgNew->setVisible(true);
    }
}

RaceTypeListComp::RaceTypeListComp() = default;

RaceTypeListComp::~RaceTypeListComp() = default;

bool RaceTypeListComp::init()
{
    if (!CCNode::init()) return false;
    m_pTitleNode = CCAlignNode::create();
    m_pTitleNode->setAlignMode(kNodeAlignCenter);
    m_pTitleNode->setAnchorPoint(ccp(0.5f, 0));
    // One level above the band, which is added at the default order; otherwise a band redrawn
    // later would cover the title.
    addChild(m_pTitleNode, 1);
    m_pTitleLabel = ComponentFactory::createLabelTTF("", CCPointZero, gDarkYellow, kTitleFontSize, kCCTextAlignmentLeft);
    m_pTitleNode->addChild(m_pTitleLabel);
    return true;
}

void RaceTypeListComp::setRaceType(PetRaceVo* pRace, int)
{
    // Emptied first so that a repeated call does not append to the earlier race's heroes.
    m_pets.clear();
    m_pTitleLabel->setString(pRace->getRace().c_str());
    const int nRaceOrder = pRace->getRaceOrder();
    forEachGameRecord<PetGainVo>(PetGainRewardConfig, [this, nRaceOrder](PetGainVo* pPet) {
        // A hero's race field is matched against the race's order number.
        if (pPet->getPetRace() == nRaceOrder) m_pets.push_back(pPet);
    });
    // The order matters: drawSpriteBg derives the section's height from the number of heroes, and
    // setRacePet reads that height to place the heads.
    drawSpriteBg(0);
    setRacePet();
}

void RaceTypeListComp::drawSpriteBg(int)
{
    // The ornaments are children of the band, so they go with it.
    if (m_pBand) m_pBand->removeFromParent();
    // Rounds up, so a partly filled last row counts as a full one; no heroes give 0 rows.
    m_nRows = static_cast<int>((m_pets.size() + kColumns - 1) / kColumns);
    // Two rows give a height of 25 + 2 * 110 + 50 = 295, with the band and the title placed at
    // 270.
    const CCSize size(kWidth, kBandTop + (m_nRows * kRowHeight + kHeadsTop));
    setContentSize(size);
    m_pBand = ComponentFactory::createImageOrEmpty("pattern_bg.png", kWidth, kBandHeight);
    m_pBand->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pBand->setPosition(ccp(size.width * 0.5f, size.height - kBandTop));
    addChild(m_pBand);
    for (int i = 0; i < 2; ++i) {
        CCNode* pOrnament = ComponentFactory::createImageOrEmpty("pattern.png", 142, 34);
        pOrnament->setAnchorPoint(ccp(1, 0));
        if (i == 0) {
            pOrnament->setPosition(ccp(kWidth, 6));
        } else {
            // The left one mirrors the right.
            pOrnament->setRotationY(180);
            pOrnament->setPosition(ccp(0, 6));
        }
        m_pBand->addChild(pOrnament);
    }
    m_pTitleNode->setPosition(ccp(size.width * 0.5f, size.height - kBandTop));
}

void RaceTypeListComp::setRacePet()
{
    // Sorted before placing, because a hero's index determines its row and column.
    std::sort(m_pets.begin(), m_pets.end(), sortRacePet);
    for (RacePetHead* pHead : m_heads) pHead->removeFromParent();
    m_heads.clear();
    const std::vector<PetElementVo*> owned = Singleton<AchievementManager>::instance()->getPetRecruited();
    std::map<int, RacePetHead*>& headMap = Singleton<AchievementManager>::instance()->getPetHeadList();
    const float fHeight = getContentSize().height;
    for (std::size_t i = 0; i < m_pets.size(); ++i) {
        const int nRow = static_cast<int>(i / kColumns);
        const int nColumn = static_cast<int>(i % kColumns);
        const int nPetId = m_pets[i]->getPetId();
        RacePetHead* pHead = RacePetHead::create();
        if (!pHead) continue;
        pHead->setShowEnable(true);
        pHead->setPetDetail(nPetId);
        pHead->setAnchorPoint(ccp(0.5f, 0));
        // The anchor is the bottom centre. Column 2 sits on the middle at 247 and column 0 at 51;
        // in a section 295 high, row 0 stands at 135 and row 1 at 25.
        pHead->setPosition(ccp(kWidth * 0.5f + (nColumn - 2) * kColumnStep,
                               fHeight - kHeadsTop - nRow * kRowHeight - kRowHeight));
        pHead->setCoverBlack(!ownsPet(owned, nPetId));
        addChild(pHead);
        // The race list hits its heads by their areas: a tap on one chooses its hero.
        markAsControl(pHead->getHitArea());
        m_heads.push_back(pHead);
        // Keyed by base id, so a hero placed again replaces its earlier entry.
        headMap[nPetId] = pHead;
    }
}

bool RaceTypeListComp::isOnhitBegan(const CCPoint& point)
{
    for (RacePetHead* pHead : m_heads) {
        if (Utils::isHitUIWidgetTarget(pHead->getHitArea(), point)) {
            // The first head hit is kept for isOnhitEnd, which needs the touch to finish on the
            // same one.
            m_pTouchedHead = pHead;
            return true;
        }
    }
    return false;
}

bool RaceTypeListComp::isOnhitEnd(const CCPoint& point)
{
    RacePetHead* pTouched = m_pTouchedHead;
    // Cleared before any check, so a touch that ends elsewhere is forgotten too.
    m_pTouchedHead = nullptr;
    if (!pTouched || !Utils::isHitUIWidgetTarget(pTouched->getHitArea(), point)) return false;
    pTouched->setSelected(true);
    Singleton<AchievementManager>::instance()->setSelectPetId(pTouched->getPetId());
    // Walks the shared map rather than m_heads, so a head chosen in another race's section is
    // deselected as well.
    for (const auto& entry : Singleton<AchievementManager>::instance()->getPetHeadList()) {
        if (entry.second != pTouched) entry.second->setSelected(false);
        // A tap on the chosen head changes nothing.
        markAsControl(entry.second->getHitArea(), entry.second != pTouched);
    }
    return true;
}

// Brings the existing heads up to date without rebuilding them. It clears the highlight but leaves
// the selected id in AchievementManager alone, so the highlight has to be set again afterwards if
// it should stay visible.
void RaceTypeListComp::refreshCoverState()
{
    const std::vector<PetElementVo*> owned = Singleton<AchievementManager>::instance()->getPetRecruited();
    for (RacePetHead* pHead : m_heads) {
        pHead->setCoverBlack(!ownsPet(owned, pHead->getPetId()));
        pHead->setNewState();
        pHead->setSelected(false);
    }
}
