/*
 * Entering the page fills m_dayRows from the config rows of the role's group, and the grid, the
 * touches and the reply all work on those rows. A touch is sorted by the role's attributes into
 * signing, the recharge offer or the goods card; signing parks its row in m_pPendingRow until
 * onSignInSuccess() turns the result code into a tip and a pop-up. A change of attributes redraws
 * the cells, each of which reads its marks anew. Leaving drops the rows, the listeners and the
 * timer, and the next onEnter() sets them up again.
 */
#include "GameModule/GameActivity/View/SignInView.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameActivity/SignInReward.h"
#include "GameModule/GameActivity/View/SinInCell.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// Four cells of 117 take 468 of the 500 across; 380 down shows three full lines of 120 and part of
// a fourth.
const CCSize kPageSize(500, 380);
const ccColor3B kTipColor = {169, 255, 0};
// Reply results: 3 is a VIP's second reward, given twice over; 1 and 2 a plain sign-in.
const int kResultNothing = 0;
const int kResultDouble = 3;
// Signed once (1 or 2) or twice over (3); any other code but 0 is the server's refusal.
bool isSignedResult(int nResult)
{
    return nResult == 1 || nResult == 2 || nResult == kResultDouble;
}

}  // namespace

SignInView::SignInView()
{
    // Only a starting value: init() sets kCellsPerLine before the grid is created.
    setCellNumOfLine(5);
}

SignInView::~SignInView()
{
    // The alert board is shared and may outlive this page, so it must not keep a pointer to it.
    // Another page's delegate is left alone, and peeking avoids creating the board just to clear
    // it.
    if (AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance())
        if (pAlert->getDelegate() == this) pAlert->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_pCellView);
}

bool SignInView::init()
{
    if (!CCNode::init()) return false;
    setContentSize(kPageSize);
    setCellNumOfLine(kCellsPerLine);
    setCellSize(SinInCell::kCellSize);
    m_pCellView = CellView::create(this, kPageSize);
    if (!m_pCellView) return false;
    // The member holds a reference of its own besides the one addChild() takes; the destructor
    // gives it back.
    m_pCellView->retain();
    m_pCellView->setDelegate(this);
    m_pCellView->setAnchorPoint(CCPointZero);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pCellView->reloadData(true);
    addChild(m_pCellView);
    return true;
}

void SignInView::onEnter()
{
    // The rows are picked anew on each entry, as the role's group may have changed since the last
    // one.
    m_dayRows.clear();
    const int nGroup = ownRole()->getIntAttribute(SignInKey::kGroup);
    forEachGameRecord<SignInConfigVo>(SignInConfig, [this, nGroup](SignInConfigVo* pRow) {
        if (pRow->getGroup() == nGroup) m_dayRows.push_back(pRow);
    });
    // Must follow the filling of m_dayRows, from which both the line count and the cells are
    // taken.
    m_pCellView->reloadData(true);
    // The flag pairs each registration with one removal in onExit(), even if onEnter() runs twice
    // in a row.
    if (!m_bListening) {
        LoginManager* pLogin = Singleton<LoginManager>::instance();
        pLogin->m_loginEvents.addNotifyInterface(this, true);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
        m_bListening = true;
    }
    CCNode::onEnter();
    m_nCountdown = secondsToNextDay();
    schedule(schedule_selector(SignInView::updateRefreshTime), 1.0f);
}

void SignInView::onExit()
{
    m_dayRows.clear();
    if (m_bListening) {
        // Peeked, not created: at shutdown a manager may be gone already, and then there is
        // nothing to leave.
        if (LoginManager* pLogin = Singleton<LoginManager>::peekInstance())
            pLogin->m_loginEvents.removeNotifyInterface(this);
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
        m_bListening = false;
    }
    CCNode::onExit();
    unschedule(schedule_selector(SignInView::updateRefreshTime));
    m_nCountdown = -1;
}

