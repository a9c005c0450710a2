/*
 * Runs the mail screen with its system and private tabs. The selected box is kept by the mail
 * manager, not here: tabs and buttons send their choice or request to it, and its events come back
 * to the onUpdate methods, which refresh the rows, counts, marks and buttons. The view listens to
 * the manager only between onEnter and onExit. init must have succeeded first, since the later
 * methods use its widgets, table and touch box unchecked.
 */
#include "GameModule/GameMail/View/MailMainView.h"

#include <algorithm>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailCountLabel.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMail/View/MailReadTipBoard.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "GameUI/Component/GameResBar.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace ViewParts;

const char* const MailMainView::kLayout = "Mail/MailMainView";

namespace {

// Tab 1 shows box 0, tab 2 box 1.
int boxOfTab(int nTab)
{
    return nTab - 1;
}
}  // namespace

MailMainView::~MailMainView()
{
    // Covers a view destroyed while still listening; after onExit the flag is false and nothing is
    // removed twice.
    if (m_bListening) mails()->m_mailUIEvents.removeNotifyInterface(this);
    // Removed before the release below, as the bar could outlive this view if something else holds
    // it.
    if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
    // The table points to m_dataSource and to this view as its delegate. Members are destroyed
    // before the base class drops its children, so the table has to leave the tree here.
    if (m_pTable) m_pTable->removeFromParent();
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pPages);
    CC_SAFE_RELEASE(m_pTouchBox);
}

bool MailMainView::init()
{
    if (!initWidgetLayer((std::string(kLayout) + ejExtension).c_str(), nullptr, nullptr) || !getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", kLayout);
        return false;
    }
    // Ends before anything is built, so the pointers stay null; the destructor checks for that.
    if (!bindWidgets()) return false;
    Widget* pRoot = getRootUIWidget();
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    m_pResBar->setAnchorPoint(CCPointZero);
    m_pResBar->setPosition(CCPointZero);
    m_pResPanel->addNode(m_pResBar);

    m_pTabBar = CCTabBarText::create("", pRoot, "tab1", "tab2", nullptr);
    // The bar is not added to the node tree here, so this reference keeps it alive until the
    // destructor. The touch box and the page switch are held the same way.
    m_pTabBar->retain();
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("lb_system_title", "lb_private_title", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);

    m_pBadgeSystem = MailCountLabel::create();
    m_pBadgePrivate = MailCountLabel::create();
    for (MailCountLabel* pBadge : {m_pBadgeSystem, m_pBadgePrivate}) {
        pBadge->setAnchorPoint(CCPointZero);
        pBadge->setVisible(false);
        pBadge->setLabelCount(0, false);
    }
    m_pBoxTabNew1->addNode(m_pBadgeSystem);
    m_pBoxTabNew2->addNode(m_pBadgePrivate);

    m_pTouchBox = TouchBox::create();
    m_pTouchBox->retain();
    m_pTouchBox->setTouchRect(worldRect(m_pBoxMailNormal));
    // Set before the table exists, because the data source passes the touch box to each row it
    // creates.
    m_dataSource.setTouchBox(m_pTouchBox);
    m_pTable = CCTableViewEx::create(&m_dataSource, m_pBoxMailNormal->getSize());
    m_pTable->setDelegate(this);
    m_pTable->setAnchorPoint(CCPointZero);
    m_pTable->setPosition(CCPointZero);
    m_pBoxMailNormal->addNode(m_pTable);

    m_pPages = CCWidgetBoxSwitch::create();
    m_pPages->retain();
    for (const char* pszPage : {kPageList, kPageSystemEmpty, kPagePrivateEmpty})
        m_pPages->registerUIWidgetByName(pszPage, pRoot);
    // The list page shows until a box arrives and updateMailListEmptyPage chooses between it and
    // the empty pages.
    m_pPages->switchToWidgetByName(kPageList);
    return true;
}

