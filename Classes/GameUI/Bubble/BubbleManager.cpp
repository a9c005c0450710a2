/*
 * Decides what the registered views say, type by type. The table is indexed once at construction,
 * and registering or unregistering views starts and stops the timer. An exchange spans two ticks:
 * updateType shows an opening line and may store a reply, and the next tick shows that reply
 * instead of choosing a new line. Views are held as plain pointers, so each must unregister before
 * it is destroyed.
 */
#include "GameUI/Bubble/BubbleManager.h"

#include <algorithm>
#include <iterator>

#include "Common/Singleton.h"
#include "Common/Units/RandomSource.h"
#include "GameData/BubbleVo.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "cocos2d.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kTalkInterval = 7.0f;

// An index below nCount (at least 1), each equally likely.
std::size_t randomIndex(std::size_t nCount)
{
    // A draw of 0.5 among 3 gives 1.5, so index 1. The min keeps a product that comes out as
    // nCount itself within the list.
    const std::size_t nIndex = static_cast<std::size_t>(RandomSource::get()->nextUnit() * nCount);
    return std::min(nIndex, nCount - 1);
}
}  // namespace

BubbleManager::BubbleManager() : m_bScheduled(false)
{
    initData();
}

// Only m_mapRecords holds references, one for each row. m_mapHeads points at the same rows and
// must not release them again.
BubbleManager::~BubbleManager()
{
    if (m_bScheduled)
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(BubbleManager::updateBubble), this);
    for (auto& type : m_mapRecords)
        for (auto& record : type.second) record.second->release();
}

void BubbleManager::initData()
{
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(BubbleConfig);
    if (!pRows) return;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pRows, pElement)
    {
        BubbleVo* pVo = dynamic_cast<BubbleVo*>(pElement->getObject());
        if (!pVo) continue;
        std::map<int, BubbleVo*>& records = m_mapRecords[pVo->getType()];
        // When an id repeats within a type the first row stays. The later one is skipped before
        // the retain, which keeps references and releases even.
        if (!records.insert(std::make_pair(pVo->getId(), pVo)).second) continue;
        pVo->retain();
        // Only rows without a predecessor can open an exchange; the others are reached through a
        // line's continue id.
        if (pVo->getPreId() == 0) m_mapHeads[pVo->getType()].push_back(pVo);
    }
}

// Registering a view again changes nothing, so it gets no extra chance to speak. Its type is read
// here and again on leaving, and must be the same both times or the view stays listed.
void BubbleManager::registerBubble(IBubble* pBubble)
{
    if (!pBubble) return;
    std::list<IBubble*>& views = m_mapViews[pBubble->getType()];
    if (std::find(views.begin(), views.end(), pBubble) == views.end()) views.push_back(pBubble);
    checkOpenBubble();
}

void BubbleManager::unRegisterBubble(IBubble* pBubble)
{
    if (!pBubble) return;
    const BubbleTypeEnum eType = pBubble->getType();
    auto found = m_mapViews.find(eType);
    if (found != m_mapViews.end()) {
        found->second.remove(pBubble);
        // Dropping empty lists lets an empty map mean that no view is left, and ensures updateType
        // has a view to draw.
        if (found->second.empty()) m_mapViews.erase(found);
    }
    // A reply waiting for a view that went would be said by a dead view.
    auto pending = m_mapPending.find(eType);
    if (pending != m_mapPending.end()) pending->second.erase(pBubble);
    checkOpenBubble();
}

BubbleVo* BubbleManager::getBubbleVoById(int nId)
{
    return findGameRecord<BubbleVo>(BubbleConfig, nId);
}

const BubbleManager::BubbleList& BubbleManager::getHeads(BubbleTypeEnum eType)
{
    // Static, because the method returns a reference that has to outlive the call.
    static const BubbleList s_none;
    auto found = m_mapHeads.find(eType);
    return found == m_mapHeads.end() ? s_none : found->second;
}

