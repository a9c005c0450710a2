#include "GameModule/GameActivity/View/DialyTaskCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameActivity/TaskShortcuts.h"
#include "GameModule/GameActivity/View/DailyTaskList.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameReward/RewardManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/TaskModel.h"
#include "GameModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/MoneyBar.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {
const char* const kLayout = "Activity/DailyTaskItem.ExportJson";
const char* const kGlowName = "summon_button";
const int kClickSound = 107;
const int kRecharge = 4022;
const int kGuideReceiveTask = 4999;
const int kGuideGoTask = 4002;
const float kRewardStep = 110.0f;
const float kRewardLeft = 10.0f;
const float kDescriptionWidth = 400;
const float kGlowScaleX = 1.2f;
const CCSize kCellSize(620, 110);

std::string glowFile()
{
    return animationPath + "ui/team/summon_button" + ejExtension;
}

std::string textOf(const char* pszKey)
{
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(pszKey);
    return pszText ? pszText : "";
}
}  // namespace

DialyTaskCell::DialyTaskCell()
{
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(glowFile().c_str());
}

DialyTaskCell::~DialyTaskCell()
{
    if (m_pArmature) m_pArmature->getAnimation()->stop();
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(glowFile().c_str());
    CC_SAFE_RELEASE(m_pStateSwitch);
}

DialyTaskCell* DialyTaskCell::create()
{
    DialyTaskCell* pCell = new DialyTaskCell();
    if (!pCell->init()) {
        delete pCell;
        return nullptr;
    }
    pCell->autorelease();
    return pCell;
}

bool DialyTaskCell::init()
{
    m_pItemLayer = CCWidgetLayer::create(kLayout, this, initbuttoneventselector(DialyTaskCell::initButtonEvents));
    if (!m_pItemLayer) return false;
    addChild(m_pItemLayer);
    Widget* pRoot = m_pItemLayer->getRootUIWidget();
    m_pAwardIcon = BoardWidgets::find<Widget>(pRoot, "res_icon", "m_pAwardIcon");
    m_pAwardName = BoardWidgets::find<Widget>(pRoot, "award_Name", "m_pAwardName");
    m_pAwardText = BoardWidgets::find<Widget>(pRoot, "award", "m_pAwardText");
    m_pImageShade = BoardWidgets::find<Widget>(pRoot, "ImageShade", "m_pImageShade");
    m_pLabelDate = BoardWidgets::find<Widget>(pRoot, "LabelDate", "m_pLabelDate");
    m_pGetWidget = BoardWidgets::find<Widget>(pRoot, "ButtonGet", "m_pGetWidget");
    if (!BoardWidgets::requireAll({{m_pAwardIcon, "m_pAwardIcon"},
                                   {m_pAwardName, "m_pAwardName"},
                                   {m_pAwardText, "m_pAwardText"},
                                   {m_pImageShade, "m_pImageShade"},
                                   {m_pLabelDate, "m_pLabelDate"},
                                   {m_pGetWidget, "m_pGetWidget"},
                                   {BoardWidgets::find<Widget>(pRoot, "ButtonGo", "ButtonGo"), "ButtonGo"},
                                   {BoardWidgets::find<Widget>(pRoot, "ImageFinish", "ImageFinish"), "ImageFinish"}},
                                  kLayout))
        return false;
    m_pStateSwitch = CCWidgetBoxSwitch::create();
    m_pStateSwitch->retain();
    for (const char* pszName : {"ButtonGet", "ButtonGo", "ImageFinish", "LabelDate"})
        m_pStateSwitch->registerUIWidgetByName(pszName, pRoot);
    m_pStateSwitch->hideAllWidget();
    m_pArmature = CCArmature::create(kGlowName);
    if (m_pArmature) {
        m_pArmature->setVisible(false);
        m_pArmature->setScaleX(kGlowScaleX);
        // Behind the button's face, so its title stays readable.
        m_pGetWidget->addNode(m_pArmature, -1);
    } else {
        CCLog("DialyTaskCell: the armature \"%s\" of %s is missing; the receive button does not glow", kGlowName,
              glowFile().c_str());
    }
    setContentSize(kCellSize);
    return true;
}

void DialyTaskCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("ButtonGet", this, uibuttoneventselector(DialyTaskCell::onButton));
    pLayer->registerButtonEvent("ButtonGo", this, uibuttoneventselector(DialyTaskCell::onButton));
}

void DialyTaskCell::onEnter()
{
    CCTableViewCell::onEnter();
    if (!m_pTask || !m_pItemLayer) return;
    const int nTaskId = m_pTask->getTaskId();
    const char* pszWidget = nTaskId == kGuideReceiveTask ? "ButtonGet" : nTaskId == kGuideGoTask ? "ButtonGo" : nullptr;
    if (!pszWidget) return;
    Widget* pWidget = m_pItemLayer->getChildUIWidgetByName(pszWidget);
    GameNotify::postNotification(nTaskId == kGuideReceiveTask ? GuideEvent::DialyTaskCell_onEnter_ButtonGet
                                                              : GuideEvent::DialyTaskCell_onEnter_ButtonGo,
                                 pWidget ? pWidget->getVirtualRenderer() : nullptr, nullptr);
}