// Checks the tab widgets as well, which have no members here but are used by name when the tab bar
// is made.
bool MailMainView::bindWidgets()
{
    Widget* pRoot = getRootUIWidget();
    const bool bBound = bindWidgetTable(pRoot);
    // The lookup stands before the && in the loop, so the remaining names are still tried after
    // one fails: without tab1, tab2 is looked up all the same.
    bool bTabs = true;
    for (const char* pszName : {"tab1", "tab2", "lb_system_title", "lb_private_title"})
        bTabs = bindWidget<Widget>(pRoot, pszName) && bTabs;
    return bBound && bTabs;
}

void MailMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    m_pTouchBox->startTouch();
    MailManager* pMail = mails();
    // Listening starts before the tab is selected below, so that an update sent during that
    // selection is not lost. The flag keeps a repeated onEnter from registering twice.
    if (!m_bListening) pMail->m_mailUIEvents.addNotifyInterface(this);
    m_bListening = true;
    // Stays hidden until playResFadeAction shows it.
    m_pResBar->setVisible(false);
    // The tab bar's notification selects the box, which fetches it or redraws from what is held.
    m_pTabBar->setSelectPage(pMail->getMailTypeSelect() + 1);
    showNewMarks();
}

void MailMainView::onExit()
{
    m_pTouchBox->stopTouch();
    MailManager* pMail = mails();
    if (m_bListening) pMail->m_mailUIEvents.removeNotifyInterface(this);
    m_bListening = false;
    // On leaving, the main screen's mail tip is set if either box still has new mail, and cleared
    // otherwise.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMail,
                                                            pMail->getNewSystemMail() || pMail->getNewPrivateMail());
    CCAutoUILayer::onExit();
}

void MailMainView::setTouchEnable(bool bEnable)
{
    // Rows are touched through the table and the touch box besides the layer's own widgets, so the
    // three are switched together.
    CCAutoUILayer::setTouchEnable(bEnable);
    m_pTable->setTouchEnabled(bEnable);
    m_pTouchBox->setToucheEnabled(bEnable);
}

void MailMainView::playResFadeAction()
{
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
    // The touch area is in world coordinates, so it is measured again here in case the view has
    // moved since init.
    m_pTouchBox->setTouchRect(worldRect(m_pBoxMailNormal));
}

void MailMainView::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    mails()->setMailTypeSelect(boxOfTab(nIndex));
}

void MailMainView::onUIButton(Button* pButton)
{
    Sound::playClick();
    const std::string strName = pButton->getName();
    MailManager* pMail = mails();
    // Buttons are told apart by their names in the layout; renaming one there means changing it
    // here.
    if (strName == "btnRefresh") {
        // The whole box again, whatever is held: the list redraws and a tip says it was fetched.
        m_nRefreshType = pMail->getMailTypeSelect();
        pMail->reqMailListByTypeId(m_nRefreshType);
    } else if (strName == "btn_write_mail") {
        Singleton<MailPanel>::instanceInit()->openWriteBoard(nullptr);
    } else if (strName == "btnClearMail") {
        // Nothing is deleted yet: clearMailListReq runs from the box's confirm callback, and the
        // cancel side has none.
        Singleton<ConfirmBox>::instance()->showConfirmBoxWith2Btn(
            text("10_clearMailsBtnLabel"), text("10_clearAllMailsTips"), text("10_clearCancelBtnLabel"), nullptr,
            text("10_clearCommonBtnLabel"), CCCallFunc::create(this, callfunc_selector(MailMainView::clearMailListReq)));
    } else if (strName == "btn_draw_mail") {
        pMail->checkSystemMailCrystalNum();
        pMail->reqReceiveAllRewardsByTypeId(pMail->getMailTypeSelect());
    }
}

void MailMainView::clearMailListReq()
{
    // The box is read when the player confirms, not when the button was pressed. The returned
    // count picks the tip: 3 names three cleared mails, 0 says there was nothing to clear.
    const int nCleared = mails()->reqDelAllMails(mails()->getMailTypeSelect());
    const std::string strTip =
        nCleared > 0 ? textWith("10_clearedMails", std::to_string(nCleared)) : text("10_noMailsToClear");
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(strTip.c_str(), ccWHITE);
}