int SignInView::secondsToNextDay()
{
    Clock* pClock = Singleton<Clock>::instance();
    // A copy, so that moving it to the next day does not alter the clock's own value. At 23:59:50
    // the result is 11: ten seconds to midnight and one past it.
    struct tm next = *pClock->getServerZoneDateNow();
    // On the last day of a month this gives a day such as 32, which calendarToEpoch() has to carry
    // into the next month.
    next.tm_mday += 1;
    next.tm_hour = 0;
    next.tm_min = 0;
    next.tm_sec = 1;
    next.tm_isdst = 0;
    // Both sides on the server zone's calendar: the device's own zone plays no part.
    return static_cast<int>(Clock::calendarToEpoch(next) - pClock->getServerZoneTimeNow());
}

void SignInView::updateRefreshTime(float)
{
    // The value before the decrement is tested: a countdown of 3 sends the request on the third
    // tick. It then runs on through zero and below without matching again, so one entry asks at
    // most once.
    const int nBefore = m_nCountdown--;
    if (nBefore != 1) return;
    const long long llPlayerId = ownRole()->getLongAttribute(RoleKey::kPlayerId);
    // Without a player id there is nobody to ask for, and the request is dropped.
    if (llPlayerId > 0)
        Singleton<LoginManager>::instance()->reqSendAttributes(
            llPlayerId, {SignInKey::kGroup, SignInKey::kCount, SignInKey::kToday});
}

void SignInView::setPageTouchEnable(bool bEnable)
{
    m_pCellView->setTouchEnabled(bEnable);
}

void SignInView::setPageVisible(bool bVisible)
{
    setVisible(bVisible);
}

unsigned int SignInView::numberOfCellsInTableView(CCTableViewEx*)
{
    // The table counts lines, not days: 30 days at four to a line need 8 lines, whose last two
    // places, 30 and 31, have no day.
    return lineCountFor(static_cast<unsigned int>(m_dayRows.size()));
}

Cell* SignInView::cellForIndex(CellView* pView, int nIndex)
{
    Cell* pFree = dynamic_cast<Cell*>(pView->dequeueCell());
    // A recycled cell may be a plain placeholder, which cannot show a day; the second cast tells
    // the two apart, and a day then gets a new SinInCell.
    SinInCell* pCell = dynamic_cast<SinInCell*>(pFree);
    const bool bDay = nIndex >= 0 && nIndex < static_cast<int>(m_dayRows.size());
    if (bDay && !pCell) pCell = SinInCell::create();
    if (!bDay || !pCell) {
        // The grid asks for every place of the last line: a place past the last day stays empty.
        Cell* pPlaceholder = pFree ? pFree : Cell::create();
        pPlaceholder->setContentSize(SinInCell::kCellSize);
        pPlaceholder->setCellIndex(nIndex);
        pPlaceholder->setVisible(false);
        return pPlaceholder;
    }
    pCell->setSinInData(m_dayRows[nIndex]);
    pCell->setCellIndex(nIndex);
    // Undoes the hiding of a cell that last served as a placeholder.
    pCell->setVisible(true);
    return pCell;
}

void SignInView::itemCellTouched(CellView*, Cell* pCell)
{
    Sound::playClick();
    SinInCell* pDay = dynamic_cast<SinInCell*>(pCell);
    // A hidden SinInCell used as a placeholder still holds its former row, so visibility is
    // checked before the row is taken.
    SignInConfigVo* pRow = pDay && pDay->isVisible() ? pDay->getSinInData() : nullptr;
    if (!pRow) return;
    const int nState = ownRole()->getIntAttribute(SignInKey::kToday);
    const int nCount = ownRole()->getIntAttribute(SignInKey::kCount);
    const int nVip = ownRole()->getIntAttribute(RoleKey::kVipLevel);
    switch (nState) {
    case 2:
        showGoods(pRow);
        break;
    case 0:
        // The index counts from zero, so with 4 days signed the fifth cell, index 4, is the one to
        // sign. SinInCell marks the same day by getTimes() being 5; the two agree only while the
        // rows come in order of times, starting at 1.
        if (pDay->getCellIndex() == nCount)
            signIn(pRow);
        else
            showGoods(pRow);
        break;
    case 1: {
        // Here the day just signed is meant, whose times equal the count. With a count of 5 and a
        // double day 5 at VIP level 3, a level 3 player signs again and a level 2 player gets the
        // offer.
        const bool bSecond = pRow->getTimes() == nCount && pRow->getVipDouble();
        if (bSecond && pRow->getVipLevel() <= nVip)
            signIn(pRow);
        else if (bSecond)
            offerRecharge(pRow);
        else
            showGoods(pRow);
        break;
    }
    default:
        break;
    }
}

