/*
 * Shows the loop tasks of the current round, the progress through that round and the phase boxes
 * with their extra rewards. Everything visible is renewed by updateLoopViewDetail, which runs on
 * entering, when the board chooses this page and after a phase reward: it pulls the rows from the
 * engine, then redraws the round and each phase. Touching a box either asks the engine for its
 * reward or opens a board listing what it will give. The engine's answer to such a request comes
 * back through getLoopTaskPhaseReward.
 */
#include "GameModule/GameActivity/View/LoopTaskNodeView.h"

#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameActivity/View/ActivityViewConstants.h"
#include "GameModule/GameActivity/View/LoopTaskPhaseRwdBoard.h"
#include "GameModule/GameActivity/View/TaskRowCell.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/TaskModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILoadingBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/LoopTaskNode.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kBoxSheet = "Activity/LoopTask0";
// In phase order: phase 1 uses the first name. showPhase adds "_open" for a drawn phase, so the
// sheet needs both frames of each box.
const char* const kBoxFrames[LoopTaskNodeView::kPhases] = {"icon_box_silver", "icon_box_bronze", "icon_box_gold"};
// A share of the bar's height; being negative, it sets the marker below the bar's middle.
const float kMarkerDrop = -0.2f;

void setLabel(Widget* pWidget, const std::string& strText)
{
    if (Label* pLabel = dynamic_cast<Label*>(pWidget)) pLabel->setText(strText);
}
}  // namespace

// Stops listening here as well, for a page destroyed without having left the stage; after a normal
// exit the call does nothing. The retained objects may still be null when init failed early, which
// the release macro allows for.
LoopTaskNodeView::~LoopTaskNodeView()
{
    listen(false);
    if (m_pTable) {
        m_pTable->setDataSource(nullptr);
        m_pTable->setDelegate(nullptr);
    }
    CC_SAFE_RELEASE(m_pTableSwitch);
    CC_SAFE_RELEASE(m_pPageSwitch);
    CC_SAFE_RELEASE(m_pPhaseRwdBoard);
}

bool LoopTaskNodeView::init()
{
    if (!CCNode::init() || !initWidgetLayer(GAME_UNITY_ID::kLayout, nullptr, nullptr) || !findWidgets()) return false;
    // The boxes share one handler, which tells them apart by their tags.
    for (Widget* pBox : m_pImgBox) {
        pBox->setTouchEnabled(true);
        pBox->addTouchEventListener(this, toucheventselector(LoopTaskNodeView::onClickBoxView));
    }
    m_dataSource.setup(TaskRowCell::kRowSize,
                       [](LoopTaskCell* pCell, TaskConfig* pTask, unsigned int) { pCell->setTaskData(pTask); });
    m_pTable = addBoxTable(m_pBoxTable, &m_dataSource, this);
    m_pTable->setTouchEnabled(true);

    Widget* pRoot = getRootUIWidget();
    // Two switches work at two levels: this one swaps the table for its empty notice, the one
    // below swaps the whole page for the notice shown while the loop system is closed. Neither is
    // added to a node, so each is retained here and released in the destructor.
    m_pTableSwitch = CCWidgetBoxSwitch::create();
    m_pTableSwitch->retain();
    m_pTableSwitch->registerUIWidgetByName("box_loop_table", pRoot);
    m_pTableSwitch->registerUIWidgetByName("box_loop_table_empty", pRoot);
    m_pTableSwitch->switchToWidgetByName("box_loop_table");
    m_pPageSwitch = CCWidgetBoxSwitch::create();
    m_pPageSwitch->retain();
    m_pPageSwitch->registerUIWidgetByName("box_loop_task", pRoot);
    m_pPageSwitch->registerUIWidgetByName("box_loop_task_empty", pRoot);
    m_pPageSwitch->switchToWidgetByName("box_loop_task");

    // Made once and kept, then filled anew for each opening. Without it init fails, so
    // openLoopStageRwdBoard can use it unchecked.
    m_pPhaseRwdBoard = LoopTaskPhaseRwdBoard::create();
    CC_SAFE_RETAIN(m_pPhaseRwdBoard);
    return m_pPhaseRwdBoard != nullptr;
}