void MailMainView::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    Sound::playClick();
    MailItemCell* pRow = dynamic_cast<MailItemCell*>(pCell);
    // The data source hands out a plain cell when a row's layout fails; the cast gives null for it
    // and the touch opens nothing.
    if (!pRow || !pRow->getMailEleVo()) return;
    MailReadTipBoard* pBoard = MailReadTipBoard::create();
    pBoard->setMailEleVo(pRow->getMailEleVo());
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void MailMainView::updateMailListEmptyPage(int nCount, int nType)
{
    if (nCount > 0)
        m_pPages->switchToWidgetByName(kPageList);
    else
        m_pPages->switchToWidgetByName(nType == MailManager::kSystemMail ? kPageSystemEmpty : kPagePrivateEmpty);
}

void MailMainView::showNewMarks()
{
    // Both marks are set whichever tab is in view, since either box can hold new mail.
    m_pNewPrivate->setVisible(mails()->getNewPrivateMail());
    m_pNewSystem->setVisible(mails()->getNewSystemMail());
}

void MailMainView::refreshDrawAll()
{
    const bool bCanDraw = mails()->checkMailListCanDraw(mails()->getMailTypeSelect());
    // Hidden and untouchable go together, for a box with nothing to draw.
    m_pBtnDrawAll->setVisible(bCanDraw);
    m_pBtnDrawAll->setTouchEnabled(bCanDraw);
}

void MailMainView::onUpdateMailListByTab(int nType)
{
    MailManager* pMail = mails();
    // An update for the other box is dropped here; its rows are taken when its tab is selected.
    if (nType != pMail->getMailTypeSelect()) return;
    // The ids must be taken first: the count, the page shown and the table's reload below all read
    // them.
    m_dataSource.setMailType(nType);
    const int nCount = static_cast<int>(m_dataSource.getIds().size());
    updateMailListEmptyPage(nCount, nType);
    m_pTable->reloadData(true);
    showNewMarks();
    m_pLabelMailNum->setText(std::to_string(nCount) + "/" + std::to_string(kMailLimit));
    refreshDrawAll();
    // Only the answer to btnRefresh brings the tip. The mark is cleared before it is shown, so one
    // press gives one tip and later redraws stay quiet.
    if (m_nRefreshType != nType) return;
    m_nRefreshType = kNoRefresh;
    CCLog("mail: the box of type %d was fetched again", nType);
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(text("10_mailsRefreshed").c_str(), ccWHITE);
}

void MailMainView::onUpdateMailItemById(int nType, long long llMailId)
{
    if (nType != mails()->getMailTypeSelect()) return;
    showNewMarks();
    // Just after a tab change the selected box may not have arrived, and the data source still
    // holds the other box's ids. The rows are then left to onUpdateMailListByTab.
    if (nType != m_dataSource.getMailType()) return;
    const std::vector<long long>& ids = m_dataSource.getIds();
    auto found = std::find(ids.begin(), ids.end(), llMailId);
    if (found == ids.end()) return;
    // Rows follow the order of the ids, so the offset is the row: with ids 11, 15, 20, mail 15
    // redraws row 1 and the others stay untouched.
    m_pTable->updateCellAtIndex(static_cast<unsigned int>(found - ids.begin()));
    refreshDrawAll();
}

void MailMainView::onUpdateNewMailCount(int nType)
{
    MailManager* pMail = mails();
    const int nSelected = pMail->getMailTypeSelect();
    // New mail for the box in view selects that box again, so that its list is brought up to date
    // instead of a badge being shown.
    if (nType == nSelected && pMail->getPushNewMailCountByType(nSelected) >= 1) pMail->setMailTypeSelect(nType);
    // The badge of the tab in view always reads 0.
    if (pMail->getMailTypeSelect() == MailManager::kPrivateMail) {
        // The selection is read again above, after the possible reselect, and only the tab out of
        // view shows its pushed count.
        m_pBadgeSystem->setLabelCount(pMail->getPushNewMailCountByType(MailManager::kSystemMail), false);
        m_pBadgePrivate->setLabelCount(0, false);
    } else {
        m_pBadgeSystem->setLabelCount(0, false);
        m_pBadgePrivate->setLabelCount(pMail->getPushNewMailCountByType(MailManager::kPrivateMail), false);
    }
}
