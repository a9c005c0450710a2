/*
 * Fills one reward row for the selected hero and sends the claim when its button is tapped.
 * setRewardDetail reads the selection, the owned heroes and the received steps from
 * AchievementManager, then picks the drawing path: gain, hero not owned, or star or quality step
 * of an owned hero. Star and quality targets come from findStep, which searches RewardOrderConfig
 * in table order. Drawing also stores the targets and due flags that recevieReward relies on, so
 * the row has to be drawn again when the hero or its progress changes. The widgets are used
 * unchecked, so init has to succeed first.
 */
#include "GameModule/GameAchievement/View/RewardElement.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameAchievement/View/AchievementRowParts.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/HeadCompOnly.h"
#include "GameUI/Component/MoneyBar.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameAchievement/AchievementShared.h"

const char* const RewardElement::kLayoutFile = "AchievementBoard/SelectedPetElement.ExportJson";

namespace {
// The first star with a reward step, and the threshold before it when no star step comes before.
const int kFirstStar = 3;
const int kStarFloor = 2;
const int kTopStar = 6;
// The threshold of the first quality step when no quality step comes before, and the top identity.
const int kQualityFloor = 1;
const int kTopQuality = 7;

// The first row of the kind that matches, in table order.
template <class Match>
RewardOrderVo* firstStep(int nKind, Match match)
{
    // The callback cannot stop the walk, so the check on pFound is what keeps the first match.
    // Table order therefore decides which step is offered.
    RewardOrderVo* pFound = nullptr;
    forEachGameRecord<RewardOrderVo>(RewardOrderConfig, [&](RewardOrderVo* pRow) {
        if (!pFound && pRow->getRewardType() == nKind && match(pRow)) pFound = pRow;
    });
    return pFound;
}

// The name of the gain step: the last gain row of identity 0.
std::string gainStepName()
{
    std::string strName;
    forEachGameRecord<RewardOrderVo>(RewardOrderConfig, [&strName](RewardOrderVo* pRow) {
        if (pRow->getRewardType() == RewardOrderVo::kGain && pRow->getIdentity() == 0) strName = pRow->getRewardName();
    });
    return strName;
}

// The base quality identity of a hero's "PetConfig" row.
int baseQualityOf(int nPetId)
{
    PetBaseAttrVo* pBase = PetBaseAttrTable::indexRecord(nPetId);
    // Without a row the base is 0, so the first quality step with an identity above 0 is taken.
    return pBase ? pBase->getIdentity() : 0;
}
}  // namespace

bool RewardElement::init()
{
    Widget* pRoot = loadRow(kLayoutFile);
    if (!pRoot) return false;
    if (!bindWidgets(pRoot, {{"Image_10", m_pProgress},
                             {"Image_progress_green", m_pGreenProgress},
                             {"AtlasLabel_13", m_pAtlasText},
                             {"reward_task", m_pRewardName},
                             {"reward_head", m_pRewardIconBox},
                             {"Panel_8", m_pRewardCrystalBox},
                             {"Image_black", m_pConverBlack},
                             {"img_complete", m_pImgComplete},
                             {"btn_ani_box", m_pBtnAniBox},
                             {"btn_getReward", m_pBtnReceive}}))
        return false;
    // The glow hangs on a bound widget, so this has to follow the binding.
    m_pGlow = AchievementGlow::attachTo(m_pBtnAniBox);
    return true;
}

void RewardElement::initButtonEvents(CCWidgetLayer* pLayer)
{
    // The name is the one init binds to m_pBtnReceive; a button renamed in the layout has to
    // change in both places.
    pLayer->registerButtonEvent("btn_getReward", this, uibuttoneventselector(RewardElement::recevieReward));
}

