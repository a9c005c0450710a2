/*
 * Fills a detail panel for a hero or a king: rate bars, skill icons with a detail box, a
 * description and growth numbers. attachToWidget must run first, since it binds the widgets that
 * the rest writes into. Then setPetBaseAttrVo or setMstKingVo looks up the records and passes
 * plain values to the same display methods, and onOpen animates the bars made there. Icons report
 * clicks to onClickSkill, which moves the selection and updates the detail. The touch setting is
 * remembered, so the icons of a later list follow it.
 */
#include "GameUI/SharedViews/PlayerPanelInfoHelper.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "SharedModule/GameSkill/SkillText.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/SharedViews/OwnUnits.h"
#include "GameUI/SharedViews/SkillDetailComponent.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kBarSeconds = 0.4f;
// Each bar grows a little faster than the one before.
const float kBarPace[] = {1.0f, 0.8f, 0.6f};
const char* const kBarFrames[] = {"progress_Green.png", "progress_Red.png", "progress_Blue.png"};
const float kBarHeight = 16.0f;
const float kSkillPadding = 10.0f;
const CCPoint kSkillRowPosition(25, 25);
const int kFirstShownSkill = 101;
// The order matters: showGrowth writes the current value at i and the next one at i + 3, so the
// label at place 0 pairs with the one at 3.
const char* const kGrowthLabels[] = {"lb_hp_growup",      "lb_atk_growup",      "lb_def_growup",
                                     "lb_hp_growup_next", "lb_atk_growup_next", "lb_def_growup_next"};

// The three growths of a grow row, as floats.
template <class Row>
void growthOf(Row* pRow, float* pValues)
{
    pValues[0] = pRow->getHpMax();
    pValues[1] = pRow->getPhysiAttack();
    pValues[2] = pRow->getPhysiDefense();
}
// The description's plain text: the label's own size and colour.
const char* const kDescStyle = "[s:14 c:ffffff]";

// The skill text of the king at the own king's quality grade; "" without its row.
std::string ownKingSkillText(int nKingId)
{
    // The grade comes from the player's own role attribute, not from the king record handed to
    // setMstKingVo.
    const int nGrade = QualityUpgradeClientTable::getQuality(ownRole()->getIntAttribute(RoleKey::kKingQuality));
    return MstKingSkillClientTable::skillTextOf(nKingId, nGrade);
}
}  // namespace

PlayerPanelInfoHelper::PlayerPanelInfoHelper() = default;

PlayerPanelInfoHelper::~PlayerPanelInfoHelper()
{
    clearSkills();
    CC_SAFE_RELEASE(m_pSkillDetail);
}

void PlayerPanelInfoHelper::attachToWidget(Widget* pWidget)
{
    clearSkills();
    CCWidgetLayer::attachToWidget(pWidget);
    bindWidgets(pWidget, {{"Panel_LiveBar", m_pLiveRateBar},
                          {"Panel_OutputBar", m_pOutputRateBar},
                          {"Panel_AssistBar", m_pAssistRateBar},
                          {"Label_PlayerDesc", m_pDescLabel},
                          {"Panel_SkillList", m_pSkillList},
                          {"Panel_skillDetail", m_pSkillTipPanel},
                          {"box_skill_name", m_pBoxSkillName},
                          {"Panel_PlayerDesc", m_pBoxSkillDesc},
                          {kGrowthLabels, m_growth}});
    // A second attachment drops the detail made for the former boxes. The new one must come after
    // bindWidgets, which fills in the two boxes it is given.
    CC_SAFE_RELEASE(m_pSkillDetail);
    m_pSkillDetail = SkillDetailComponent::create(m_pBoxSkillName, m_pBoxSkillDesc);
    m_pSkillDetail->retain();
}

// Ids below 101, ids without a record and icon types 0, 2 and 4 are left out. Given 5, 101 of type
// 2 and 102 of type 1, the result is just 102; the order and duplicates of the input stay.
std::vector<int> PlayerPanelInfoHelper::shownSkillIds(const std::vector<int>& ids)
{
    std::vector<int> shown;
    for (int nId : ids) {
        if (nId < kFirstShownSkill) continue;
        SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(nId);
        if (!pSkill) {
            CCLog("PlayerPanelInfoHelper: skill %d has no SkillConfig row; not shown", nId);
            continue;
        }
        const int nType = pSkill->getSkillIconType();
        if (nType == 0 || nType == 2 || nType == 4) continue;
        shown.push_back(nId);
    }
    return shown;
}

