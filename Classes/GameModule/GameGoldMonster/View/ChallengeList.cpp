/*
 * Shows the fight log of an evil monster as a scrolling table in a pop-up. The list copies the
 * entries it is given, and the table asks it for rows, which are recycled while scrolling and
 * refilled by setLog. Each row turns the challenge result and the friend state into labels, a
 * picture and a button, and can send a friend request itself. A touch check, active only while the
 * list is open, closes it on a tap outside the panel.
 */
#include "GameModule/GameGoldMonster/View/ChallengeList.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewShared.h"

namespace {
// One line of the table that maps a challenge result to a text key. When bOwnColour is false,
// colour is not read and the label takes the colour it had in the layout.
struct StateText
{
    int nState;
    const char* pszKey;
    bool bOwnColour;
    ccColor3B colour;
};

// How each challenge state shows on "challenge"; state 3 shows the delay picture instead.
const StateText kChallengeStates[] = {
    {0, "12_challenge", true, {78, 235, 74}},
    {1, "12_challengeFail", true, {229, 69, 69}},
    {2, "12_challengeSuccess", false, {0, 0, 0}},
    {4, "12_challengeOver", true, {204, 184, 143}},
};
const int kStateDelayPicture = 3;

// Values of the log entry's friendState. They decide whether the add button works and which text
// stands beside it.
enum FriendState
{
    kFriendAskable = 0,
    kFriendApplying = 1,
    kFriendAdded = 2,
    kFriendNotOffered = 3,
};

}  // namespace

ChallListCell* ChallListCell::create(const GoldMstProtocol::EvilMstFightLogVO& log)
{
    ChallListCell* pCell = new ChallListCell();
    pCell->autorelease();
    return pCell->initWithLog(log) ? pCell : nullptr;
}

// Binds the widgets once per row object; everything that changes with the entry is left to setLog.
bool ChallListCell::initWithLog(const GoldMstProtocol::EvilMstFightLogVO& log)
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    CCWidgetLayer* pLayer = CCWidgetLayer::create(("Monster/Illustration/list_item" + ejExtension).c_str());
    if (!pLayer) return false;
    addChild(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    if (!bindWidgets(pRoot, {{"role_name", m_pName},
                             {"challenge_count", m_pCount},
                             {"output", m_pOutput},
                             {"dealy_pic", m_pDelayPic},
                             {"challenge", m_pChallenge},
                             {"applying", m_pApplying},
                             {"btn_add", m_pAddButton}}))
        return false;
    // Saved before setLog can recolour the label. Without it, a row reused from result 1, which is
    // red (229, 69, 69), would stay red when it next shows result 2.
    m_challengeColour = m_pChallenge->getColor();
    m_pAddButton->addTouchEventListener(this, toucheventselector(ChallListCell::addFriendCallback));
    setLog(log);
    return true;
}

// Must overwrite whatever the previous entry left, because tableCellAtIndex calls it on recycled
// rows too. The three optional widgets are therefore hidden first, and only those that fit the new
// entry are shown again.
void ChallListCell::setLog(const GoldMstProtocol::EvilMstFightLogVO& log)
{
    // The row keeps the whole id: the button's 32-bit tag would name another player.
    m_llPlayerId = log.playerId;
    RowLabel::showName(m_pName, log.roleName);
    m_pCount->setText(std::to_string(log.challengeCount));
    m_pOutput->setText(std::to_string(log.damage));
    m_pChallenge->setVisible(false);
    m_pDelayPic->setVisible(false);
    m_pApplying->setVisible(false);
    // A result without a line in the table, such as 3, leaves the label hidden.
    for (const StateText& state : kChallengeStates) {
        if (state.nState != log.result) continue;
        m_pChallenge->setText(GoldMonsterViewShared::text(state.pszKey));
        m_pChallenge->setColor(state.bOwnColour ? state.colour : m_challengeColour);
        m_pChallenge->setVisible(true);
    }
    if (log.result == kStateDelayPicture) m_pDelayPic->setVisible(true);
    switch (log.friendState) {
        case kFriendAskable: setAddEnabled(true); break;
        case kFriendApplying: showApplying("12_applying"); break;
        case kFriendAdded: showApplying("12_added"); break;
        case kFriendNotOffered: setAddEnabled(false); break;
        default: break;
    }
}

