/*
 * Keeps the stack of shown boards, the queue of boards to load, and the node tree they are drawn
 * in. A push queues a board and loads it through the single slot m_pDelayUIBoard;
 * onBoardLoadFinish moves it to the stack, starts the next and, once the queue is empty, activates
 * the top. m_interactLock holds touches off while boards load or UI actions play, and m_faceLock
 * disables the face while boards are shown. Each lock needs its matching unlock, so a changed path
 * must give back the hold it took.
 */
#include "CoreController/UIController.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreUI/UIBoard.h"
#include "CoreUI/UIFace.h"
#include "GameData/LanguageManager.h"
#include "GameScene/TouchModel.h"
#include "GameUI/FrameTips/TipNode.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Forwards a board's load callback to the controller. The callback action holds this object
// rather than the controller, so nothing outside the controller keeps it alive.
class LoadFinishForwarder : public CCObject
{
public:
    explicit LoadFinishForwarder(std::function<void(CCNode*)> func) : m_func(std::move(func)) {}
    void onLoadFinish(CCNode* pNode) { m_func(pNode); }

private:
    std::function<void(CCNode*)> m_func;
};

// Position of the board's record in the stack or the queue, -1 when it has none.
template <class List>
int indexOf(const List& list, UIBoard* pBoard)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].m_pBoard == pBoard) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// One running UI animation and what runs at its end. The animation holds it through its
// completion call; when the animation drops that call unrun (replayed, stopped, its widgets
// cleaned up), the hold it took on the interaction lock is given back here. A controller that
// goes first cuts it loose.
class UIActionCallBackInfo : public CCObject
{
public:
    UIActionCallBackInfo(ActionObject* pAction, const std::function<void()>& func, UIController* pCtrl)
        : m_pAction(pAction), m_func(func), m_pCtrl(pCtrl)
    {
        m_pCtrl->m_pendingActions.insert(this);
    }

    // With m_bPending still set the action never completed, so its hold is returned here; after
    // actionCallback the flag is clear and nothing is unlocked twice.
    ~UIActionCallBackInfo() override
    {
        if (!m_pCtrl) return;
        m_pCtrl->m_pendingActions.erase(this);
        if (m_bPending) m_pCtrl->m_interactLock.unlock();
    }

    void onComplete()
    {
        if (m_pCtrl) m_pCtrl->actionCallback(this);
    }

    ActionObject* m_pAction;
    std::function<void()> m_func;
    // Null once the controller is destroyed; onComplete and the destructor then do nothing.
    UIController* m_pCtrl;
    bool m_bPending = true;
};

UIController::UIBoardShowInfo::UIBoardShowInfo(UIBoard* pBoard, bool bHideBelow, bool bDelayShow,
                                               CCCallFunc* pCallFunc, const std::function<void()>& completion)
    : m_bHideBelow(bHideBelow),
      m_bDelayShow(bDelayShow),
      m_pBoard(pBoard),
      m_pCallFunc(pCallFunc),
      m_completion(completion)
{
    CC_SAFE_RETAIN(m_pBoard);
    CC_SAFE_RETAIN(m_pCallFunc);
}

UIController::UIBoardShowInfo::UIBoardShowInfo(const UIBoardShowInfo& other)
    : UIBoardShowInfo(other.m_pBoard, other.m_bHideBelow, other.m_bDelayShow, other.m_pCallFunc, other.m_completion)
{
}

// Retains the new objects before releasing the old ones, so assigning a record to itself, or to
// one sharing its board, can't free the board midway.
UIController::UIBoardShowInfo& UIController::UIBoardShowInfo::operator=(const UIBoardShowInfo& other)
{
    CC_SAFE_RETAIN(other.m_pBoard);
    CC_SAFE_RETAIN(other.m_pCallFunc);
    CC_SAFE_RELEASE(m_pBoard);
    CC_SAFE_RELEASE(m_pCallFunc);
    m_bHideBelow = other.m_bHideBelow;
    m_bDelayShow = other.m_bDelayShow;
    m_pBoard = other.m_pBoard;
    m_pCallFunc = other.m_pCallFunc;
    m_completion = other.m_completion;
    return *this;
}

UIController::UIBoardShowInfo::~UIBoardShowInfo()
{
    CC_SAFE_RELEASE(m_pBoard);
    CC_SAFE_RELEASE(m_pCallFunc);
}