void PlayerPanelInfoHelper::setPetBaseAttrVo(PetBaseAttrVo* pPet)
{
    m_pPetVo = pPet;
    if (!pPet) return;
    setProgressBar(static_cast<float>(pPet->getLiveRate()), static_cast<float>(pPet->getOutputRate()),
                   static_cast<float>(pPet->getAssistRate()));
    const int nPetId = pPet->getId();
    // The skills are looked up by the quality grade, the growths by the quality identity from
    // which that grade is derived.
    const int nIdentity = ownUnits().heroQualityIdentity(nPetId);
    const int nGrade = QualityUpgradeClientTable::getQuality(nIdentity);
    std::vector<int> ids;
    if (PetSkillClientVo* pSkills = PetSkillClientTable::indexRecord(nPetId, nGrade))
        ids = skillIdsOfText(pSkills->getClientSkill());
    else
        CCLog("PlayerPanelInfoHelper: PetSkillConfig has no row for hero %d at grade %d", nPetId, nGrade);
    showSkillList(ids);
    showDescription(pPet->getDescript());

    float current[3] = {};
    float next[3] = {};
    PetGrowUpRateVo* pRow = PetGrowUpRateTable::indexRecord(nPetId, nIdentity);
    if (!pRow) CCLog("PlayerPanelInfoHelper: PetGrowConfig has no row for hero %d at %d", nPetId, nIdentity);
    if (pRow) growthOf(pRow, current);
    // The hero's own next quality, never another hero's row that follows in the table.
    const int nNextIdentity = ownUnits().heroNextQualityIdentity(nPetId, nIdentity);
    // An identity of 0 means the hero stands at its top, so no next row is sought.
    PetGrowUpRateVo* pNext = nNextIdentity != 0 ? PetGrowUpRateTable::indexRecord(nPetId, nNextIdentity) : nullptr;
    if (pNext) growthOf(pNext, next);
    // A missing row is passed as null so that its labels go empty instead of showing the zeros of
    // the array.
    showGrowth(pRow ? current : nullptr, pNext ? next : nullptr);
}

void PlayerPanelInfoHelper::setMstKingVo(MstKingVo* pKing)
{
    // The hero set before is forgotten, even when the king is null and the panel is left as it
    // was.
    m_pPetVo = nullptr;
    if (!pKing) return;
    // The king's rates are out of 10.
    setProgressBar(pKing->getLiveRate() * 10.0f, pKing->getOutPutRate() * 10.0f, pKing->getAssistRate() * 10.0f);
    showSkillList(skillIdsOfText(ownKingSkillText(pKing->getBaseId())));
    showDescription(pKing->getDesc());

    float current[3] = {};
    float next[3] = {};
    const int nIdentity = pKing->getQualityIdentity();
    MstKingGrowConfigTable* pTable = MstKingGrowConfigTable::sharedTable();
    MstKingGrowConfigVo* pRow = pTable ? pTable->indexRecord(pKing->getBaseId(), nIdentity) : nullptr;
    if (!pRow) CCLog("PlayerPanelInfoHelper: MstKingGrowConfig has no row for king %d at %d", pKing->getBaseId(), nIdentity);
    if (pRow) growthOf(pRow, current);
    MstKingGrowConfigVo* pNext = pTable ? pTable->indexNextRecord(pKing->getBaseId(), nIdentity) : nullptr;
    if (pNext) growthOf(pNext, next);
    showGrowth(pRow ? current : nullptr, pNext ? next : nullptr);
}

void PlayerPanelInfoHelper::showGrowth(float const* pCurrent, float const* pNext)
{
    for (int i = 0; i < 3; ++i) {
        if (m_growth[i]) m_growth[i]->setText(pCurrent ? Utils::converFloatToString(pCurrent[i]) : std::string());
        if (m_growth[i + 3]) m_growth[i + 3]->setText(pNext ? Utils::converFloatToString(pNext[i]) : std::string());
    }
}

std::vector<std::string> PlayerPanelInfoHelper::growthTexts() const
{
    std::vector<std::string> texts;
    // The current growths come before the next ones, and a label that is not bound gives "", so
    // the places stay fixed.
    for (Label* pLabel : m_growth) texts.push_back(pLabel ? pLabel->getStringValue() : "");
    return texts;
}

void PlayerPanelInfoHelper::setProgressBar(float fLive, float fOutput, float fAssist)
{
    // No reference is taken on the bars here; their hosts own them. The list is emptied before
    // removeAllNodes drops the old bars, so that it keeps no pointer to a freed one.
    m_bars.clear();
    Widget* hosts[] = {m_pLiveRateBar, m_pOutputRateBar, m_pAssistRateBar};
    const float values[] = {fLive, fOutput, fAssist};
    // The three bars share the width of the live bar's panel, or 0 without that panel.
    const float fWidth = m_pLiveRateBar ? m_pLiveRateBar->getSize().width : 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (!hosts[i]) continue;
        hosts[i]->removeAllNodes();
        GameLoadingBar* pBar = GameLoadingBar::create(kBarFrames[i], fWidth, kBarHeight);
        if (!pBar) continue;
        pBar->setAnchorPoint(CCPointZero);
        // Values come in on a scale of 100 while the bar takes a fraction: a king's rate of 7
        // arrives as 70 and gives 0.7.
        pBar->setPercent(values[i] / 100.0f);
        hosts[i]->addNode(pBar);
        m_bars.push_back(pBar);
    }
}