bool LoopTaskNodeView::findWidgets()
{
    Widget* pRoot = getRootUIWidget();
    // Checked only: the empty list's two boxes are the layout's own.
    Widget* pTableEmpty = nullptr;
    Widget* pTaskEmpty = nullptr;
    return bindWidgets(pRoot, {{"box_loop_table", m_pBoxTable},
                               {"lb_loop_round", m_pLabelRoundCount},
                               {"lb_firstround_rwd", m_pLabelFirstRound},
                               {"img_light_", m_pImgLight, 1},
                               {"img_box_", m_pImgBox, 1},
                               {"img_round_index", m_pImgCurrentRingIndex},
                               {"lb_round_index", m_pLabelCurrentRing},
                               {"bar_loop_progress", m_pBarRingIndex},
                               {"img_bg_progress", m_pImgBarRingBg},
                               {"box_loop_table_empty", pTableEmpty},
                               {"box_loop_task_empty", pTaskEmpty}});
}

void LoopTaskNodeView::listen(bool bOn)
{
    // Entered and left once each, whatever order the board and its layers go in.
    if (bOn == m_bListening) return;
    m_bListening = bOn;
    // The destructor comes through here too, so the engine is peeked at and may already be gone;
    // then there is no list left to be removed from.
    TaskManager* pEngine = Singleton<TaskManager>::peekInstance();
    if (!pEngine) return;
    if (bOn) {
        pEngine->m_taskListeners.addNotifyInterface(this);
    } else {
        pEngine->m_taskListeners.removeNotifyInterface(this);
    }
}

void LoopTaskNodeView::onEnter()
{
    CCWidgetLayer::onEnter();
    listen(true);
    updateLoopViewDetail();
}

void LoopTaskNodeView::onExit()
{
    CCWidgetLayer::onExit();
    // The lights and shakes repeat or run on their own, so they are ended on leaving; entering
    // starts them again through updateLoopViewDetail.
    stopPhaseActions();
    listen(false);
}

void LoopTaskNodeView::setLoopTouchEnable(bool bOn)
{
    setTouchEnable(bOn);
    m_pTable->setTouchEnabled(bOn);
}

// While the loop system is closed, the page shows its notice and leaves rows and boxes untouched.
// Otherwise the engine writes straight into the row source's vector, which is why the reload has
// to come right after. An empty list swaps in the table's empty notice, but the round and the
// phases are still drawn.
void LoopTaskNodeView::updateLoopViewDetail()
{
    if (!ConditionRule::isSystemOpenById(SystemId::kLoopTask)) {
        m_pPageSwitch->switchToWidgetByName("box_loop_task_empty");
        return;
    }
    m_pPageSwitch->switchToWidgetByName("box_loop_task");
    Singleton<TaskManager>::instance()->getLoopTaskData(m_dataSource.getItems());
    m_pTable->reloadData(true);
    m_pTableSwitch->switchToWidgetByName(m_dataSource.getItems().empty() ? "box_loop_table_empty" : "box_loop_table");
    showRound();
    for (int n = 1; n <= kPhases; ++n) showPhase(n);
}

void LoopTaskNodeView::showRound()
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    const int nRound = pEngine->getLoopRoundCount();
    // Zero for both means no round, and that is what remains if the engine sets neither.
    int nIndex = 0;
    int nCount = 0;
    pEngine->getLoopTaskIndex(nIndex, nCount);
    LocalString* pTexts = Singleton<LocalString>::instance();
    setLabel(m_pLabelRoundCount, pTexts->replaceString("8_LoopTaskIndexFullTitle", nRound, nIndex));
    setLabel(m_pLabelCurrentRing, pTexts->replaceString("8_LoopTaskIndexShortTitle", nIndex));
    // Round 1 has rewards of its own, the same ones openLoopStageRwdBoard picks for it.
    m_pLabelFirstRound->setVisible(nRound == 1);

    // Without a round the bar stands empty with the marker at its start.
    const float fPlace = nCount > 0 ? static_cast<float>(nIndex) / static_cast<float>(nCount) : 0.0f;
    const CCSize barSize = m_pImgBarRingBg->getSize();
    // Positions count from the bar's middle, hence the 0.5 taken off. At task 3 of 10 on a bar 400
    // wide the marker stands at -80; at 10 of 10 it reaches the right end at 200.
    m_pImgCurrentRingIndex->setPosition(ccp(barSize.width * (fPlace - 0.5f), barSize.height * kMarkerDrop));
    // In whole numbers, so 7 of 10 reads 70, not a float's 69.
    const int nPercent = nCount > 0 ? nIndex * 100 / nCount : 0;
    static_cast<LoadingBar*>(m_pBarRingIndex)->setPercent(nPercent);
}

