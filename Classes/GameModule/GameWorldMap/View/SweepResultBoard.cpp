/*
 * Plays the result of a sweep as a growing column of blocks. setRewardDetail stores the result and
 * starts a timer whose ticks each add one fight's rewards and sum them; its completion starts an
 * action sequence that adds the closing picture, then the total, and then clears the playing flag.
 * Each new block goes through addToColumn, which realigns the column and scrolls to the newest
 * entry. The timer is rebuilt on entry and dropped on exit, while the column and the touch check
 * last as long as the board.
 */
#include "GameModule/GameWorldMap/View/SweepResultBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameModule/GameWorldMap/View/SweepFinishNode.h"
#include "GameModule/GameWorldMap/View/SweepRewardNode.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kFightStep = 0.9f;
const float kScrollTime = 0.1f;
}  // namespace

SweepResultBoard::~SweepResultBoard()
{
    // The check and the timer are cut off from the board before their release, so that neither can
    // call into a destroyed board if something else still holds them.
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pColumn);
    if (m_pFightTimer) {
        m_pFightTimer->stopTimer();
        m_pFightTimer->setSecondCallBack(nullptr);
        m_pFightTimer->seCompletetCallBack(nullptr);
    }
    CC_SAFE_RELEASE(m_pFightTimer);
}

void SweepResultBoard::initSingleton()
{
    CCNode::init();
    TipPanel::initSingleton();
}

void SweepResultBoard::initShowStyle()
{
    setShowStyle(false, false, false);
}

void SweepResultBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Map/SweepResult" + ejExtension).c_str(), this,
                                                  initbuttoneventselector(SweepResultBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    if (m_pBoxResPanel) {
        m_pResBar = GameResBar::create(ResBarBoxes().stamina().gold().crystal());
        m_pResBar->setAnchorPoint(ccp(0, 0));
        m_pBoxResPanel->addNode(m_pResBar);
    }
    m_pColumn = CCAlignNode::create();
    // The board keeps its own reference because the scroll view, the column's other holder, is
    // made only when the layout has m_pBoxScroll.
    m_pColumn->retain();
    m_pColumn->setAlignMode(kNodeAlignLeft);
    if (m_pBoxScroll) {
        m_pScrollView = CCScrollViewEx::create(m_pBoxScroll->getSize(), m_pColumn);
        m_pScrollView->setDirection(kCCScrollViewDirectionExVertical);
        m_pScrollView->setAnchorPoint(ccp(0, 0));
        m_pBoxScroll->addNode(m_pScrollView);
    }
    m_pTouchCheck = NodeTouchCheck::create(m_pContent);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
}

void SweepResultBoard::initButtonEvents(CCWidgetLayer*) {}

void SweepResultBoard::onUIButton(Button*) {}

void SweepResultBoard::onOpen()
{
    TipPanel::onOpen();
    // The outside touch is watched only between onOpen and onClose.
    m_pTouchCheck->setupCheck();
}

void SweepResultBoard::onClose()
{
    TipPanel::onClose();
    m_pTouchCheck->closeCheck();
    // The closing sequence runs on the widget layer, so stopping that layer's actions keeps it
    // from adding blocks to a closed board.
    if (getWidgetLayer()) getWidgetLayer()->stopAllActions();
    m_pColumn->removeAllChildrenWithCleanup(true);
    m_pColumn->stopAllActions();
}

void SweepResultBoard::onEnter()
{
    TipPanel::onEnter();
    makeFightTimer();
}

void SweepResultBoard::onExit()
{
    if (m_pFightTimer) {
        // A timer left scheduled would keep itself and its calls alive.
        m_pFightTimer->stopTimer();
        m_pFightTimer->setSecondCallBack(nullptr);
        m_pFightTimer->seCompletetCallBack(nullptr);
        CC_SAFE_RELEASE_NULL(m_pFightTimer);
    }
    TipPanel::onExit();
}

// The layer, the outside touch and the scroll view switch together; leaving one out would let a
// disabled board still scroll or close.
void SweepResultBoard::setViewsTouchEnabled(bool bEnabled)
{
    if (getWidgetLayer()) getWidgetLayer()->setTouchEnable(bEnabled);
    m_pTouchCheck->setTouchEnable(bEnabled);
    if (m_pScrollView) m_pScrollView->setTouchEnabled(bEnabled);
}

void SweepResultBoard::makeFightTimer()
{
    // Both onEnter and startCountDown call this, in either order, and the first call makes the
    // timer for both.
    if (m_pFightTimer) return;
    // These values are only a start: startCountDown resets the timer to the number of fights and
    // the 0.9 s step before it runs.
    m_pFightTimer = CustomSecondTimer::create(10, 0.5f);
    m_pFightTimer->retain();
    // CCCallFunc retains its target, so the timer keeps the board alive as long as it holds these
    // two calls. That is why onExit clears them and does not leave it to the destructor.
    m_pFightTimer->setSecondCallBack(CCCallFunc::create(this, callfunc_selector(SweepResultBoard::updateCountDownCallback)));
    m_pFightTimer->seCompletetCallBack(CCCallFunc::create(this, callfunc_selector(SweepResultBoard::updateCountDownCompleted)));
}

void SweepResultBoard::setRewardDetail(const MapProtocol::WipeoutResultVO& result)
{
    // The ticks read the rewards long after this call returns, so the board works on its own copy.
    m_result = result;
    if (m_pLabelTitle)
        m_pLabelTitle->setText(
            Singleton<LocalString>::instance()->replaceString("6_timesToSweep", static_cast<int>(result.sweepRewards.size())));
    startCountDown();
}

