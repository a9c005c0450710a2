/*
 * Fills a row with the king's skill buttons and turns touches or automatic play into one chosen
 * skill for the delegate. Buttons are children tagged from 1 in row order and are also kept in a
 * map by skill id; taps and tags use the children, while cool-downs use the map. A touch on a
 * button starts a repeating timer: lifting before it fires is a tap that reports the button, while
 * its firing turns the touch into a press that highlights it. endPress takes back the highlight,
 * the timer and both button pointers together.
 */
#include "GameModule/GameFight/View/SkillOptBar.h"

#include <climits>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameFight/FightConstants.h"

namespace {

// Bounds the row built by setupSkillBall and the tag search of getUsableSkillButton; it is also
// the tag of the main button, the one automatic play tries first.
const int kMaxButtons = 4;
const float kButtonPadding = 20.0f;
const char* const kOpeningKing = "10101";
const int kOpeningQualityIdentity = 6;
const int kKingIdKey = 2020;
const int kQualityIdentityKey = 1030;

// The point is converted into the node's own space first, so the node's position and scale and
// those of its parents are already accounted for, and a plain box from (0, 0) to the content size
// is enough.
bool containsTouch(CCNode* pNode, const CCPoint& worldPoint)
{
    const CCPoint local = pNode->convertToNodeSpace(worldPoint);
    const CCSize& size = pNode->getContentSize();
    return CCRectMake(0, 0, size.width, size.height).containsPoint(local);
}

// The king whose skills the bar shows, and the quality identity of its skill row; false, logged, when the
// role record lacks them.
bool kingOfBattle(std::string& strKing, int& nQualityIdentity)
{
    // The opening playback has a fixed king and quality, so the role record is not consulted at
    // all.
    if (Singleton<FightManager>::instance()->getBeginPlayBack()) {
        strKing = kOpeningKing;
        nQualityIdentity = kOpeningQualityIdentity;
        return true;
    }
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    const KeyValue* pKing = pHero ? pHero->valueForKey(kKingIdKey) : nullptr;
    if (!pKing) {
        CCLog("SkillOptBar: the role record has no king (attribute %d); no skill buttons", kKingIdKey);
        return false;
    }
    strKing = pKing->stringValue("");
    nQualityIdentity = pHero->getIntAttribute(kQualityIdentityKey);
    return true;
}

}  // namespace

const float SkillOptBar::kPressSeconds = 0.5f;

SkillOptBar::SkillOptBar()
{
    // The lock's switch value goes to setDisable, so true hides the bar and ends a running press.
    m_lock.setSwitchFunc([this](bool bOn) { setDisable(bOn); });
    // Offered touches by the scene's router as drawn: what lies over the bar takes a touch there alone.
    setTouchEnabled(true);
}

SkillOptBar::~SkillOptBar()
{
    // Set while a press timer is scheduled; the release gives back the reference taken in
    // ccTouchBegan.
    if (m_pPressScheduler) {
        m_pPressScheduler->unscheduleSelector(schedule_selector(SkillOptBar::setButtonPress), this);
        m_pPressScheduler->release();
    }
}

// Goes from king to king row to skill row, and leaves at the first that is missing; entries is
// filled on the success path alone.
bool SkillOptBar::getKingActiveSkills(Utils::StringDeque& entries)
{
    std::string strKing;
    int nQualityIdentity = 0;
    if (!kingOfBattle(strKing, nQualityIdentity)) return false;
    if (!MstKingTable::sharedTable()->indexRecordForKey(strKing)) {
        CCLog("SkillOptBar: king %s has no row in MstKingConfig; no skill buttons", strKing.c_str());
        return false;
    }
    // The role record holds a quality identity, while skill rows are keyed by quality, so it has
    // to be converted before the lookup.
    const int nQuality = QualityUpgradeClientTable::getQuality(nQualityIdentity);
    MstKingSkillClientVo* pSkills =
        MstKingSkillClientTable::sharedTable()->indexRecord(Utils::converToInt(strKing), nQuality);
    if (!pSkills) {
        CCLog("SkillOptBar: king %s has no skill row of quality %d; no skill buttons", strKing.c_str(), nQuality);
        return false;
    }
    Utils::split(pSkills->getActSkill(), "|", entries, true);
    return true;
}