// Touch and look change together, so a button that cannot be pressed also appears dimmed.
void ChallListCell::setAddEnabled(bool bEnabled)
{
    m_pAddButton->setTouchEnabled(bEnabled);
    m_pAddButton->setBright(bEnabled);
}

// Shared by the applying and the added state: both show a text and block a further request.
void ChallListCell::showApplying(const char* pszKey)
{
    m_pApplying->setText(GoldMonsterViewShared::text(pszKey));
    m_pApplying->setVisible(true);
    setAddEnabled(false);
}

void ChallListCell::addFriendCallback(CCObject*, TouchEventType type)
{
    // Touch events also arrive for began, moved and cancelled; only a completed tap counts. The
    // enabled test stops a second request once showApplying has switched the button off.
    if (type != TOUCH_EVENT_ENDED || !m_pAddButton->isTouchEnabled()) return;
    Singleton<FriendManager>::instance()->reqAddFriendById(m_llPlayerId);
    // The row changes at once, without waiting for an answer to the request.
    showApplying("12_applying");
}

// The delegate is cleared before the release because the check may outlive this list if something
// else still holds it, and would then call a destroyed object.
ChallengeList::~ChallengeList()
{
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->release();
    }
}

ChallengeList* ChallengeList::create(int nLogKind, const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs)
{
    ChallengeList* pList = new ChallengeList();
    pList->autorelease();
    return pList->initChallenge(nLogKind, logs) ? pList : nullptr;
}

bool ChallengeList::initChallenge(int nLogKind, const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs)
{
    CCNode::init();
    TipPanel::initPanel();
    m_nLogKind = nLogKind;
    // The entries are stored before the table is built, since the reload below reads its row count
    // and contents from this copy. The caller's vector may go away afterwards.
    m_vecLogs = logs;
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Monster/Illustration/Challenge_list" + ejExtension).c_str(), this,
                                                  initbuttoneventselector(ChallengeList::initButtonEvents));
    if (!pLayer) return false;
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    Widget* pPanel = nullptr;
    if (!bindWidgets(pRoot, {{"table_panel", m_TablePanel}, {"chanllenge_panel", pPanel}})) return false;
    const CCSize size = m_TablePanel->getSize();
    m_pTableView = CCTableViewEx::create(this, size);
    m_pTableView->setPosition(CCPointZero);
    m_pTableView->setViewSize(size);
    m_TablePanel->addNode(m_pTableView);
    m_pTableView->setDelegate(this);
    // Filling from the top puts entry 0 in the first visible row, which keeps the order received.
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableView->reloadData(true);
    m_pTouchCheck = NodeTouchCheck::create(pPanel);
    // The member is a plain pointer, so the list takes its own reference here and gives it back in
    // the destructor.
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    return true;
}

void ChallengeList::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("close", this, uibuttoneventselector(ChallengeList::onCloseClick));
}

void ChallengeList::onCloseClick(Button*)
{
    close();
}

void ChallengeList::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading)
{
    // The flag is set before the base push and cleared in onClose, so the same list can be pushed
    // again after it has closed.
    if (m_bPushed) return;
    m_bPushed = true;
    TipPanel::pushUIBoard(bHideBelow, pCallFunc, bShowLoading);
}

void ChallengeList::onOpen()
{
    UIBoard::onOpen();
    // The check starts with the opening and stops in onClose, so taps made while the list is not
    // shown cannot close it.
    if (m_pTouchCheck) m_pTouchCheck->setupCheck();
}

void ChallengeList::onClose()
{
    UIBoard::onClose();
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
    m_bPushed = false;
}

void ChallengeList::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}

CCSize ChallengeList::tableCellSizeForIndex(CCTableViewEx*, unsigned int)
{
    return CCSize(ChallListCell::kWidth, ChallListCell::kHeight);
}

CCTableViewCell* ChallengeList::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    if (nIndex >= m_vecLogs.size()) return nullptr;
    // A row that scrolled out of view is refilled instead of loading the layout again. The cast
    // gives null when there is no row to reuse, and a new one is created.
    if (ChallListCell* pCell = dynamic_cast<ChallListCell*>(pTable->dequeueCell())) {
        pCell->setLog(m_vecLogs[nIndex]);
        return pCell;
    }
    return ChallListCell::create(m_vecLogs[nIndex]);
}

unsigned int ChallengeList::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_vecLogs.size());
}