void DialyTaskCell::setTaskData(TaskConfig* pTask)
{
    m_pTask = pTask;
    if (!pTask || !m_pStateSwitch) return;
    showState(pTask);
    showRewards(pTask);
    if (Label* pName = dynamic_cast<Label*>(m_pAwardName)) pName->setText("");
    m_pAwardName->removeAllNodes();
    showTimeWindow(pTask);
    showDescription(pTask);
    m_pAwardIcon->removeAllChildren();
    ImageView* pIcon = ImageView::create();
    pIcon->loadTexture((goodsPath + pTask->getPicture() + pngExtension).c_str());
    m_pAwardIcon->addChild(pIcon);
}

void DialyTaskCell::showState(TaskConfig* pTask)
{
    const int nState = pTask->getState();
    if (nState & TaskConfig::kStateDrawn) {
        m_pStateSwitch->switchToWidgetByName("ImageFinish");
        m_pImageShade->setVisible(true);
        if (m_pArmature) {
            m_pArmature->getAnimation()->stop();
            m_pArmature->setVisible(false);
        }
    } else if (nState & TaskConfig::kStateDone) {
        m_pStateSwitch->switchToWidgetByName("ButtonGet");
        m_pImageShade->setVisible(false);
        if (m_pArmature) {
            m_pArmature->getAnimation()->stop();
            m_pArmature->setVisible(true);
            m_pArmature->getAnimation()->playByIndex(0);
        }
    } else if (nState & TaskConfig::kStateAccepted) {
        m_pStateSwitch->switchToWidgetByName("ButtonGo");
        m_pImageShade->setVisible(false);
    }
}

void DialyTaskCell::showRewards(TaskConfig* pTask)
{
    m_pAwardText->removeAllNodes();
    m_rewards.clear();
    Utils::StringDeque drops;
    Utils::split(pTask->getRewardId(), "|", drops, true);
    int nShown = 0;
    for (const std::string& strDrop : drops) {
        const int nDropId = Utils::converToInt(strDrop);
        TaskDropConfigVo* pDrop = findGameRecord<TaskDropConfigVo>(TaskDropConfig, nDropId);
        RewardNewBaseVo* pReward = pDrop ? findGameRecord<RewardNewBaseVo>(NewRewardConfig, pDrop->getRewardId()) : nullptr;
        if (!pReward) {
            CCLog("%s id = %d: drop %d or its reward row is missing; the reward is not shown", DailyTask,
                  pTask->getTaskId(), nDropId);
            continue;
        }
        const int nAmount = Utils::converToInt(pDrop->getNum());
        MoneyBar* pBar = pReward->getRewardType() != 0
                             ? MoneyBar::create(pReward->getRewardType(), nAmount, gLightColor)
                             : MoneyBar::createWithBaesdID(pReward->getId(), 0, nAmount, gLightColor);
        if (pBar) {
            pBar->setAnchorPoint(ccp(0, 0.5f));
            pBar->setPosition(ccp(kRewardLeft + kRewardStep * nShown, 0));
            m_pAwardText->addNode(pBar);
        }
        ++nShown;
        CRewardVo reward;
        if (Singleton<RewardManager>::instance()->getTaskDropRewardsById(nDropId, reward)) m_rewards.push_back(reward);
    }
}

void DialyTaskCell::showTimeWindow(TaskConfig* pTask)
{
    std::string strStart;
    std::string strEnd;
    if (!DailyTaskList::timeWindow(pTask, strStart, strEnd)) return;
    const int nHour = Singleton<Clock>::instance()->getServerZoneDateNow()->tm_hour;
    // The end hour itself still counts as open.
    if (nHour >= Utils::converToInt(strStart) && nHour <= Utils::converToInt(strEnd)) return;
    if (Label* pDate = dynamic_cast<Label*>(m_pLabelDate)) {
        pDate->setText(Singleton<LocalString>::instance()->replaceString("8_NotTime", strStart, strEnd));
        pDate->setColor(gLightColor);
    }
    m_pStateSwitch->switchToWidgetByName("LabelDate");
}

void DialyTaskCell::showDescription(TaskConfig* pTask)
{
    std::string strText = textOf("8_yellowText") + pTask->getDescribtion();
    if ((pTask->getState() & (TaskConfig::kStateDone | TaskConfig::kStateDrawn)) == 0) {
        strText += textOf("8_red");
        strText += pTask->getTaskId() == kRecharge
                       ? textOf("24_NotBuy")
                       : "(" + std::to_string(pTask->getDoneNum()) + "/" + std::to_string(pTask->getMaxNum()) + ")";
    }
    CCNode* pText = m_parser.parseSymbolFromString(strText.c_str(), static_cast<int>(kDescriptionWidth), nullptr, false);
    if (!pText) return;
    pText->setAnchorPoint(ccp(0, 0.5f));
    m_pAwardName->addNode(pText);
}

void DialyTaskCell::onButton(Button* pButton)
{
    if (!pButton || !m_pTask) return;
    const std::string strName = pButton->getName();
    if (strName == "ButtonGet") {
        Singleton<SoundManager>::instance()->playEffectById(kClickSound, false);
        TaskManager* pEngine = Singleton<TaskManager>::instance();
        pEngine->getTaskCRewardVo() = m_rewards;
        pEngine->reqReceiveReward(m_pTask->getTaskId());
    } else if (strName == "ButtonGo") {
        TaskShortcuts::go(m_pTask->getGoto(), TaskShortcuts::kDailyCell);
    }
}
