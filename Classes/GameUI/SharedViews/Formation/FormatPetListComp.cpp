/*
 * Turns a list of hero ids into pages of heads and passes touches on to the page shown.
 * setPetIdList builds one retained record per unit, updatePageView cuts the records into pages,
 * and updateCurPetPage settles which page is current, its selection and the two turn buttons. The
 * box layout has to be set before init, which takes the page view's size from it and attaches the
 * view to it. The editor and the head cache have to be set before the pages are built, because
 * addPage hands them to each new page.
 */
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/Formation/FormatPetPage.h"
#include "GameUI/SharedViews/Formation/FormatHeldUnit.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FormatPetListComp::FormatPetListComp()
    : m_pEditor(nullptr), m_pBoxLayout(nullptr), m_pPageView(nullptr), m_pCurPage(nullptr),
      m_pBtnPrevious(nullptr), m_pBtnNext(nullptr), m_pHeadCache(nullptr)
{
}

FormatPetListComp::~FormatPetListComp()
{
    clearPetHeadVoList();
    // The box can keep the page view alive after the release below, and its hold delegate would
    // then point at a destroyed object.
    if (m_pPageView) m_pPageView->setHoldDelegate(nullptr);
    CC_SAFE_RELEASE(m_pPageView);
}

bool FormatPetListComp::init()
{
    m_pPageView = UIPageViewHold::create();
    // The list holds its own reference, since without a box layout no parent would keep the view.
    m_pPageView->retain();
    m_pPageView->setTouchEnabled(true);
    m_pPageView->addEventListenerPageView(this, pagevieweventselector(FormatPetListComp::pageViewHandler));
    m_pPageView->setHoldDelegate(this);
    m_pPageView->setAnchorPoint(ccp(0, 0));
    if (m_pBoxLayout) {
        m_pPageView->setSize(m_pBoxLayout->getSize());
        m_pBoxLayout->addChild(m_pPageView);
    }
    m_pPageView->setIgnoreMove(true);
    return true;
}

void FormatPetListComp::setBtnsCtrl(Widget* pPrevious, Widget* pNext)
{
    m_pBtnPrevious = pPrevious;
    m_pBtnNext = pNext;
}

void FormatPetListComp::pageViewHandler(CCObject*, PageViewEventType type)
{
    if (type == PAGEVIEW_EVENT_TURNING) updateCurPetPage();
}

// Gives back the reference setPetIdList took on each record. Heads still showing a record hold
// their own reference to it.
void FormatPetListComp::clearPetHeadVoList()
{
    for (TeamHeadsVo* pRecord : m_records) pRecord->release();
    m_records.clear();
}

void FormatPetListComp::setPetIdList(const std::vector<long long>& petIds)
{
    clearPetHeadVoList();
    IFormationSource& source = formationSource();
    TeamHeadsVo* pKing = TeamHeadsVo::create();
    source.fillKingTeamHead(Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId), pKing);
    // The king counts as in battle without being looked up; heroes go through markedInBattle,
    // which a derived list can override. The mark is set after the fill, so it stands whatever the
    // fill wrote.
    pKing->setIsBattle(true);
    pKing->retain();
    m_records.push_back(pKing);
    for (long long llPetId : petIds) {
        TeamHeadsVo* pRecord = TeamHeadsVo::create();
        source.fillPetTeamHead(llPetId, pRecord);
        pRecord->setIsBattle(markedInBattle(llPetId));
        pRecord->retain();
        m_records.push_back(pRecord);
    }
    updatePageView();
}

bool FormatPetListComp::markedInBattle(long long llPetId) const
{
    return formationSource().onUserFormation(llPetId);
}

void FormatPetListComp::addPage(const std::vector<TeamHeadsVo*>& records)
{
    FormatPetPage* pPage = FormatPetPage::create();
    // The cache and the delegate go in before setPetList, which looks for existing heads in the
    // cache and makes new ones through it.
    pPage->setFormatHeadListCache(m_pHeadCache);
    pPage->setDelegate(m_pEditor);
    Layout* pLayout = Layout::create();
    pLayout->setSize(m_pPageView->getSize());
    pPage->setPetList(records);
    pPage->setTag(0);
    pLayout->addNode(pPage);
    m_pPageView->addPage(pLayout);
    m_pages.push_back(pPage);
}