UIController::UIController()
{
    LoadFinishForwarder* pForwarder = new LoadFinishForwarder([this](CCNode* pNode) { onBoardLoadFinish(pNode); });
    m_pLoadFinishFunc = new CCCallFuncN();
    m_pLoadFinishFunc->initWithTarget(pForwarder, callfuncN_selector(LoadFinishForwarder::onLoadFinish));
    pForwarder->release();
    m_interactLock.setSwitchFunc(
        [](bool bOn) { CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(!bOn); });
    m_faceLock.setSwitchFunc([this](bool bOn) {
        if (m_pFace) m_pFace->setEnable(!bOn);
    });
    buildNodeTree();
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

UIController::~UIController()
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    pDirector->getScheduler()->unscheduleSelector(schedule_selector(UIController::onDelayShowBoard), this);
    pDirector->getTouchDispatcher()->removeDelegate(this);
    m_shownBoards.clear();
    m_waitingBoards.clear();
    CC_SAFE_RELEASE_NULL(m_pDelayUIBoard);
    // Animations may hold these infos longer than the controller lives. Clearing the pointer makes
    // a late completion or destruction leave the locks alone.
    for (UIActionCallBackInfo* pInfo : m_pendingActions) pInfo->m_pCtrl = nullptr;
    m_pendingActions.clear();
    m_pUIRootNode->removeFromParentAndCleanup(true);
    // Also when it never joined a scene: the tip's running fades hold their nodes until stopped.
    m_pUIRootNode->cleanup();
    m_pUIRootNode->release();
    m_pLoadFinishFunc->release();
}

// The root's direct children share z-order 0, so the order of adding is the drawing order: boards
// lowest, then tips, faces, notices, and the guider node on top.
void UIController::buildNodeTree()
{
    m_pUIRootNode = CCNode::create();
    m_pUIRootNode->retain();

    m_pBoardLayer = CCNode::create();
    m_pUIRootNode->addChild(m_pBoardLayer, 0);

    const CCWinRect& screen = WinEnv::screenWinRect();
    m_pTipsHolder = CCNode::create();
    m_pTipsHolder->setPosition(screen.center());
    m_pUIRootNode->addChild(m_pTipsHolder, 0);

    CCScale9Sprite* pLoadingTip = CCScale9Sprite::createWithSpriteFrameName("tips_bg.png");
    if (!pLoadingTip) {
        CCLog("UIController: sprite frame tips_bg.png is not loaded");
        pLoadingTip = CCScale9Sprite::create();
    }
    CCLabelTTF* pLabel = CCLabelTTF::create(
        Singleton<LocalString>::instance()->getStringByKey("98_WaitForLoading"), szFontName, 35);
    const CCSize labelSize = pLabel->getContentSize();
    // Leaves a margin of 20 at the left and right and 5 above and below: a 200 x 40 label gets a
    // 240 x 50 background.
    pLoadingTip->setContentSize(CCSizeMake(labelSize.width + 40, labelSize.height + 10));
    pLoadingTip->setAnchorPoint(ccp(0.5f, 0.5f));
    pLoadingTip->ignoreAnchorPointForPosition(false);
    pLoadingTip->setPosition(CCPointZero);
    pLabel->setPosition(ccp(pLoadingTip->getContentSize().width / 2, pLoadingTip->getContentSize().height / 2));
    pLoadingTip->addChild(pLabel);
    pLoadingTip->setVisible(false);
    m_pTipsHolder->addChild(pLoadingTip);
    m_pLoadingTip = pLoadingTip;

    m_pTipNode = TipNode::create();
    m_pTipNode->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pTipsHolder->addChild(m_pTipNode);
    m_pTipNode->stopTip();

    // Layer 3 first, so face layer 1 draws above 2 and 2 above 3.
    for (int nLayer = 3; nLayer >= 1; --nLayer) {
        CCNode* pFaceLayer = CCNode::create();
        pFaceLayer->setContentSize(CCSizeZero);
        pFaceLayer->setAnchorPoint(ccp(0.5f, 0.5f));
        pFaceLayer->setPosition(CCPointZero);
        m_pUIRootNode->addChild(pFaceLayer, 0);
        m_pFaceLayers[nLayer - 1] = pFaceLayer;
    }

    m_pNoticeHolder = CCNode::create();
    // A quarter of the screen above the centre: 160 up on a screen 640 high.
    m_pNoticeHolder->setPosition(ccp(screen.center().x, screen.center().y + 0.25f * screen.size().height));
    m_pUIRootNode->addChild(m_pNoticeHolder, 0);
    m_pNoticeBar = addNoticeBar(m_pNoticeHolder);

    m_pGuiderNode = CCNode::create();
    m_pUIRootNode->addChild(m_pGuiderNode, 0);
}

