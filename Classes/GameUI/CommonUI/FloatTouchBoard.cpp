/*
 * Runs a pop-up that drops in, watches for taps outside its content and closes after a delayed
 * fly-out. Opening starts the touch check and the open motion; onTouchCheck records where a touch
 * began and onTouchEnd judges the whole tap. An outside tap starts the fly-out and schedules
 * deleteBoard on the shared scheduler. onClose ends the touch check, the timer and the motion,
 * whichever path led to the close.
 */
#include "GameUI/CommonUI/FloatTouchBoard.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CommonUI/CommonUIConstants.h"
#include "GameUI/CommonUI/PopupMotion.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kCloseDelay = 0.3f;
const PopupMotion kFloatBoardMotion = {0.5f, 0.05f, 0.2f, 0.1f, 0.3f, 0.5f, 0.2f, 0.3f};

}  // namespace

FloatTouchBoard::FloatTouchBoard() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

FloatTouchBoard::~FloatTouchBoard()
{
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(FloatTouchBoard::deleteBoard),
                                                                     this);
    m_pTouchCheck->closeCheck();
    // The delegate is cleared before the release, so a check still held elsewhere keeps no pointer
    // to the destroyed board.
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->release();
}

bool FloatTouchBoard::init()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(CommonUIConstants::kVeilOpacity));
    return CCNode::init();
}

void FloatTouchBoard::setCheckNode(CCNode* pNode)
{
    m_pTouchCheck->setNode(pNode);
}

void FloatTouchBoard::onOpen()
{
    UIBoard::onOpen();
    m_pTouchCheck->setupCheck();
    playOpenAction();
}

void FloatTouchBoard::onClose()
{
    UIBoard::onClose();
    m_pTouchCheck->closeCheck();
    // A close by another path makes a pending delayed close void.
    m_bCloseScheduled = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(FloatTouchBoard::deleteBoard),
                                                                     this);
    // A stopped action never reaches playActionEndCallBack, so the playing flag is handed to cut
    // here.
    getUIRootLayer()->stopAllActions();
    PopupMotion::cut(getUIRootLayer(), m_bPlayingAction);
    Sound::play(Sound::kCancel);
}

void FloatTouchBoard::doEnable()
{
    UIBoard::doEnable();
    m_bTouchEnabled = true;
}

void FloatTouchBoard::doDisable()
{
    UIBoard::doDisable();
    m_bTouchEnabled = false;
}

void FloatTouchBoard::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (m_bTouchEnabled) m_bTouchBeganInside = bInside;
}

void FloatTouchBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    // Both ends of the tap must lie outside: a drag that starts on the content and leaves it, or
    // one that ends on it, keeps the board open.
    if (bInside || m_bTouchBeganInside) return;
    flyOutAndClose();
}

void FloatTouchBoard::flyOutAndClose()
{
    // A tap after the lock of the fly-out has gone changes nothing: the close is on its way.
    if (m_bCloseScheduled) return;
    m_bCloseScheduled = true;
    playCloseAction();
    // The interval is 0.3 s, with repeat 0, no extra delay and not paused, so deleteBoard runs
    // once, 0.3 s from now, while the fly-out plays.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(FloatTouchBoard::deleteBoard),
                                                                   this, kCloseDelay, 0, 0, false);
}

void FloatTouchBoard::deleteBoard(float)
{
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(FloatTouchBoard::deleteBoard),
                                                                     this);
    UIBoard::close();
}

void FloatTouchBoard::playOpenAction()
{
    kFloatBoardMotion.playOpen(getUIRootLayer(), CCPointZero, m_bPlayingAction, this,
                   callfunc_selector(FloatTouchBoard::playActionEndCallBack));
}

void FloatTouchBoard::playCloseAction()
{
    kFloatBoardMotion.playClose(getUIRootLayer(), m_bPlayingAction, this, callfunc_selector(FloatTouchBoard::playActionEndCallBack));
}

void FloatTouchBoard::playActionEndCallBack()
{
    PopupMotion::end(m_bPlayingAction);
}