void SkillOptBar::setupSkillBall()
{
    Utils::StringDeque entries;
    if (!getKingActiveSkills(entries)) return;
    int nIndex = 0;
    for (const std::string& strEntry : entries) {
        SkillButton* pButton = SkillButton::create(strEntry, nIndex + 1);
        // An entry that yields no button takes no tag: if the second of three entries fails, the
        // first and third get tags 1 and 2, and the row has no gap.
        if (!pButton) continue;
        ++nIndex;
        // Two buttons of one skill: cool-downs by skill id reach the first.
        m_skillButtons.insert(std::make_pair(pButton->getSkillId(), pButton));
        addChild(pButton, 0, nIndex);
        if (nIndex == kMaxButtons) {
            m_pMainButton = pButton;
            break;
        }
    }
    alignItemsHorizontallyWithPadding(kButtonPadding, true);
}

// Continues the numbering of setupSkillBall from the number of children: with three buttons
// present, the new one gets tag 4 and becomes the main button.
void SkillOptBar::addSkillButton(int nSkillId)
{
    SkillBaseVo* pSkill = SkillBaseTable::indexRecordForKey(std::to_string(nSkillId).c_str());
    const int nIndex = getButtonCount() + 1;
    SkillButton* pButton = SkillButton::create(nSkillId, pSkill ? pSkill->getSkillIcon() : std::string(), nIndex);
    m_skillButtons.insert(std::make_pair(nSkillId, pButton));
    addChild(pButton, 0, nIndex);
    if (nIndex == kMaxButtons) m_pMainButton = pButton;
    alignItemsHorizontallyWithPadding(kButtonPadding, true);
}

SkillButton* SkillOptBar::getSkillButton(int nSkillId) const
{
    auto found = m_skillButtons.find(nSkillId);
    return found == m_skillButtons.end() ? nullptr : found->second;
}

SkillButton* SkillOptBar::getButtonByTag(int nTag)
{
    // The cast gives null both for an unused tag and for a child that is not a skill button.
    return dynamic_cast<SkillButton*>(getChildByTag(nTag));
}

int SkillOptBar::getButtonCount() const
{
    return static_cast<int>(const_cast<SkillOptBar*>(this)->getChildren()->count());
}

// Disabling also hides the bar and ends the press, so the timer cannot light a button on a bar
// that is not shown.
void SkillOptBar::setEnable(bool bEnable)
{
    m_bEnable = bEnable;
    setVisible(bEnable);
    if (!bEnable) endPress();
}

// Walks the children and not the map, because the map keeps one button per skill id and would miss
// a second button of the same skill.
void SkillOptBar::lockSkillButton()
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        if (SkillButton* pButton = dynamic_cast<SkillButton*>(pObject)) pButton->lock();
    }
}

void SkillOptBar::unlockAllSkillButton()
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        if (SkillButton* pButton = dynamic_cast<SkillButton*>(pObject)) pButton->unlock();
    }
}

void SkillOptBar::resetSkillButton()
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        if (SkillButton* pButton = dynamic_cast<SkillButton*>(pObject)) pButton->reset();
    }
}

// The rounds are handed over as one step: 2 rounds make one call with 2.0, not two calls. Buttons
// that are not cooling are left alone, and a negative count is raised to 0 first.
void SkillOptBar::reduceCD(int nRounds)
{
    for (auto& entry : m_skillButtons) {
        SkillButton* pButton = entry.second;
        if (!pButton->isCooling()) continue;
        if (pButton->getCD() < 0) pButton->setCD(0);
        pButton->onCDSchedule(static_cast<float>(nRounds));
    }
}

void SkillOptBar::setCD(int nSkillId, short nRounds)
{
    auto found = m_skillButtons.find(nSkillId);
    if (found != m_skillButtons.end()) found->second->startCD(nRounds);
}

SkillButton* SkillOptBar::weakestEnemyColumnButton()
{
    FightLayer* pField = Singleton<FightLayer>::instance();
    FightSite* pWeakest = nullptr;
    int nLeast = INT_MAX;
    for (int i = 0; i < FightLayer::kGridSize; ++i) {
        for (int j = 0; j < FightLayer::kGridSize; ++j) {
            FightSite* pSite = pField->getFightSiteByIndex(FightConstants::kEnemySide, i, j);
            HeroUnit* pUnit = pSite ? pSite->getHeroUnit() : nullptr;
            // Starting from INT_MAX, any lower hit points win; the strict comparison lets the
            // first site scanned keep a tie. Of 300, 120 and 120, the first 120 is chosen.
            if (!pUnit || pUnit->isDead() || pUnit->getHitPoint() >= nLeast) continue;
            nLeast = pUnit->getHitPoint();
            pWeakest = pSite;
        }
    }
    // Tags start at 1, hence the added one: a site whose x is 2 leads to the button with tag 3.
    return pWeakest ? getButtonByTag(pWeakest->getX() + 1) : nullptr;
}