void PlayerPanelInfoHelper::onOpen()
{
    // One bar after the other: each waits for those before it.
    float fStart = 0.0f;
    for (std::size_t i = 0; i < m_bars.size() && i < 3; ++i) {
        GameLoadingBar* pBar = m_bars[i];
        // Percents of 0.5, 0.8 and 1.0 take 0.2, 0.256 and 0.24 seconds, so the bars start at 0,
        // 0.2 and 0.456. A bar at 0 takes no time and delays nothing.
        const float fSeconds = pBar->getPercent() * kBarSeconds * kBarPace[i];
        // Actions of an earlier opening are stopped so that two growths do not run on one bar. The
        // anchor at the left edge, set in setProgressBar, makes the scale grow rightwards.
        pBar->stopAllActions();
        pBar->setScaleX(0);
        pBar->runAction(CCSequence::create(CCDelayTime::create(fStart), CCScaleTo::create(fSeconds, 1.0f, 1.0f), nullptr));
        fStart += fSeconds;
    }
}

void PlayerPanelInfoHelper::clearSkills()
{
    // Undoes what showSkillList did for each icon: listener, touch and then the reference, last
    // because the release may free the icon. m_pSelected points to one of these icons without a
    // reference, so it is reset as well.
    for (TeamPlayerSkill* pIcon : m_skillVec) {
        pIcon->m_clickEvents.removeNotifyInterface(this);
        pIcon->setTouchRegistered(false);
        pIcon->release();
    }
    m_skillVec.clear();
    m_pSelected = nullptr;
}

void PlayerPanelInfoHelper::showSkillList(const std::vector<int>& ids)
{
    clearSkills();
    if (!m_pSkillList) return;
    m_pSkillList->removeAllNodes();
    CCAlignNode* pRow = CCAlignNode::create();
    for (int nId : shownSkillIds(ids)) {
        TeamPlayerSkill* pIcon = TeamPlayerSkill::create(Singleton<SkillManager>::instance()->getSkillVoById(nId));
        // This reference, dropped in clearSkills, keeps the icon usable for that clean-up even
        // after its row is gone.
        pIcon->retain();
        pRow->addChild(pIcon);
        pIcon->m_clickEvents.addNotifyInterface(this);
        m_skillVec.push_back(pIcon);
    }
    pRow->alignItemsHorizontallyWithPadding(kSkillPadding, true);
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    pRow->setPosition(kSkillRowPosition);
    m_pSkillList->addNode(pRow);
    if (m_skillVec.empty()) {
        // Nothing to show: an empty row and an empty detail.
        if (m_pSkillDetail) m_pSkillDetail->updateSkillDetail(nullptr);
        return;
    }
    if (m_bSkillTouch)
        for (TeamPlayerSkill* pIcon : m_skillVec) pIcon->setTouchRegistered(true);
    m_pSelected = m_skillVec.front();
    m_pSelected->setSkillSelect(true);
    if (m_pSkillDetail) m_pSkillDetail->updateSkillDetail(m_pSelected->getSkillVo());
}

void PlayerPanelInfoHelper::onClickSkill(SkillBaseVo* pSkill)
{
    Sound::playClick();
    if (m_pSelected) m_pSelected->setSkillSelect(false);
    for (TeamPlayerSkill* pIcon : m_skillVec) {
        // Skills are matched by id, and the first icon with it wins. Without a match m_pSelected
        // stays, and the same icon is marked again.
        if (pSkill && pIcon->getSkillBaseId() == pSkill->getSkillId()) {
            m_pSelected = pIcon;
            break;
        }
    }
    if (m_pSelected) m_pSelected->setSkillSelect(true);
    if (m_pSkillDetail) m_pSkillDetail->updateSkillDetail(pSkill);
}

void PlayerPanelInfoHelper::switchSkillTouchCheck(bool bOn)
{
    m_bSkillTouch = bOn;
    for (TeamPlayerSkill* pIcon : m_skillVec) pIcon->setTouchRegistered(bOn);
}

void PlayerPanelInfoHelper::showDescription(const std::string& strText)
{
    if (!m_pDescLabel) return;
    m_pDescLabel->setText("");
    m_pDescLabel->removeAllNodes();
    CCSymbolParser parser;
    const CCSize box = m_pDescLabel->getSize();
    CCNode* pText = parser.parseSymbolFromString((kDescStyle + strText).c_str(), static_cast<int>(box.width), nullptr, false);
    if (!pText) return;
    // Nodes stand from the widget's anchor point: the text's top left goes to the box's.
    const CCPoint anchor = m_pDescLabel->getAnchorPoint();
    pText->setAnchorPoint(ccp(0, 1));
    // For a box of 200 x 100 anchored at its middle this gives (-100, 50); anchored at its top
    // left it gives (0, 0).
    pText->setPosition(ccp(-anchor.x * box.width, (1 - anchor.y) * box.height));
    m_pDescLabel->addNode(pText);
}
