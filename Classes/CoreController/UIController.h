#ifndef CORECONTROLLER_UICONTROLLER_H
#define CORECONTROLLER_UICONTROLLER_H

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "Common/SingletonList.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "cocos2d.h"

class UIBoard;
class UIFace;
class TouchModel;
class TipNode;
class ScrollNoticeBar;
class UIActionCallBackInfo;
namespace cocos2d {
namespace extension {
class ActionObject;
}
}  // namespace cocos2d

// The board controller: the node tree every scene shows above its own content (boards, tips,
// the scene's face, the notice bar, the guide's node), the stack of shown boards and the queue of
// boards waiting to load, one at a time. Its interaction lock switches touch dispatch off while
// something must not be interrupted.
class UIController : public cocos2d::CCObject, public cocos2d::CCTouchDelegate
{
    friend class UIActionCallBackInfo;

public:
    // Its tree holds the boards, which are singletons too: it lets them go before any of them ends.
    static constexpr SingletonTeardown kSingletonTeardown = SingletonTeardown::kFirst;

    // One push: the board, how it is shown and what runs when it is closed with callbacks.
    struct UIBoardShowInfo
    {
        UIBoardShowInfo(UIBoard* pBoard, bool bHideBelow, bool bDelayShow, cocos2d::CCCallFunc* pCallFunc,
                        const std::function<void()>& completion);
        UIBoardShowInfo(const UIBoardShowInfo& other);
        UIBoardShowInfo& operator=(const UIBoardShowInfo& other);
        ~UIBoardShowInfo();

        bool m_bHideBelow;
        bool m_bDelayShow;
        UIBoard* m_pBoard;
        cocos2d::CCCallFunc* m_pCallFunc;
        std::function<void()> m_completion;
    };

    UIController();
    virtual ~UIController();

    void pushUIBoard(UIBoard* pBoard, bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading,
                     bool bDelayShow);
    void pushUIBoard(UIBoard* pBoard, const std::function<void()>& completion, bool bHideBelow, bool bShowLoading,
                     bool bDelayShow);
    void showUIBoard(UIBoard* pBoard, bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    void switchTopUIBoard(UIBoard* pBoard, bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    // Closes the board and every board above it, top first. Erase drops the records from the
    // stack; run callbacks runs each record's call-function and completion before its close.
    void closeUIBoard(UIBoard* pBoard, bool bErase, bool bRunCallback);
    // Closes every shown board without callbacks and drops every waiting one, the loading one too.
    void closeAllBoard();
    void enablePushBoard(bool bEnable) { m_bPushEnabled = bEnable; }
    bool isPushBoardEnabled() const { return m_bPushEnabled; }

    CountLock* getDisableInteractLock() { return &m_interactLock; }
    void palyUIAction(cocos2d::extension::ActionObject* pAction, const std::function<void()>& func);

    void joinToRootNode(cocos2d::CCNode* pRoot);
    // Detaches the tree, stops the tip and closes every board.
    void exitRootNode(cocos2d::CCNode* pRoot);
    void setInterFace(UIFace* pFace);
    void changeControlModel(TouchModel* pModel);

    void showTextTip(const char* pszText, const cocos2d::ccColor3B& color);
    void showCombinTextTip(const char* pszText1, const cocos2d::ccColor3B& color1, const char* pszText2,
                           const cocos2d::ccColor3B& color2);
    void hideTipText();

    TipNode* getTipNode() const { return m_pTipNode; }
    cocos2d::CCNode* getGuiderNode() const { return m_pGuiderNode; }

    // For screens and tests that read the controller's state.
    cocos2d::CCNode* getUIRootNode() const { return m_pUIRootNode; }
    cocos2d::CCNode* getBoardLayer() const { return m_pBoardLayer; }
    cocos2d::CCNode* getFaceLayer(int nLayer) const;
    cocos2d::CCNode* getLoadingTip() const { return m_pLoadingTip; }
    ScrollNoticeBar* getScrollNoticeBar() const { return m_pNoticeBar; }
    CountLock* getFaceLock() { return &m_faceLock; }
    UIFace* getInterFace() const { return m_pFace; }
    TouchModel* getControlModel() const { return m_pTouchModel; }
    UIBoard* getDelayUIBoard() const { return m_pDelayUIBoard; }
    // Bottom first.
    std::vector<UIBoard*> getShownBoards() const;
    // Front first.
    std::vector<UIBoard*> getWaitingBoards() const;
    UIBoard* getTopBoard() const;

private:
    typedef std::vector<UIBoardShowInfo> BoardList;

    void buildNodeTree();
    // The marquee of the notices, made and put in the holder by the composition root, as the notices are a
    // feature's. Null when it cannot be made.
    static ScrollNoticeBar* addNoticeBar(cocos2d::CCNode* pHolder);
    void push(const UIBoardShowInfo& info, bool bShowLoading);
    // The board is already shown: it moves to the top with the new record, not reopened.
    void moveShownBoardToTop(const UIBoardShowInfo& info);
    void startLoading(const UIBoardShowInfo& info, bool bShowLoading);
    void loadBoard(UIBoard* pBoard);
    void onDelayShowBoard(float dt);
    void onBoardLoadFinish(cocos2d::CCNode* pNode);
    void closeBoard(UIBoard* pBoard, bool bErase, bool bRunCallback, bool bDetachOnly);
    // Every record from the board's upwards leaves the stack.
    void eraseFrom(UIBoard* pBoard);
    void coverBoardsBelowTop(bool bHideBelow);
    void activateTop();
    void setLoadingTipVisible(bool bVisible);
    void actionCallback(UIActionCallBackInfo* pInfo);

    cocos2d::CCNode* m_pUIRootNode = nullptr;
    cocos2d::CCNode* m_pBoardLayer = nullptr;
    cocos2d::CCNode* m_pTipsHolder = nullptr;
    cocos2d::CCNode* m_pLoadingTip = nullptr;
    cocos2d::CCNode* m_pFaceLayers[3] = {nullptr, nullptr, nullptr};
    cocos2d::CCNode* m_pNoticeHolder = nullptr;
    cocos2d::CCNode* m_pGuiderNode = nullptr;
    TipNode* m_pTipNode = nullptr;
    ScrollNoticeBar* m_pNoticeBar = nullptr;

    BoardList m_shownBoards;
    std::deque<UIBoardShowInfo> m_waitingBoards;
    UIBoard* m_pDelayUIBoard = nullptr;
    cocos2d::CCCallFuncN* m_pLoadFinishFunc = nullptr;
    CountLock m_interactLock;
    CountLock m_faceLock;
    bool m_bStackLock = false;
    bool m_bPushEnabled = true;
    bool m_bDelayShowBoard = false;
    UIFace* m_pFace = nullptr;
    TouchModel* m_pTouchModel = nullptr;
    // Animations still to complete, told when the controller goes first.
    std::set<UIActionCallBackInfo*> m_pendingActions;
};

#endif