void SignInView::signIn(SignInConfigVo* pRow)
{
    // The reply carries only a result code, so the row is kept for it, and set before the request
    // goes out.
    m_pPendingRow = pRow;
    Singleton<LoginManager>::instance()->reqSendSignIn();
}

void SignInView::offerRecharge(SignInConfigVo* pRow)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    // The board is shared, so its texts and delegate are set again before each use.
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pAlert->setBtnCancelTitle(pTexts->getStringByKey("24_cancel"));
    pAlert->setBtnOKTitle(pTexts->getStringByKey("24_chargeVip"));
    pAlert->setContentText(pTexts->replaceString("24_ContentVip", pRow->getVipLevel()));
    pAlert->setDelegate(this);
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void SignInView::showGoods(SignInConfigVo* pRow)
{
    SignInReward reward;
    // A row without a readable reward, or a reward that yields no goods, opens no card.
    if (!SignInReward::readFirst(pRow, reward)) return;
    Goods* pGoods = reward.createGoods();
    if (!pGoods) return;
    const int nPage =
        reward.nKind == kRewardEquip ? GoodsCardPage::kEquipCard : GoodsCardPage::kItemCard;
    BoardRoutes::open(routes::GoodsCard{nPage, pGoods});
}

void SignInView::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Let go on either answer, before another screen opens, so that a later use of the shared
    // board does not report here.
    if (pBoard) pBoard->setDelegate(nullptr);
    if (bOk) BoardRoutes::open(routes::Charge{routes::Charge::kOver});
}

void SignInView::onSignInSuccess(int nResult)
{
    // A reply to a sign-in this page did not ask for has no day to show.
    SignInConfigVo* pRow = m_pPendingRow;
    // Cleared ahead of every early return, so a refused sign-in leaves no row behind for a later
    // reply.
    m_pPendingRow = nullptr;
    if (nResult != kResultNothing && !isSignedResult(nResult)) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_User, nResult, -1);
        return;
    }
    SignInReward reward;
    if (!pRow || !SignInReward::readFirst(pRow, reward)) return;
    // With a reward count of 50, results 1 and 2 give 50 in the tip and the pop-up, result 3 gives
    // 100 for goods.
    const int nMultiplier = nResult == kResultDouble ? 2 : 1;
    const bool bGoods = reward.nKind == kRewardItem || reward.nKind == kRewardEquip;
    std::string strTip;
    if (nResult == 1 || nResult == 2) {
        if (bGoods) strTip = reward.goodsName() + "*" + std::to_string(reward.nCount);
        if (reward.nKind == kRewardCrystal)
            strTip = std::string(Singleton<LocalString>::instance()->getStringByKey("24_GainCrystal")) + "*" +
                     std::to_string(reward.nCount);
    } else if (nResult == kResultDouble && bGoods) {
        strTip = reward.goodsName() + "*" + std::to_string(reward.nCount * nMultiplier);
    }
    if (!strTip.empty()) Singleton<TipsManager>::instance()->showTipsFromClientByContent(strTip.c_str(), kTipColor);
    if ((nResult == 1 || nResult == 2) && reward.nKind == kRewardCrystal)
        Singleton<DataAnalysisManager>::instance()->trackFreeCrystal(reward.nCount, " ");
    // Result 0 is no refusal, but it comes this far without a tip and ends without a pop-up.
    if (nResult == kResultNothing) return;
    GainRewarAct* pAct = GainRewarAct::create();
    pAct->init();
    pAct->setRewardInfo(std::vector<CRewardVo>(1, reward.toRewardVo(nMultiplier)));
    pAct->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void SignInView::updateAttribuite()
{
    // Reloading makes the grid fill its cells again, and setSinInData() reads the new count and
    // state; this is how the marks move on after a sign-in.
    m_pCellView->reloadData(true);
}