void RewardElement::setRewardDetail(int nKind)
{
    AchievementManager* pModule = Singleton<AchievementManager>::instance();
    const std::vector<PetElementVo*> owned = pModule->getPetRecruited();
    m_nPetId = pModule->getSelectPetId();
    m_nKind = nKind;
    // With no hero selected the row keeps what it last showed.
    if (m_nPetId == 0) return;
    m_bRecorded = false;
    m_bOwned = false;
    m_pPet = nullptr;
    // The loop runs on after a match, so when several owned heroes share the base id, the last one
    // supplies the server id, star and quality.
    for (PetElementVo* pPet : owned) {
        if (AchievementShared::baseIdOf(pPet) != m_nPetId) continue;
        m_pPet = pPet;
        m_llServerId = pPet->pPetServerData->m_llServerId;
        m_bOwned = true;
    }
    // A kind without a single row in the chain table leaves the widgets untouched.
    if (!firstStep(nKind, [](RewardOrderVo*) { return true; })) return;
    if (!m_bOwned) {
        drawUnowned(nKind);
        return;
    }
    // The server record is found by the hero's server id, the fallback entry by its base id. In
    // both, a star or quality value of -1 means to findStep that nothing has been received.
    if (const PetProtocol::PetAchievementVO* pRecord = pModule->findRecord(m_llServerId)) {
        m_nQualityReceived = pRecord->qualityReceived;
        m_nStarReceived = pRecord->starReceived;
        m_nGainReceived = pRecord->gainReceived;
        m_bRecorded = true;
    } else {
        const HaveNoRecordPet& pet = pModule->noRecordEntry(m_nPetId);
        m_nQualityReceived = pet.qualityIdentity;
        m_nStarReceived = pet.star;
        m_nGainReceived = pet.gain;
    }
    if (nKind == RewardOrderVo::kGain)
        drawGain();
    else
        drawOwnedStep(nKind);
}

RewardElement::Step RewardElement::findStep(int nKind, int nReceived, int nBase) const
{
    const int nTop = nKind == RewardOrderVo::kStar ? kTopStar : kTopQuality;
    Step step;
    // The next step is the first one above the last received: after star 4 a row for star 5 gives
    // target 5 and previous 4. Once the top step is received no row lies above it, so the top row
    // itself is returned with target and previous equal. That span of 0 is how drawOwnedStep
    // recognises a finished chain.
    if (nReceived != -1) {
        step.pRow = firstStep(nKind, [nReceived, nTop](RewardOrderVo* pRow) {
            return pRow->getIdentity() > nReceived || (nReceived == nTop && pRow->getIdentity() == nTop);
        });
        if (step.pRow) {
            step.nTarget = step.pRow->getIdentity();
            step.nPrevious = nReceived;
        }
        return step;
    }
    // Nothing received: the first step above the start, whose threshold is the step before it when that
    // is of the kind.
    step.pRow = firstStep(nKind, [nKind, nBase](RewardOrderVo* pRow) {
        // Stars ignore nBase and begin at star 3; quality begins above the hero's base, so a base
        // of 2 skips the steps for 1 and 2.
        return nKind == RewardOrderVo::kStar ? pRow->getIdentity() >= kFirstStar : pRow->getIdentity() > nBase;
    });
    if (!step.pRow) return step;
    step.nTarget = step.pRow->getIdentity();
    step.nPrevious = nKind == RewardOrderVo::kStar ? kStarFloor : kQualityFloor;
    // The step before is looked up by id minus one, which relies on consecutive ids within a kind.
    // When that row is absent or of another kind, the floor set above stays.
    RewardOrderVo* pBefore = findGameRecord<RewardOrderVo>(RewardOrderConfig, step.pRow->getId() - 1);
    if (pBefore && pBefore->getRewardType() == nKind) step.nPrevious = pBefore->getIdentity();
    return step;
}

void RewardElement::drawGain()
{
    m_pAtlasText->setStringValue("1/1");
    setFill(1);
    m_pConverBlack->setVisible(false);
    // An owned hero has already reached the gain step, so the text is fixed at 1/1 and the only
    // question left is whether the reward was taken.
    const bool bReceived = m_nGainReceived != 0;
    m_pProgress->setVisible(!bReceived);
    m_pBtnReceive->setVisible(!bReceived);
    m_pImgComplete->setVisible(bReceived);
    UpgradeGlow::setPlaying(m_pGlow, !bReceived);
    m_bGainDue = !bReceived;
    showReceivable(m_bGainDue);
    m_pRewardName->setText(gainStepName());
    showHead(RewardOrderVo::kGain, 0);
    showCrystal(RewardOrderVo::kGain, 0);
}

void RewardElement::drawUnowned(int nKind)
{
    UpgradeGlow::setPlaying(m_pGlow, false);
    m_pProgress->setVisible(true);
    m_pBtnReceive->setVisible(true);
    // The button stays visible but unlit and untouchable, unlike a completed step, where it is
    // hidden.
    showReceivable(false);
    m_pImgComplete->setVisible(false);
    m_pConverBlack->setVisible(true);
    setFill(0);
    int nSpan = 1;
    int nTarget = 0;
    if (nKind == RewardOrderVo::kGain) {
        m_pRewardName->setText(gainStepName());
    } else {
        const int nBase = nKind == RewardOrderVo::kQuality ? baseQualityOf(m_nPetId) : 0;
        const Step step = findStep(nKind, -1, nBase);
        nTarget = step.nTarget;
        // Quality counts from the hero's base here, not from step.nPrevious: base 2 with a first
        // step at 4 reads 0/2. Stars count from 2, so a first step at 3 reads 0/1.
        nSpan = nTarget - (nKind == RewardOrderVo::kStar ? kStarFloor : nBase);
        if (step.pRow) m_pRewardName->setText(step.pRow->getRewardName());
        if (nKind == RewardOrderVo::kStar) m_nStarTarget = nTarget;
        if (nKind == RewardOrderVo::kQuality) m_nQualityTarget = nTarget;
    }
    m_pAtlasText->setStringValue("0/" + std::to_string(nSpan));
    showHead(nKind, nTarget);
    showCrystal(nKind, nTarget);
}