// Phases count from 1 and the arrays from 0, so nPhase has to lie within 1 to kPhases. This runs
// on every update, so old actions are stopped before new ones start; otherwise turns and shakes
// would pile up on the same widget.
void LoopTaskNodeView::showPhase(int nPhase)
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    const bool bCanDraw = pEngine->checkLoopPhaseCanDraw(nPhase);
    Widget* pLight = m_pImgLight[nPhase - 1];
    pLight->stopAllActions();
    pLight->setVisible(bCanDraw);
    if (bCanDraw)
        pLight->runAction(CCRepeatForever::create(CCRotateBy::create(
            ActivityViewConstants::kLightTurnSeconds, ActivityViewConstants::kLightTurnDegrees)));

    const std::string strFrame = std::string(kBoxFrames[nPhase - 1]) +
                                 (pEngine->checkLoopPhaseHasDrawn(nPhase) ? "_open" : "") + pngExtension;
    // The frame is then looked up by name among the loaded sheets, so its sheet has to be loaded
    // before loadTexture.
    loadSheetForFrame(kBoxSheet, strFrame.c_str());
    Widget* pBox = m_pImgBox[nPhase - 1];
    static_cast<ImageView*>(pBox)->loadTexture(strFrame.c_str(), UI_TEX_TYPE_PLIST);
    pBox->stopAllActions();
    // A shake stopped midway can leave the box tilted; this sets it upright before the next one or
    // for good.
    pBox->setRotation(0);
    if (bCanDraw) pBox->runAction(ActionFactory::createShake());
}

void LoopTaskNodeView::stopPhaseActions()
{
    for (int n = 0; n < kPhases; ++n) {
        if (m_pImgLight[n]) m_pImgLight[n]->stopAllActions();
        if (m_pImgBox[n]) m_pImgBox[n]->stopAllActions();
    }
}

void LoopTaskNodeView::onClickBoxView(CCObject* pSender, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    Widget* pBox = dynamic_cast<Widget*>(pSender);
    if (!pBox) {
        CCLog("LoopTaskNodeView: a phase box's touch came without its box (pImgBox); ignored");
        return;
    }
    Sound::playClick();
    // The tag serves as the phase number, so the layout has to tag the boxes from 1 in the order
    // of the phases.
    openLoopStageRwdBoard(pBox->getTag());
}

// A touch has three outcomes: a drawn phase does nothing, one that can be drawn sends the request,
// and one not yet reached shows its rewards as a preview. The rewards are worked out before the
// last two part, since both need them.
void LoopTaskNodeView::openLoopStageRwdBoard(int nPhase)
{
    TaskManager* pEngine = Singleton<TaskManager>::instance();
    if (pEngine->checkLoopPhaseHasDrawn(nPhase)) return;
    LoopTaskStageConfigVo* pStage = findGameRecord<LoopTaskStageConfigVo>(LoopTaskStageConfig, nPhase);
    if (!pStage) {
        CCLog("Table %s has no row %d: the phase box shows nothing", LoopTaskStageConfig, nPhase);
        return;
    }
    // The round now running decides: round 1 reads the first-round column, round 2 and later the
    // other one.
    const std::string strRewards =
        pEngine->getLoopRoundCount() == 1 ? pStage->getFirstRoundRewards() : pStage->getOtherRoundRewards();
    std::vector<CRewardVo> rewards;
    Singleton<RewardManager>::instance()->getRwdListByRwdStr(strRewards, rewards);
    if (pEngine->checkLoopPhaseCanDraw(nPhase)) {
        // The pop-up follows the engine's report of the reward.
        pEngine->getTaskCRewardVo() = rewards;
        pEngine->reqReceiveLoopRewards(nPhase);
        return;
    }
    // List and title are set before the push, because the same board object still holds those of
    // the phase shown last.
    m_pPhaseRwdBoard->setRwdList(rewards);
    std::string strTitle =
        Singleton<LocalString>::instance()->replaceString("8_LoopTaskStageRwdBoardTitle", pStage->getTaskCount());
    m_pPhaseRwdBoard->setRwdBoardTitle(strTitle);
    m_pPhaseRwdBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// The page is renewed first, so the box is redrawn from the engine's new state before the pop-up
// covers it.
void LoopTaskNodeView::getLoopTaskPhaseReward(int)
{
    updateLoopViewDetail();
    TaskRowCell::popReceivedRewards();
}