template <class Fits>
BubbleVo* BubbleManager::pickLine(const BubbleList& lines, Fits fits)
{
    // Picking among the lines that fit is the same draw as retrying until one fits, and it ends.
    BubbleList candidates;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(candidates), fits);
    return candidates.empty() ? NULL : candidates[randomIndex(candidates.size())];
}

// Draws from opening lines only, and queues no reply even if the line has one.
BubbleVo* BubbleManager::getBubbleByClickArea(BubbleTypeEnum eType, ClickBubbleArea eArea)
{
    BubbleVo* pVo = pickLine(getHeads(eType), [eArea](BubbleVo* pLine) {
        return pLine->getClickArea() == eArea || pLine->getClickArea() == kClickBubbleAreaAny;
    });
    if (!pVo) CCLog("BubbleConfig has no line of type %d for click area %d", eType, eArea);
    return pVo;
}

// The flag makes repeated calls harmless: a further view joins the running interval without
// restarting it.
void BubbleManager::checkOpenBubble()
{
    CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
    if (!m_mapViews.empty() && !m_bScheduled) {
        pScheduler->scheduleSelector(schedule_selector(BubbleManager::updateBubble), this, kTalkInterval, false);
        m_bScheduled = true;
    } else if (m_mapViews.empty() && m_bScheduled) {
        pScheduler->unscheduleSelector(schedule_selector(BubbleManager::updateBubble), this);
        m_bScheduled = false;
    }
}

void BubbleManager::updateBubble(float)
{
    // A view may unregister while it is shown; walk a copy.
    const std::map<BubbleTypeEnum, std::list<IBubble*> > views = m_mapViews;
    for (const auto& type : views) updateType(type.first, type.second);
}

void BubbleManager::updateType(BubbleTypeEnum eType, const std::list<IBubble*>& views)
{
    std::map<IBubble*, BubbleVo*>& pending = m_mapPending[eType];
    if (!pending.empty()) {
        for (IBubble* pView : views) {
            auto reply = pending.find(pView);
            pView->showBubble(reply == pending.end() ? 0 : reply->second->getId());
        }
        // The reply's own continue id is not followed, so an exchange ends after one answer.
        pending.clear();
        return;
    }

    IBubble* pSpeaker = *std::next(views.begin(), static_cast<long>(randomIndex(views.size())));
    const int nMstId = pSpeaker->getMstId();
    // A speaker with monster id 12 may draw lines marked 12 or 0, but not 7.
    BubbleVo* pLine = pickLine(getHeads(eType), [nMstId](BubbleVo* pHead) {
        return pHead->getMstId() == 0 || (pHead->getMstId() >= 1 && pHead->getMstId() == nMstId);
    });
    if (!pLine) {
        CCLog("BubbleConfig has no opening line of type %d for monster %d", eType, nMstId);
        return;
    }

    // A line tied to one monster is continued by the speaker itself. With three views, a line for
    // anyone is answered on the next tick by one of the other two.
    if (pLine->getContinueId() >= 1) {
        BubbleVo* pReply = getBubbleVoById(pLine->getContinueId());
        IBubble* pAnswerer = pSpeaker;
        if (pReply && pLine->getMstId() == 0) {
            // Another monster answers a line anyone may say.
            std::vector<IBubble*> others;
            std::copy_if(views.begin(), views.end(), std::back_inserter(others),
                         [pSpeaker](IBubble* pView) { return pView != pSpeaker; });
            pAnswerer = others.empty() ? NULL : others[randomIndex(others.size())];
            if (!pAnswerer) CCLog("BubbleConfig line %d: no other view of type %d answers", pLine->getId(), eType);
        }
        // Stored before any view is shown, so a view that unregisters during showBubble takes its
        // reply with it.
        if (pReply && pAnswerer) pending[pAnswerer] = pReply;
    }

    for (IBubble* pView : views) pView->showBubble(pView == pSpeaker ? pLine->getId() : 0);
}