void RewardElement::drawOwnedStep(int nKind)
{
    const bool bStar = nKind == RewardOrderVo::kStar;
    const int nReceived = bStar ? m_nStarReceived : m_nQualityReceived;
    const int nCurrent = bStar ? m_pPet->pPetServerData->m_nStar : m_pPet->pPetServerData->m_nQualityIdentity;
    if (bStar) m_nStarTarget = 0;
    // The base matters only for quality with nothing received; findStep ignores it otherwise.
    const Step step = findStep(nKind, nReceived, baseQualityOf(m_nPetId));
    if (step.pRow) m_pRewardName->setText(step.pRow->getRewardName());
    if (bStar)
        m_nStarTarget = step.nTarget;
    else
        m_nQualityTarget = step.nTarget;
    const int nSpan = step.nTarget - step.nPrevious;
    m_pProgress->setVisible(true);
    m_pBtnReceive->setVisible(true);
    m_pImgComplete->setVisible(false);
    // With star 6 received, target and previous are both 6 and the span is 0, so a hero at star 6
    // is complete. The second star case covers heroes raised above 6. Quality needs only the span
    // of 0 at identity 7.
    const bool bAllReceived = bStar ? (nCurrent == kTopStar && nSpan == 0) || (nCurrent > kTopStar && nReceived == kTopStar)
                                    : step.nTarget == kTopQuality && nSpan == 0;
    if (bAllReceived) {
        showComplete();
        if (bStar)
            m_bStarDue = false;
        else
            m_bQualityDue = false;
    } else {
        showProgress(nCurrent, step.nPrevious, step.nTarget);
        // The due flag and the button are set from the same comparison, so a tap on a lit button
        // finds its flag raised.
        const bool bReached = nCurrent >= step.nTarget;
        if (bStar)
            m_bStarDue = bReached;
        else
            m_bQualityDue = bReached;
        showReceivable(bReached);
    }
    showHead(nKind, step.nTarget);
    showCrystal(nKind, step.nTarget);
}

void RewardElement::showComplete()
{
    UpgradeGlow::setPlaying(m_pGlow, false);
    m_pBtnReceive->setVisible(false);
    m_pProgress->setVisible(false);
    m_pImgComplete->setVisible(true);
    m_pConverBlack->setVisible(false);
}

void RewardElement::showProgress(int nCurrent, int nPrevious, int nTarget)
{
    const int nSpan = nTarget - nPrevious;
    const bool bReached = nCurrent >= nTarget;
    if (bReached) {
        // A hero past the target still reads as just full: previous 3, target 5 and current 6 give
        // 2/2.
        m_pAtlasText->setStringValue(std::to_string(std::max(nSpan, 0)) + "/" + std::to_string(std::max(nSpan, 0)));
        setFill(1);
    } else {
        // Below the threshold reads 0; a span of 0 or less has no fraction to show.
        const int nDone = std::min(std::max(nCurrent - nPrevious, 0), std::max(nSpan, 0));
        // With previous 2, target 5 and current 4, two of three are done: the text reads 2/3 and
        // the bar fills to about 0.67. Without the cast the integer division would give 0.
        m_pAtlasText->setStringValue(std::to_string(nDone) + "/" + std::to_string(std::max(nSpan, 0)));
        setFill(nSpan > 0 ? static_cast<float>(nDone) / nSpan : 0);
    }
    m_pConverBlack->setVisible(!bReached);
    UpgradeGlow::setPlaying(m_pGlow, bReached);
}

void RewardElement::showReceivable(bool bDue)
{
    m_pBtnReceive->setBright(bDue);
    m_pBtnReceive->setTouchEnabled(bDue);
}

void RewardElement::setFill(float fScale)
{
    // The clamp keeps the bar within its frame for any fraction passed in.
    m_pGreenProgress->setScaleX(std::min(std::max(fScale, 0.0f), 1.0f));
    m_pGreenProgress->setScaleY(1);
}