CCNode* UIController::getFaceLayer(int nLayer) const
{
    if (nLayer < 1 || nLayer > 3) return nullptr;
    return m_pFaceLayers[nLayer - 1];
}

// pCallFunc runs when the board is closed with callbacks on, not when it opens. A null board is
// ignored.
void UIController::pushUIBoard(UIBoard* pBoard, bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading,
                               bool bDelayShow)
{
    if (!pBoard) return;
    push(UIBoardShowInfo(pBoard, bHideBelow, bDelayShow, pCallFunc, std::function<void()>()), bShowLoading);
}

void UIController::pushUIBoard(UIBoard* pBoard, const std::function<void()>& completion, bool bHideBelow,
                               bool bShowLoading, bool bDelayShow)
{
    if (!pBoard) return;
    push(UIBoardShowInfo(pBoard, bHideBelow, bDelayShow, nullptr, completion), bShowLoading);
}

// closeAllBoard runs no close callbacks, so the replaced boards go without theirs. They go even
// when pBoard is null or pushing is off.
void UIController::showUIBoard(UIBoard* pBoard, bool bHideBelow, CCCallFunc* pCallFunc)
{
    closeAllBoard();
    pushUIBoard(pBoard, bHideBelow, pCallFunc, Push::kShowLoading, Push::kLoadNextFrame);
}

void UIController::switchTopUIBoard(UIBoard* pBoard, bool bHideBelow, CCCallFunc* pCallFunc)
{
    if (UIBoard* pTop = getTopBoard()) closeUIBoard(pTop, true, true);
    pushUIBoard(pBoard, bHideBelow, pCallFunc, Push::kShowLoading, Push::kLoadNextFrame);
}

// Takes one of three ways. While another board loads, the record waits its turn, and a board
// already queued keeps its first record. A board in the stack moves to the top without loading.
// Otherwise the board is queued and fills the loading slot.
void UIController::push(const UIBoardShowInfo& info, bool bShowLoading)
{
    if (!m_bPushEnabled) return;
    UIBoard* pBoard = info.m_pBoard;
    if (m_pDelayUIBoard) {
        if (indexOf(m_waitingBoards, pBoard) < 0) m_waitingBoards.push_back(info);
        return;
    }
    if (indexOf(m_shownBoards, pBoard) >= 0) {
        moveShownBoardToTop(info);
        return;
    }
    // One hold covers a whole run of the queue: pushing A, then B while A loads, locks once, and
    // onBoardLoadFinish unlocks when both are through.
    if (m_waitingBoards.empty()) m_interactLock.lock();
    m_waitingBoards.push_back(info);
    startLoading(m_waitingBoards.back(), bShowLoading);
}

// With A, B, C in the stack, pushing B gives A, C, B. The detach takes back the cover B put on A
// and removes B's record alone; then B covers both A and C.
void UIController::moveShownBoardToTop(const UIBoardShowInfo& info)
{
    UIBoardShowInfo record(info);
    UIBoard* pBoard = record.m_pBoard;
    closeBoard(pBoard, true, false, true);
    pBoard->resetUIBoard();
    m_shownBoards.push_back(record);
    coverBoardsBelowTop(record.m_bHideBelow);
    // The z-order stays the same, but reordering renews the order of arrival, which draws the
    // board above its siblings.
    m_pBoardLayer->reorderChild(pBoard, pBoard->getZOrder());
}

// Adds one disable to each board below the top, and one hide when asked; closeBoard takes them
// back. After pushing A, B and C, A has been disabled twice and B once, so closing C still leaves
// A with one to go.
void UIController::coverBoardsBelowTop(bool bHideBelow)
{
    for (size_t i = 0; i + 1 < m_shownBoards.size(); ++i) {
        UIBoard* pBelow = m_shownBoards[i].m_pBoard;
        pBelow->disable();
        if (bHideBelow) pBelow->unvisiable();
    }
}