void SweepResultBoard::startCountDown()
{
    // The result may be set before the board has entered the scene, or after an exit dropped the
    // timer.
    makeFightTimer();
    const int nFights = static_cast<int>(m_result.sweepRewards.size());
    m_pFightTimer->resetTimer(nFights, kFightStep);
    m_nNextFight = 1;
    // Cancels a closing sequence left from an earlier result, which would otherwise add its
    // picture and total to the new column.
    if (getWidgetLayer()) getWidgetLayer()->stopAllActions();
    m_pColumn->removeAllChildrenWithCleanup(true);
    m_bPlaying = true;
    m_totalRewards.clear();
    // A result without fights has nothing to count down: the closing sequence starts at once.
    if (nFights == 0) {
        updateCountDownCompleted();
        return;
    }
    m_pFightTimer->startTimer();
}

// Adds the block of one fight per tick. m_nNextFight counts from 1 because it is also the number
// in the title, so the first tick reads index 0 and shows 1. A tick beyond the last fight adds
// nothing.
void SweepResultBoard::updateCountDownCallback()
{
    const int nIndex = m_nNextFight - 1;
    if (nIndex < 0 || nIndex >= static_cast<int>(m_result.sweepRewards.size())) return;
    const std::vector<MapProtocol::RewardVO>& rewards = m_result.sweepRewards[nIndex].rewards;
    SweepRewardNode* pNode = new SweepRewardNode();
    pNode->init();
    pNode->autorelease();
    pNode->setRewardListAdvance(rewards);
    pNode->setTitle(Singleton<LocalString>::instance()->replaceString("6_fightCountTitle", m_nNextFight));
    addToColumn(pNode);
    // The sums grow along with the column, so they are complete when addTotalNode reads them.
    for (const MapProtocol::RewardVO& reward : rewards) addSingleRewardToTotalSweep(m_totalRewards, reward);
    ++m_nNextFight;
}

void SweepResultBoard::updateCountDownCompleted()
{
    // The widget layer is preferred as runner because onClose and startCountDown cancel the
    // sequence by stopping that layer's actions.
    CCNode* pRunner = getWidgetLayer() ? static_cast<CCNode*>(getWidgetLayer()) : this;
    // Counted from this call, the picture comes after 0.9 s, the total after 1.8 s, and at 2.7 s
    // the board starts to accept the closing touch.
    pRunner->runAction(CCSequence::create(
        CCDelayTime::create(kFightStep), CCCallFunc::create(this, callfunc_selector(SweepResultBoard::addFinishNode)),
        CCDelayTime::create(kFightStep), CCCallFunc::create(this, callfunc_selector(SweepResultBoard::addTotalNode)),
        CCDelayTime::create(kFightStep), CCCallFunc::create(this, callfunc_selector(SweepResultBoard::endPlaying)),
        nullptr));
}

void SweepResultBoard::addFinishNode()
{
    SweepFinishNode* pNode = new SweepFinishNode();
    pNode->init();
    pNode->autorelease();
    addToColumn(pNode);
}

void SweepResultBoard::addTotalNode()
{
    SweepRewardNode* pNode = new SweepRewardNode();
    pNode->init();
    pNode->autorelease();
    pNode->setRewardListAdvance(m_totalRewards);
    pNode->setTitle(Singleton<LocalString>::instance()->getStringByKey("6_totalRewardTitle"));
    addToColumn(pNode);
}

void SweepResultBoard::endPlaying()
{
    m_bPlaying = false;
}

void SweepResultBoard::addToColumn(CCNode* pEntry)
{
    m_pColumn->addChild(pEntry);
    // The order matters: aligning gives the column its new height, the inset follows from that
    // height, and playAlignMove reads it to choose the position.
    m_pColumn->alignItemsVerticallyWithPadding(0, false);
    if (m_pScrollView) m_pScrollView->updateInset();
    playAlignMove();
}

void SweepResultBoard::playAlignMove()
{
    if (!m_pScrollView) return;
    const float fView = m_pScrollView->getViewSize().height;
    const float fColumn = m_pColumn->getContentSize().height;
    // A move still running from the previous entry would compete with the position chosen below.
    m_pColumn->stopAllActions();
    if (fColumn < fView) {
        // A column shorter than the view is lifted so that its top meets the top of the view: with
        // a view of 400 and a column of 150 it sits at y 250.
        m_pColumn->setPosition(ccp(0, fView - fColumn));
    } else {
        // The newest entry at the bottom of the view.
        m_pColumn->runAction(CCMoveTo::create(kScrollTime, ccp(0, 0)));
    }
}

void SweepResultBoard::addSingleRewardToTotalSweep(std::vector<MapProtocol::RewardVO>& sums,
                                                   const MapProtocol::RewardVO& reward)
{
    for (MapProtocol::RewardVO& sum : sums) {
        // For example, equipment 7 with 2 stars and equipment 7 with 3 stars stay two entries,
        // while another 2-star piece raises the first count. For other kinds the star level plays
        // no part, and for a sum without a goods id the reward's own goods id is ignored.
        const bool bMatch = sum.goodsId == 0
                                ? sum.rewardType == reward.rewardType
                                : sum.goodsId == reward.goodsId &&
                                      (sum.rewardType != kRewardEquip || sum.starLevel == reward.starLevel);
        if (!bMatch) continue;
        sum.count += reward.count;
        return;
    }
    sums.push_back(reward);
}

void SweepResultBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    // Outside touches are ignored while blocks are still being added, so the sequence can't be cut
    // short by a tap.
    if (!bInside && !m_bPlaying) close();
}
