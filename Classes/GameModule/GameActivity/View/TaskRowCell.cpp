/*
 * Builds and fills the part of a task row that its subclasses share. A subclass calls initRow once
 * and showTaskParts for each task it shows, which turns the reward ids into amount bars and into
 * the m_rewards list. The receive button copies that list into the TaskManager and then sends the
 * request; popReceivedRewards later shows what the manager holds. The buttons act only while
 * m_pTask is set, and the code here only reads that field.
 */
#include "GameModule/GameActivity/View/TaskRowCell.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/TaskModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/MoneyBar.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const CCSize kCellSize(620, 110);
}  // namespace GAME_UNITY_ID

const char* const kGlowName = "summon_button";
const int kRecharge = 4022;
const float kRewardStep = 110.0f;
const float kRewardLeft = 10.0f;
// The description wraps before the row's button (its left edge at 475 of the row, the text starting at 105).
const int kDescriptionWidth = 360;
const float kGlowScaleX = 1.2f;
// Behind the button's face (-2) and title (-1), so the title stays readable.
const int kGlowZ = -3;

std::string glowFile()
{
    return animationPath + "ui/team/summon_button" + ejExtension;
}

std::string textOf(const char* pszKey)
{
    // A null text for the key becomes an empty string, because a std::string must not be built
    // from a null pointer.
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(pszKey);
    return pszText ? pszText : "";
}
}  // namespace

// The height is the cell's own 110 plus a gap of 5.
const CCSize TaskRowCell::kRowSize(620, 115);

TaskRowCell::GlowData::GlowData()
{
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(glowFile().c_str());
}

TaskRowCell::GlowData::~GlowData()
{
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(glowFile().c_str());
}

TaskRowCell::~TaskRowCell()
{
    if (m_pArmature) m_pArmature->getAnimation()->stop();
    // Balances the retain in initRow. The pointer is still null when initRow failed before making
    // the switch, which the macro accepts.
    CC_SAFE_RELEASE(m_pStateSwitch);
}

bool TaskRowCell::initRow(const char* pszLayout, std::initializer_list<const char*> stateWidgets)
{
    m_pItemLayer = CCWidgetLayer::create(pszLayout, this, initbuttoneventselector(TaskRowCell::initButtonEvents));
    if (!m_pItemLayer) return false;
    addChild(m_pItemLayer);
    Widget* pRoot = m_pItemLayer->getRootUIWidget();
    if (!bindWidgets(pRoot, {{"res_icon", m_pAwardIcon},
                             {"award_Name", m_pAwardName},
                             {"award", m_pAwardText},
                             {"ImageShade", m_pImageShade},
                             {"ButtonGet", m_pGetWidget}}))
        return false;
    // The state widgets are looked up before the switch exists, so a layout lacking one fails here
    // and nothing is left half registered.
    for (const char* pszName : stateWidgets) {
        if (!bindWidget<Widget>(pRoot, pszName)) return false;
    }
    m_pStateSwitch = CCWidgetBoxSwitch::create();
    // The switch is not added as a child of the row, so this reference keeps it alive until the
    // destructor.
    m_pStateSwitch->retain();
    for (const char* pszName : stateWidgets) m_pStateSwitch->registerUIWidgetByName(pszName, pRoot);
    m_pStateSwitch->hideAllWidget();
    // The glow is optional: without the armature the row still succeeds, and playGlow and stopGlow
    // return at once.
    m_pArmature = BoardWidgets::createLoadedArmature(kGlowName, pszLayout);
    if (m_pArmature) {
        m_pArmature->setVisible(false);
        m_pArmature->setScaleX(kGlowScaleX);
        m_pGetWidget->addNode(m_pArmature, kGlowZ);
    }
    setContentSize(GAME_UNITY_ID::kCellSize);
    return true;
}

void TaskRowCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("ButtonGet", this, uibuttoneventselector(TaskRowCell::onButton));
    pLayer->registerButtonEvent("ButtonGo", this, uibuttoneventselector(TaskRowCell::onButton));
}

void TaskRowCell::stopGlow()
{
    if (!m_pArmature) return;
    m_pArmature->getAnimation()->stop();
    m_pArmature->setVisible(false);
}

void TaskRowCell::playGlow()
{
    if (!m_pArmature) return;
    // Stopping first makes a glow that is already running start over. stopGlow also hides the
    // armature, so it has to be made visible after this call.
    stopGlow();
    m_pArmature->setVisible(true);
    m_pArmature->getAnimation()->playByIndex(0);
}

void TaskRowCell::showTaskParts(TaskConfig* pTask, const std::string& strRewardIds)
{
    showRewards(strRewardIds, pTask->getTaskId());
    showDescription(pTask);
    showIcon(pTask);
}