SkillButton* SkillOptBar::getUsableSkillButton()
{
    if (m_pMainButton && !m_pMainButton->isCooling()) return m_pMainButton;
    if (m_pMainButton) {
        if (SkillButton* pButton = weakestEnemyColumnButton()) return pButton;
    }
    // Fewer than four skills, no button of that column or no living enemy: the first that is not cooling.
    for (int nTag = 1; nTag <= kMaxButtons; ++nTag) {
        SkillButton* pButton = getButtonByTag(nTag);
        if (pButton && !pButton->isCooling()) return pButton;
    }
    return nullptr;
}

// Ends in the same delegate call as a tap, but without the click sound.
void SkillOptBar::autoSelectSkillButton()
{
    SkillButton* pButton = getUsableSkillButton();
    if (!pButton) {
        CCLog("Have no skill button can be selected!");
        return;
    }
    if (m_pDelegate) m_pDelegate->onSkillButtonSelected(pButton);
}

// Locked and cooling buttons count as not hit, so for ccTouchBegan they are the same as the space
// between buttons.
SkillButton* SkillOptBar::getHitedButton(const CCPoint& worldPoint)
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(getChildren(), pObject)
    {
        SkillButton* pButton = dynamic_cast<SkillButton*>(pObject);
        if (pButton && !pButton->isLocked() && !pButton->isCooling() && containsTouch(pButton, worldPoint))
            return pButton;
    }
    return nullptr;
}

void SkillOptBar::onExit()
{
    endPress();
    CCAlignNode::onExit();
}

bool SkillOptBar::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    if (!m_bEnable || !isVisible() || !containsTouch(this, pTouch->getLocation())) return false;
    SkillButton* pButton = getHitedButton(pTouch->getLocation());
    // The opening battle's guide steps take the touch but press nothing.
    if (Singleton<GameGuider>::instance()->getGuideState() && Singleton<FightManager>::instance()->getBeginPlayBack())
        return true;
    // Between the buttons the touch goes on to what lies beneath the bar.
    if (!pButton) return false;
    // Clears what an earlier touch left, so the timer is not set up twice and the retained
    // scheduler pointer is not overwritten without a release.
    endPress();
    m_pTouchButton = pButton;
    m_pPressScheduler = CCDirector::sharedDirector()->getScheduler();
    m_pPressScheduler->retain();
    m_pPressScheduler->scheduleSelector(schedule_selector(SkillOptBar::setButtonPress), this, kPressSeconds, false);
    return true;
}

// Setting m_pPressButton is what marks the touch as a press; ccTouchEnded reads it to tell a press
// from a tap.
void SkillOptBar::setButtonPress(float)
{
    m_pPressButton = m_pTouchButton;
    if (m_pPressButton) m_pPressButton->highLightState();
}

void SkillOptBar::ccTouchMoved(CCTouch* pTouch, CCEvent*)
{
    if (!m_pTouchButton) return;
    // Sliding off the button ends the press, and so does the button locking or starting to cool
    // under the finger. Sliding back does not start it again, as m_pTouchButton is null by then.
    if (getHitedButton(pTouch->getLocation()) != m_pTouchButton) endPress();
}

void SkillOptBar::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    SkillButton* pButton = getHitedButton(pTouch->getLocation());
    if (!pButton) return;
    // With a delay of 0.5 seconds, a lift after 0.3 finds m_pPressButton null and goes on to
    // choose the skill; a lift after 0.7 finds it set and just ends the press.
    if (m_pTouchButton && m_pPressButton) {
        endPress();
        return;
    }
    if (!m_pDelegate) return;
    Sound::playClick();
    m_pDelegate->onSkillButtonSelected(pButton);
    endPress();
}

void SkillOptBar::ccTouchCancelled(CCTouch*, CCEvent*)
{
    // A press the system took away (a call, a gesture) would otherwise light its button and the targets'
    // rings for good.
    endPress();
}

// May be called with no press running: each part is skipped when its pointer is null, and the
// pointers are nulled so a second call does nothing.
void SkillOptBar::endPress()
{
    if (m_pPressButton) m_pPressButton->normalState();
    m_pPressButton = nullptr;
    m_pTouchButton = nullptr;
    if (!m_pPressScheduler) return;
    m_pPressScheduler->unscheduleSelector(schedule_selector(SkillOptBar::setButtonPress), this);
    CC_SAFE_RELEASE_NULL(m_pPressScheduler);
}