// The slot holds its own reference, so a board withdrawn from the queue survives until its load
// ends or closeAllBoard drops it. Both counters must be 1 on entry.
void UIController::startLoading(const UIBoardShowInfo& info, bool bShowLoading)
{
    UIBoard* pBoard = info.m_pBoard;
    CCAssert(pBoard, "pUIBoard");
    CCAssert(pBoard->m_nEnableCount == 1, "pUIBoard->m_nEnableCount == 1");
    CCAssert(pBoard->m_nVisiableCount == 1, "pUIBoard->m_nVisiableCount == 1");
    const bool bLoaded = pBoard->isLoaded();
    pBoard->retain();
    CC_SAFE_RELEASE(m_pDelayUIBoard);
    m_pDelayUIBoard = pBoard;
    if (!bLoaded) setLoadingTipVisible(bShowLoading);
    if (info.m_bDelayShow) {
        // Interval 0 calls back on the next tick; onDelayShowBoard unschedules itself first, so it
        // loads once.
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(UIController::onDelayShowBoard), this, 0, false);
        return;
    }
    // A board already loaded finishes inside this call, which erases the queue record that info
    // may refer to; info must not be read afterwards.
    loadBoard(pBoard);
}

void UIController::onDelayShowBoard(float)
{
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(UIController::onDelayShowBoard), this);
    if (m_pDelayUIBoard) loadBoard(m_pDelayUIBoard);
}

void UIController::loadBoard(UIBoard* pBoard)
{
    if (pBoard->isLoaded()) {
        onBoardLoadFinish(pBoard);
        return;
    }
    pBoard->setLoadCallback(m_pLoadFinishFunc);
    pBoard->onSceneLoad();
}

// Moves the loaded board from the slot to the stack if it is still queued. One withdrawn by
// closeBoard while it loaded has no record left, so it is released unshown.
void UIController::onBoardLoadFinish(CCNode* pNode)
{
    UIBoard* pBoard = m_pDelayUIBoard;
    CCAssert(pBoard && pBoard == pNode, "m_pDelayUIBoard == pBoard");
    if (!pBoard || pBoard != pNode) return;
    pBoard->setLoadCallback(nullptr);
    const int nQueued = indexOf(m_waitingBoards, pBoard);
    const bool bQueued = nQueued >= 0;

    // Empty here means the loading board was withdrawn with nothing behind it. bShown then stays
    // false, so the unlock further down isn't reached and the hold is returned once.
    if (m_waitingBoards.empty()) {
        m_interactLock.unlock();
        m_pTipNode->stopTip();
    }
    setLoadingTipVisible(false);
    // The face is locked once, by the first board of an empty stack; m_bStackLock remembers that
    // hold until the stack empties.
    if (bQueued && m_shownBoards.empty() && !m_bStackLock) {
        m_bStackLock = true;
        m_faceLock.lock();
    }
    // Ours until the end of this call; the loading slot is free from here on.
    m_pDelayUIBoard = nullptr;

    bool bShown = false;
    if (bQueued) {
        // By board, not by position: a board withdrawn while loading and pushed again waits
        // behind the others.
        m_shownBoards.push_back(m_waitingBoards[nQueued]);
        m_waitingBoards.erase(m_waitingBoards.begin() + nQueued);
        coverBoardsBelowTop(m_shownBoards.back().m_bHideBelow);
        m_pBoardLayer->addChild(pBoard);
        pBoard->doOpen();
        bShown = true;
    }
    // A board pushed again while it was shown and another one loaded: it moves up now instead
    // of being loaded, since its counters belong to the stack.
    while (!m_waitingBoards.empty() && indexOf(m_shownBoards, m_waitingBoards.front().m_pBoard) >= 0) {
        UIBoardShowInfo record(m_waitingBoards.front());
        m_waitingBoards.pop_front();
        moveShownBoardToTop(record);
        bShown = true;
    }
    if (!m_waitingBoards.empty()) {
        startLoading(m_waitingBoards.front(), false);
        pBoard->release();
        return;
    }
    // Activation waits for an empty queue: if B is queued while A loads, B covers A first, and
    // activateTop calls onActive on B alone.
    if (bShown) {
        activateTop();
        // The hold taken when the queue filled goes now, also when the activation pushed another
        // board: that push took its own hold.
        m_interactLock.unlock();
        if (m_waitingBoards.empty()) m_pTipNode->stopTip();
    }
    pBoard->release();
}