void TaskRowCell::showRewards(const std::string& strRewardIds, int nTaskId)
{
    // A row is filled again for other tasks, so the old bars and the old list go together before
    // new ones are added.
    m_pAwardText->removeAllNodes();
    m_rewards.clear();
    Utils::StringDeque drops;
    Utils::split(strRewardIds, "|", drops, true);
    int nShown = 0;
    for (const std::string& strDrop : drops) {
        const int nDropId = Utils::converToInt(strDrop);
        TaskDropConfigVo* pDrop = findGameRecord<TaskDropConfigVo>(TaskDropConfig, nDropId);
        RewardNewBaseVo* pReward = pDrop ? findGameRecord<RewardNewBaseVo>(NewRewardConfig, pDrop->getRewardId()) : nullptr;
        // An id without its rows is skipped before nShown grows, so the next reward takes its
        // place in the strip.
        if (!pReward) {
            CCLog("Task %d: drop %d or its reward row is missing; the reward is not shown", nTaskId, nDropId);
            continue;
        }
        const int nAmount = Utils::converToInt(pDrop->getNum());
        // A non-zero reward type picks the bar by type; type 0 picks it by the reward row's own
        // id.
        MoneyBar* pBar = pReward->getRewardType() != 0
                             ? MoneyBar::create(pReward->getRewardType(), nAmount, gLightColor)
                             : MoneyBar::createWithBaesdID(pReward->getId(), 0, nAmount, gLightColor);
        if (pBar) {
            pBar->setAnchorPoint(ccp(0, 0.5f));
            // The bars stand 110 apart from 10: the first at x 10, the second at 120, the third at
            // 230.
            pBar->setPosition(ccp(kRewardLeft + kRewardStep * nShown, 0));
            m_pAwardText->addNode(pBar);
        }
        ++nShown;
        CRewardVo reward;
        // The list for the pop-up is filled apart from the bars, so a drop the RewardManager
        // cannot resolve may have a bar but no entry in m_rewards.
        if (Singleton<RewardManager>::instance()->getTaskDropRewardsById(nDropId, reward)) m_rewards.push_back(reward);
    }
}

void TaskRowCell::showDescription(TaskConfig* pTask)
{
    if (Label* pLabel = dynamic_cast<Label*>(m_pAwardName)) pLabel->setText("");
    m_pAwardName->removeAllNodes();
    std::string strText = textOf("8_yellowText") + pTask->getDescribtion();
    // A task neither done nor drawn gets a suffix after the "8_red" text: 3 done of 10 gives
    // "(3/10)", while task 4022 gets the "24_NotBuy" text in place of a count.
    if ((pTask->getState() & (TaskConfig::kStateDone | TaskConfig::kStateDrawn)) == 0) {
        strText += textOf("8_red");
        strText += pTask->getTaskId() == kRecharge
                       ? textOf("24_NotBuy")
                       : "(" + std::to_string(pTask->getDoneNum()) + "/" + std::to_string(pTask->getMaxNum()) + ")";
    }
    CCNode* pText = m_parser.parseSymbolFromString(strText.c_str(), kDescriptionWidth, nullptr, false);
    if (!pText) return;
    pText->setAnchorPoint(ccp(0, 0.5f));
    m_pAwardName->addNode(pText);
}

void TaskRowCell::showIcon(TaskConfig* pTask)
{
    m_pAwardIcon->removeAllChildren();
    ImageView* pPicture = ImageView::create();
    pPicture->loadTexture((goodsPath + pTask->getPicture() + pngExtension).c_str());
    m_pAwardIcon->addChild(pPicture);
}

void TaskRowCell::onButton(Button* pButton)
{
    if (!pButton || !m_pTask) return;
    const std::string strName = pButton->getName();
    if (strName == "ButtonGet") {
        Sound::playClick();
        TaskManager* pEngine = Singleton<TaskManager>::instance();
        // The list is handed over before the request, since popReceivedRewards reads it from the
        // manager. It is a copy, so refilling this row while the answer is awaited does not change
        // it.
        pEngine->getTaskCRewardVo() = m_rewards;
        pEngine->reqReceiveReward(m_pTask->getTaskId());
    } else if (strName == "ButtonGo") {
        TaskShortcuts::go(m_pTask->getGoto(), m_owner);
    }
}

void TaskRowCell::popReceivedRewards()
{
    GainRewarAct* pAct = GainRewarAct::create();
    pAct->init();
    // A temporary copy is passed, so the manager's own list stays as it was.
    pAct->setRewardInfo(std::vector<CRewardVo>(Singleton<TaskManager>::instance()->getTaskCRewardVo()));
    pAct->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
