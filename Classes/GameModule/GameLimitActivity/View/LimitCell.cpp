/*
 * Fills one table cell with a stage and keeps its cooldown text running. init binds the widgets,
 * and setTimeDungeonData then redraws the cell from the manager's record and starts the one-second
 * timer when the stage is cooling down. updateCdTime counts that timer down and, at zero, goes
 * back through setTimeDungeonData, so the server clock rather than the local count decides what is
 * shown next.
 */
#include "GameModule/GameLimitActivity/View/LimitCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "GameData/TimeFormat.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const CCSize kCellSize(500, 110);
}  // namespace GAME_UNITY_ID

const int kTitleWidth = 400;

LocalString& texts()
{
    return *Singleton<LocalString>::instance();
}
}  // namespace

bool LimitCell::init()
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(GAME_UNITY_ID::kCellSize);
    CCWidgetLayer* pLayer = CCWidgetLayer::create(("LimitActivity/LimitItem" + ejExtension).c_str());
    addChild(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    return bindWidgets(pRoot, {{"Label_LimitTitle", m_pLabelLimitTitle},
                               {"Label_Award", m_pLabelAward},
                               {"Label_Prompt", m_pLabelPrompt},
                               {"Image_Tili", m_pImageTili},
                               {"Label_Tili", m_pLabelTili},
                               {"Image_Shade", m_pImageShade},
                               {"Image_Lock", m_pImage_Lock}});
}

void LimitCell::setTimeDungeonData(TimeDungeonCustomConfigVo* pStage)
{
    m_pStage = pStage;
    // A reused cell must not go on counting down the stage it showed before.
    unschedule(schedule_selector(LimitCell::updateCdTime));
    m_nCdTime = -1;
    // The check stands after the timer is stopped, so a cell given no stage also stops counting.
    if (!pStage || !m_pLabelLimitTitle || !m_pLabelAward || !m_pLabelPrompt || !m_pImageTili || !m_pLabelTili ||
        !m_pImageShade || !m_pImage_Lock)
        return;
    TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::instance();
    const TimeDungeonProtocol::TimeDungeonCustomVO record = pManager->getTimeDungeonCustomDataById(pStage->getId());
    const int nState = pManager->checkTimeDungenCustom(pStage->getId());

    m_pLabelAward->setText(pStage->getDesc());
    showTitle(pStage, record.passed != 0, nState);

    // A cost below 1 hides the stamina image and leaves the label's text alone.
    const bool bStamina = pStage->getExpendConsValue() >= 1;
    m_pImageTili->setVisible(bStamina);
    if (bStamina) m_pLabelTili->setText(std::to_string(pStage->getExpendConsValue()));

    // Playable takes both the stage's own state and its dungeon's; the dungeon is asked only when
    // the stage passes.
    const bool bLocked = nState != TimeDungeonManager::kCustomPlayable || !pManager->checkTimeDungen(pStage->getDungeonId());
    m_pImageShade->setVisible(bLocked);
    m_pImage_Lock->setVisible(bLocked);
    m_pLabelPrompt->setVisible(!bLocked);
    setIsLock(bLocked);
    // A locked cell hides its prompt, so it needs no wins text and starts no timer.
    if (bLocked) return;

    const long lNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    // The record holds milliseconds and the clock seconds, hence the division before the two are
    // compared.
    const long lLast = static_cast<long>(record.lastFightTime / 1000);
    const std::string strWins = texts()["25_surplusTime"];
    // Spent wins are tested before the cooldown: with none left the cell shows 0 of the maximum
    // and no countdown.
    if (record.winCount >= pStage->getWinMax()) {
        m_pLabelPrompt->setText(strWins + "0/" + std::to_string(pStage->getWinMax()));
        m_pLabelPrompt->setColor(gRedColor);
    } else if (pStage->getCd() < 1 || lNow - lLast >= pStage->getCd()) {
        m_pLabelPrompt->setText(strWins + std::to_string(pStage->getWinMax() - record.winCount) + "/" +
                                std::to_string(pStage->getWinMax()));
        m_pLabelPrompt->setColor(gQualityGreen);
    } else {
        // With a cooldown of 300, a last fight at 1000 and now at 1120, 300 - 1120 + 1000 leaves
        // 180 seconds. The branch above has taken every case that would give 0 or less.
        m_nCdTime = static_cast<int>(pStage->getCd() - lNow + lLast);
        showFightAgain();
        schedule(schedule_selector(LimitCell::updateCdTime), 1.0f);
    }
}

void LimitCell::showTitle(TimeDungeonCustomConfigVo* pStage, bool bOpened, int nState)
{
    m_pLabelLimitTitle->setText(pStage->getCustomName());
    std::string strTitle = "[s:22 c:0xf2b230]" + pStage->getCustomName();
    // A passed stage gets the open text whatever nState says. A state that none of the branches
    // names leaves the bare name.
    if (bOpened)
        strTitle += texts()["25_open"];
    else if (nState == TimeDungeonManager::kCustomLevelTooLow)
        strTitle += texts().replaceString("25_OpenLevel", pStage->getOpenLevel());
    else if (nState == TimeDungeonManager::kCustomPreviousNotOpen)
        strTitle += texts()["25_notOpen"];
    CCNode* pTitle = m_parser.parseSymbolFromString(strTitle.c_str(), kTitleWidth, nullptr, false);
    m_pLabelLimitTitle->setText("");
    // The node of the stage shown before must go, or a reused cell would draw two titles over each
    // other. When parsing gives no node the title stays blank.
    m_pLabelLimitTitle->removeAllNodes();
    if (!pTitle) return;
    pTitle->setAnchorPoint(ccp(0, 0.5f));
    m_pLabelLimitTitle->addNode(pTitle);
}

void LimitCell::showFightAgain()
{
    m_pLabelPrompt->setText(std::string(texts()["25_fightAgain"]) + " " + getTimeFormate(m_nCdTime, 4));
    m_pLabelPrompt->setColor(gDarkYellow);
}

void LimitCell::updateCdTime(float)
{
    --m_nCdTime;
    if (m_nCdTime <= 0) {
        unschedule(schedule_selector(LimitCell::updateCdTime));
        // This sets m_nCdTime afresh and starts a new countdown if the server clock says that the
        // cooldown still has time to run.
        if (m_pStage) setTimeDungeonData(m_pStage);
        return;
    }
    if (m_pLabelPrompt) showFightAgain();
}