void UIController::activateTop()
{
    UIBoard* pTop = getTopBoard();
    if (!pTop) return;
    for (size_t i = 0; i + 1 < m_shownBoards.size(); ++i) {
        UIBoard* pOther = m_shownBoards[i].m_pBoard;
        if (pOther != pTop && pOther->isActived()) pOther->onInactive();
    }
    if (!pTop->isActived()) pTop->onActive();
}

void UIController::closeUIBoard(UIBoard* pBoard, bool bErase, bool bRunCallback)
{
    closeBoard(pBoard, bErase, bRunCallback, false);
    UIBoard* pTop = getTopBoard();
    // With boards still waiting, the new top stays inactive, since a waiting board is about to
    // cover it.
    if (pTop && m_waitingBoards.empty() && !pTop->isActived()) pTop->onActive();
    if (m_shownBoards.empty() && m_bStackLock) {
        m_bStackLock = false;
        m_faceLock.unlock();
    }
}

// Closes the board and those above it, topmost first. For A, B, C, closing B first closes C with
// bErase off, then B, whose eraseFrom removes both records. bDetachOnly leaves those above alone
// and just takes back the board's cover on those below.
void UIController::closeBoard(UIBoard* pBoard, bool bErase, bool bRunCallback, bool bDetachOnly)
{
    int nQueued = indexOf(m_waitingBoards, pBoard);
    if (nQueued >= 0) m_waitingBoards.erase(m_waitingBoards.begin() + nQueued);
    // A shown board may also wait to be moved up; closing it drops that wish and closes it.
    int nIndex = indexOf(m_shownBoards, pBoard);
    if (nIndex < 0) return;

    // The copy keeps the board and its callbacks alive after the record is erased, up to doClose.
    UIBoardShowInfo record(m_shownBoards[nIndex]);
    if (nIndex + 1 < static_cast<int>(m_shownBoards.size()) && !bDetachOnly) {
        closeBoard(m_shownBoards[nIndex + 1].m_pBoard, false, bRunCallback, false);
    }
    if (!pBoard->isLoaded()) {
        for (int i = 0; i < nIndex; ++i) m_shownBoards[i].m_pBoard->enable();
        if (bErase) eraseFrom(pBoard);
        return;
    }
    for (int i = 0; i < nIndex; ++i) {
        UIBoard* pBelow = m_shownBoards[i].m_pBoard;
        if (record.m_bHideBelow) pBelow->visiable();
        pBelow->enable();
    }
    if (bDetachOnly) {
        m_shownBoards.erase(m_shownBoards.begin() + nIndex);
        return;
    }
    // Comes before the callbacks, so with bErase set a callback that asks for the top or pushes a
    // board finds the shortened stack.
    if (bErase) eraseFrom(pBoard);
    if (bRunCallback) {
        if (record.m_pCallFunc) record.m_pCallFunc->execute();
        if (record.m_completion) record.m_completion();
    }
    pBoard->doClose();
}

// Cuts the stack from this board to the top, as the boards above were closed along with it.
void UIController::eraseFrom(UIBoard* pBoard)
{
    int nIndex = indexOf(m_shownBoards, pBoard);
    if (nIndex >= 0) m_shownBoards.erase(m_shownBoards.begin() + nIndex, m_shownBoards.end());
}

void UIController::closeAllBoard()
{
    // The flag marks a running pass, so the assertion catches a nested call made by a closing
    // board.
    CCAssert(!m_bDelayShowBoard, "!m_bDelayShowBoard");
    m_bDelayShowBoard = true;
    m_waitingBoards.clear();
    if (UIBoard* pLoading = m_pDelayUIBoard) {
        // A board still loading belongs to what is being left (another account, another scene): it must
        // not turn up over what comes next. Its hold on the interaction lock goes with it.
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(UIController::onDelayShowBoard), this);
        pLoading->setLoadCallback(nullptr);
        m_pDelayUIBoard = nullptr;
        setLoadingTipVisible(false);
        m_interactLock.unlock();
        pLoading->release();
    }
    if (!m_shownBoards.empty()) {
        // Closing the lowest board closes the rest from the top down. closeBoard is used rather
        // than closeUIBoard so that no lower board is activated on the way.
        closeBoard(m_shownBoards.front().m_pBoard, false, false, false);
        m_shownBoards.clear();
        if (m_bStackLock) {
            m_bStackLock = false;
            m_faceLock.unlock();
        }
    }
    m_bDelayShowBoard = false;
}