void RewardElement::showHead(int nKind, int nTarget)
{
    const bool bQuality = nKind == RewardOrderVo::kQuality;
    // Each head is created on first need and afterwards only shown or hidden, so one row can be
    // redrawn for another kind without stacking children. Gain and star share the hero's picture;
    // the quality head receives the hero id and replaces it.
    if (!bQuality) {
        if (!m_pHeadImage) {
            m_pHeadImage = ImageView::create();
            m_pHeadImage->setAnchorPoint(CCPointZero);
            m_pRewardIconBox->addChild(m_pHeadImage);
        }
        m_pHeadImage->loadTexture((uiPath + "head/" + std::to_string(m_nPetId) + pngExtension).c_str());
    }
    if (m_pHeadImage) m_pHeadImage->setVisible(!bQuality);
    if (nKind == RewardOrderVo::kStar && !m_pStarHead) {
        m_pStarHead = HeadCompOnlyStar::create();
        m_pStarHead->setAnchorPoint(CCPointZero);
        m_pStarHead->setPosition(CCPointZero);
        m_pRewardIconBox->addNode(m_pStarHead);
    }
    if (m_pStarHead) {
        m_pStarHead->setVisible(nKind == RewardOrderVo::kStar);
        // The star head shows the star of the step on offer, not the hero's current one.
        if (nKind == RewardOrderVo::kStar) m_pStarHead->setHeadStar(nTarget);
    }
    if (bQuality && !m_pQualityHead) {
        m_pQualityHead = HeadCompOnlyQuality::create();
        m_pQualityHead->setAnchorPoint(CCPointZero);
        m_pQualityHead->setPosition(CCPointZero);
        m_pRewardIconBox->addNode(m_pQualityHead);
    }
    if (m_pQualityHead) {
        m_pQualityHead->setVisible(bQuality);
        if (bQuality) m_pQualityHead->setHeadQuality(m_nPetId, AchievementManager::qualityGrade(nTarget));
    }
}

void RewardElement::showCrystal(int nKind, int nTarget)
{
    // The first reward row of the step; none keeps the bar as it is.
    bool bShown = false;
    // The walks below visit every row, so bShown makes later matches do nothing and the bar is
    // built at most once per call.
    auto show = [this, &bShown](const std::string& strReward) {
        if (bShown) return;
        bShown = true;
        const AchievementReward reward = parseAchievementReward(strReward);
        // The bar from the last draw is passed in and the returned one kept, so m_pCrystalBar
        // follows whatever the helper hands back.
        m_pCrystalBar = showRowReward(m_pCrystalBar, m_pRewardCrystalBox, reward.nKind, reward.nAmount, ccp(0.5f, 0.5f));
    };
    if (nKind == RewardOrderVo::kGain) {
        // Gain rewards are listed per hero, while star and quality rewards depend only on the step
        // reached.
        forEachGameRecord<PetGainVo>(PetGainRewardConfig, [&](PetGainVo* pRow) {
            if (pRow->getPetId() == m_nPetId) show(pRow->getReward());
        });
    } else if (nKind == RewardOrderVo::kStar) {
        forEachGameRecord<PetUpStarRewardVo>(PetUpStarRewardConfig, [&](PetUpStarRewardVo* pRow) {
            if (pRow->getPetStar() == nTarget) show(pRow->getReward());
        });
    } else {
        forEachGameRecord<PetUpQualityRewardVo>(PetUpQualityRewardConfig, [&](PetUpQualityRewardVo* pRow) {
            if (pRow->getQualityIdentity() == nTarget) show(pRow->getReward());
        });
    }
}

void RewardElement::recevieReward(Button*)
{
    // drawUnowned leaves the due flags as they were, so this check keeps a flag raised for an
    // earlier hero from being claimed.
    if (!m_bOwned) return;
    Sound::playClick();
    // The pointer makes the check and the later reset act on the same flag, the one of the drawn
    // kind.
    bool* pDue = m_nKind == RewardOrderVo::kStar      ? &m_bStarDue
                 : m_nKind == RewardOrderVo::kQuality ? &m_bQualityDue
                                                      : &m_bGainDue;
    if (!*pDue) return;
    const int nTarget = m_nKind == RewardOrderVo::kStar ? m_nStarTarget : m_nQualityTarget;
    Singleton<AchievementManager>::instance()->claimPetReward(m_llServerId, m_nPetId, m_nKind, nTarget);
    *pDue = false;
    // Flag and button are switched off right after the call, so further taps send nothing until a
    // redraw finds the step due again.
    showReceivable(false);
}