// Cuts the records into full pages and puts the remainder on a last, shorter one: a king and 19
// heroes are 20 records, giving pages of 8, 8 and 4.
void FormatPetListComp::updatePageView()
{
    if (!m_pPageView) return;
    // Removing the pages would forget the page shown.
    const int nShown = m_pPageView->getCurPageIndex();
    m_pPageView->removeAllPages();
    // The current page and the page list are plain pointers to pages owned by the layouts just
    // removed, so both are cleared before anything can use them.
    m_pCurPage = nullptr;
    m_pages.clear();
    std::vector<TeamHeadsVo*> pageRecords;
    for (TeamHeadsVo* pRecord : m_records) {
        pageRecords.push_back(pRecord);
        if (static_cast<int>(pageRecords.size()) == kHeadsPerPage) {
            addPage(pageRecords);
            pageRecords.clear();
        }
    }
    if (!pageRecords.empty()) addPage(pageRecords);
    // The page shown before is kept if it still exists. With index 2 shown and only 10 records
    // left there are two pages, so the view goes back to index 0.
    m_pPageView->scrollToPage(nShown < static_cast<int>(m_pages.size()) ? nShown : 0);
    updateCurPetPage();
}

void FormatPetListComp::updateCurPetPage()
{
    // The page being left goes dark first; updateSelectState then lights the editor's unit again
    // if it stands on the page now shown.
    if (m_pCurPage) m_pCurPage->unSelectAllPet();
    const int nIndex = m_pPageView ? m_pPageView->getCurPageIndex() : 0;
    const int nCount = static_cast<int>(m_pages.size());
    m_pCurPage = nIndex >= 0 && nIndex < nCount ? m_pages[nIndex] : nullptr;
    updateSelectState();
    if (m_pBtnPrevious) m_pBtnPrevious->setVisible(nIndex != 0);
    // The test for nCount > 0 matters for an empty list, where nCount - 1 is -1 and would differ
    // from index 0, showing the button with no page to turn to.
    if (m_pBtnNext) m_pBtnNext->setVisible(nCount > 0 && nIndex != nCount - 1);
}

void FormatPetListComp::updateSelectState()
{
    if (m_pCurPage && m_pEditor)
        m_pCurPage->updateSelectPet(m_pEditor->getTargetId(), m_pEditor->getTargetType(), m_pEditor->getMstKingId());
}

void FormatPetListComp::unSelectPet(long long llTargetId, int nType)
{
    if (m_pCurPage) m_pCurPage->unSelectPet(llTargetId, nType);
}

void FormatPetListComp::btnTurnPage(int nStep)
{
    if (!m_pPageView) return;
    const int nIndex = m_pPageView->getCurPageIndex();
    const int nCount = static_cast<int>(m_pages.size());
    // Steps are expected to be one page back or forward, as only the two ends are tested. On the
    // last of three pages, step 1 returns without a sound and step -1 goes to index 1.
    if ((nIndex == 0 && nStep < 1) || (nIndex == nCount - 1 && nStep > 0)) return;
    m_pPageView->scrollToPage(nIndex + nStep);
    Sound::playClick();
    updateCurPetPage();
}

// The point is passed on unchanged down to FormatPetHead::isHitOnHead, so it has to be in world
// coordinates. With no page there is nothing to hit and the touch is dropped.
void FormatPetListComp::onSelectClick(PageView*, CCPoint& location)
{
    if (m_pCurPage) m_pCurPage->isOnHitPetHeadClick(location);
}

void FormatPetListComp::onSelectHold(PageView*, CCPoint& location)
{
    if (m_pCurPage) m_pCurPage->isOnHitPetHeadHold(location);
}

void FormatPetListComp::onUIPageViewDragBegan(PageView*, CCPoint& begin, CCPoint& current)
{
    if (m_pCurPage) m_pCurPage->isOnHitPetHeadDragBegan(begin, current);
}

void FormatPetListComp::onUIPageViewDrag(PageView*, CCPoint& begin, CCPoint& current)
{
    if (m_pCurPage) m_pCurPage->isOnHitPetHeadDrag(begin, current);
}

void FormatPetListComp::onUIPageViewDragEnd(PageView*, CCPoint& begin, CCPoint& end)
{
    if (m_pCurPage) m_pCurPage->isOnHitPetHeadDragEnd(begin, end);
}