void UIController::palyUIAction(ActionObject* pAction, const std::function<void()>& func)
{
    if (!pAction) {
        if (func) func();
        return;
    }
    UIActionCallBackInfo* pInfo = new UIActionCallBackInfo(pAction, func, this);
    CCCallFunc* pCall = CCCallFunc::create(pInfo, callfunc_selector(UIActionCallBackInfo::onComplete));
    pInfo->release();
    // Comes before play, so a completion that arrives inside play finds the hold it gives back.
    m_interactLock.lock();
    pAction->play(pCall);
}

void UIController::actionCallback(UIActionCallBackInfo* pInfo)
{
    CCAssert(pInfo, "pAoObject");
    CCAssert(pInfo && pInfo->m_pAction, "pAO");
    if (!pInfo || !pInfo->m_pAction) return;
    // The function or the stop may drop the call that owns the info; this reference keeps pInfo
    // valid to the end.
    pInfo->retain();
    // Cleared before the unlock so the destructor doesn't return the same hold again.
    pInfo->m_bPending = false;
    m_interactLock.unlock();
    if (pInfo->m_func) pInfo->m_func();
    pInfo->m_pAction->stop();
    pInfo->release();
}

void UIController::joinToRootNode(CCNode* pRoot)
{
    if (pRoot) pRoot->addChild(m_pUIRootNode);
}

void UIController::exitRootNode(CCNode* pRoot)
{
    // Removed without cleanup, so running actions survive for the next joinToRootNode. Tips and
    // boards are closed even when pRoot is not the parent.
    if (pRoot && m_pUIRootNode->getParent() == pRoot) m_pUIRootNode->removeFromParentAndCleanup(false);
    m_pTipNode->stopTip();
    closeAllBoard();
}

// The old face leaves before the new one joins. Null leaves no face; a layer outside 1 to 3 makes
// the face current without attaching it.
void UIController::setInterFace(UIFace* pFace)
{
    if (m_pFace) m_pFace->exitFaceRoot();
    m_pFace = pFace;
    if (!m_pFace) return;
    if (CCNode* pLayer = getFaceLayer(m_pFace->getLayer())) m_pFace->joinToFaceRoot(pLayer);
}

void UIController::changeControlModel(TouchModel* pModel)
{
    if (m_pTouchModel) m_pTouchModel->onExit();
    m_pTouchModel = pModel;
    if (m_pTouchModel) m_pTouchModel->onActive();
}

void UIController::showTextTip(const char* pszText, const ccColor3B& color)
{
    m_pTipNode->showTextTip(pszText, color);
}

void UIController::showCombinTextTip(const char* pszText1, const ccColor3B& color1, const char* pszText2,
                                     const ccColor3B& color2)
{
    m_pTipNode->showCombinTextTip(pszText1, color1, pszText2, color2);
}

void UIController::hideTipText()
{
    m_pTipNode->stopTip();
}

void UIController::setLoadingTipVisible(bool bVisible)
{
    m_pLoadingTip->setVisible(bVisible);
}

// A snapshot from the bottom of the stack to the top; the pointers carry no reference of their
// own.
std::vector<UIBoard*> UIController::getShownBoards() const
{
    std::vector<UIBoard*> boards;
    for (const UIBoardShowInfo& info : m_shownBoards) boards.push_back(info.m_pBoard);
    return boards;
}

std::vector<UIBoard*> UIController::getWaitingBoards() const
{
    std::vector<UIBoard*> boards;
    for (const UIBoardShowInfo& info : m_waitingBoards) boards.push_back(info.m_pBoard);
    return boards;
}

UIBoard* UIController::getTopBoard() const
{
    return m_shownBoards.empty() ? nullptr : m_shownBoards.back().m_pBoard;
}
