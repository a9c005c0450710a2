/*
 * Files notices by id in one table for all and one per kind, and queues the light ones that are
 * due. Server messages reach the manager through a static event object, become elements, are
 * filed, and are then announced to the listeners. The light queue is rebuilt from its table on a
 * timer and after changes, and its front is offered for display. The display reports back through
 * playNoticeLightFinish, which drops or stamps the notice and offers the next. The tables own
 * references to the elements, while the queue holds bare pointers, so an element must leave the
 * queue before its tables release it.
 */
#include "SharedModule/GameMainUI/NoticeManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"

USING_NS_CC;

namespace NoticeProtocol {
// The notice module's messages, handed to the notice manager.
class NoticeMgrEventSkin : public IMsgEvent
{
public:
    void msgSendGetNotices(const std::vector<NoticeVO>& notices) override
    {
        Singleton<NoticeManager>::instance()->respSendGetNotices(notices);
    }
    void msgSendPushAddToPlayers(const NoticeVO& notice) override
    {
        Singleton<NoticeManager>::instance()->respSendPushAddToPlayers(notice);
    }
    void msgSendPushDeleteToPlayers(const long long& llNoticeId) override
    {
        Singleton<NoticeManager>::instance()->respSendPushDeleteToPlayers(llNoticeId);
    }
    void msgSendPushUpdateToPlayers(const NoticeVO& notice) override
    {
        Singleton<NoticeManager>::instance()->respSendPushUpdateToPlayers(notice);
    }
    void msgSendPushPlayerEventNoticeToPlayers(const PlayerEventNoticeVO& event) override
    {
        Singleton<NoticeManager>::instance()->respSendPushPlayerEventNoticeToPlayers(event);
    }
};
}  // namespace NoticeProtocol

namespace {

// One static object is enough: it has no state and looks the manager up for each message.
NoticeProtocol::NoticeMgrEventSkin s_eventSkin;

CCDictionary* newTable()
{
    // create returns an autoreleased dictionary; this retain is matched by the release in the
    // manager's destructor.
    CCDictionary* pTable = CCDictionary::create();
    pTable->retain();
    return pTable;
}

template <class Visit>
void forEachElement(CCDictionary* pTable, Visit visit)
{
    CCDictElement* pEntry = nullptr;
    CCDICT_FOREACH(pTable, pEntry)
    {
        // Entries of another class are skipped. The visitors used here leave the walked table
        // unchanged.
        if (NoticeElement* pElement = dynamic_cast<NoticeElement*>(pEntry->getObject())) visit(pElement);
    }
}

}  // namespace

NoticeMgrHelper* NoticeMgrHelper::create(NoticeManager* pManager)
{
    NoticeMgrHelper* pHelper = new NoticeMgrHelper();
    pHelper->init(pManager);
    // The caller must retain the helper to keep it, as the manager's constructor does.
    pHelper->autorelease();
    return pHelper;
}

bool NoticeMgrHelper::init(NoticeManager* pManager)
{
    m_pManager = pManager;
    return true;
}

void NoticeMgrHelper::updateNoticeListList(float)
{
    if (m_pManager) m_pManager->updateNoticeLightList();
}

NoticeManager::NoticeManager()
    : m_pAllNotices(newTable()),
      m_pChatBoxNotices(newTable()),
      m_pLightNotices(newTable()),
      m_pActivityNotices(newTable()),
      m_pUpdateNotices(newTable()),
      m_pHelper(NoticeMgrHelper::create(this))
{
    m_pHelper->retain();
}

NoticeManager::~NoticeManager()
{
    // The timer has to stop first, because the helper keeps a bare pointer to this manager and a
    // later tick would call through it.
    stopRun();
    m_lightQueue.clear();
    for (CCDictionary* pTable : {m_pAllNotices, m_pChatBoxNotices, m_pLightNotices, m_pActivityNotices, m_pUpdateNotices})
        pTable->release();
    m_pHelper->release();
}

void NoticeManager::startRun()
{
    // The two flags let startRun be called again without registering or scheduling twice.
    if (!m_bListening) NoticeProtocol::msgContainer().addNotifyInterface(&s_eventSkin);
    m_bListening = true;
    if (!m_bScheduled)
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(NoticeMgrHelper::updateNoticeListList), m_pHelper, kRebuildSeconds, false);
    m_bScheduled = true;
    m_nEventCounter = 0;
}

void NoticeManager::stopRun()
{
    if (m_bListening) NoticeProtocol::msgContainer().removeNotifyInterface(&s_eventSkin);
    m_bListening = false;
    // Only a running schedule touches the director: the module is also deleted at exit.
    if (m_bScheduled)
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(NoticeMgrHelper::updateNoticeListList), m_pHelper);
    m_bScheduled = false;
}

std::string NoticeManager::noticeKey(long long llNoticeId)
{
    // The table of all notices and the kind tables share this key, so one string removes a notice
    // from both.
    return std::to_string(llNoticeId);
}

CCDictionary* NoticeManager::tableOfType(int nType) const
{
    switch (nType) {
    case kNoticeChatBox:
        return m_pChatBoxNotices;
    case kNoticeActivity:
        return m_pActivityNotices;
    case kNoticeUpdate:
        return m_pUpdateNotices;
    // An unknown type is filed as light too, but checkNoticeOutOfDate lets it play just once,
    // whatever its interval.
    default:
        return m_pLightNotices;
    }
}

void NoticeManager::fileElement(NoticeElement* pElement)
{
    const std::string strKey = noticeKey(pElement->getNoticeId());
    // A replaced light element may still be queued; the queue never points at a released one.
    if (CCObject* pOld = m_pAllNotices->objectForKey(strKey))
        m_lightQueue.erase(std::remove(m_lightQueue.begin(), m_lightQueue.end(), pOld), m_lightQueue.end());
    m_pAllNotices->setObject(pElement, strKey);
    tableOfType(pElement->getNoticeType())->setObject(pElement, strKey);
}

void NoticeManager::fileNotice(const NoticeProtocol::NoticeVO& notice)
{
    NoticeElement* pElement = NoticeElement::create();
    pElement->fillFromNotice(notice);
    fileElement(pElement);
}

void NoticeManager::removeElement(NoticeElement* pElement)
{
    m_lightQueue.erase(std::remove(m_lightQueue.begin(), m_lightQueue.end(), pElement), m_lightQueue.end());
    const std::string strKey = noticeKey(pElement->getNoticeId());
    // The extra reference keeps the element alive until both tables have let go. It may be gone
    // after the release, so callers must not touch it again.
    pElement->retain();
    tableOfType(pElement->getNoticeType())->removeObjectForKey(strKey);
    m_pAllNotices->removeObjectForKey(strKey);
    pElement->release();
}

void NoticeManager::reqGetNotices()
{
    NoticeProtocol::SendGetNotices().sendForDisplay(
        protocol::replyTo(&NoticeManager::respSendGetNotices));
}

void NoticeManager::respSendGetNotices(const std::vector<NoticeProtocol::NoticeVO>& notices)
{
    // The list is merged by id: a known id gets the new element, and notices not in the list stay.
    for (const NoticeProtocol::NoticeVO& notice : notices) fileNotice(notice);
    updateTotalNoticeMap();
}

void NoticeManager::respSendPushAddToPlayers(const NoticeProtocol::NoticeVO& notice)
{
    fileNotice(notice);
    updateTotalNoticeMap();
}

void NoticeManager::respSendPushUpdateToPlayers(const NoticeProtocol::NoticeVO& notice)
{
    // An update is a new element under the old id. Its last play time starts at 0 again, so a
    // light notice may play at once.
    respSendPushAddToPlayers(notice);
}

void NoticeManager::respSendPushDeleteToPlayers(long long llNoticeId)
{
    const CCDictionary* pEmptied = nullptr;
    if (NoticeElement* pElement = getNoticeEleById(llNoticeId)) {
        // The table is fetched before the removal, since the element may not exist afterwards.
        const CCDictionary* pKind = tableOfType(pElement->getNoticeType());
        removeElement(pElement);
        // An empty table is normally passed over; naming it here has its listeners told once more,
        // so they can drop the last notice.
        if (pKind->count() == 0) pEmptied = pKind;
    }
    announceKinds(pEmptied);
}

bool NoticeManager::checkSelfLightNotice(const NoticeProtocol::PlayerEventNoticeVO& event) const
{
    const std::string strRoleName = KeyValue::stringValue(ownRole()->valueForKey(RoleKey::kRoleName), "");
    // A parameter counts when it equals the whole name, not when it merely contains it.
    return std::find(event.params.begin(), event.params.end(), strRoleName) != event.params.end();
}

void NoticeManager::respSendPushPlayerEventNoticeToPlayers(const NoticeProtocol::PlayerEventNoticeVO& event)
{
    // A full queue turns away other players' events, but one that names the own role still gets
    // in.
    if (m_lightQueue.size() >= kLightQueueLimit && !checkSelfLightNotice(event)) return;
    // In 64 bits, so no sum overflows; the remainder keeps the sign of the sum as the 32-bit one does.
    const int nId = static_cast<int>((static_cast<long long>(event.notableId) + m_nEventCounter * 100LL) % 10000);
    NoticeElement* pElement = NoticeElement::create();
    if (!pElement->parsePlayerEventNotice(nId, event)) return;
    fileElement(pElement);
    updateNoticeLightList();
    CCLog("---------- QUEUE LENGTH = %d, noticeId = %d  -----------", static_cast<int>(m_lightQueue.size()), nId);
    // Counted after filing, so a dropped event uses up no id. Template 12 gets id 12 at counter 0
    // and 312 at counter 3; at counter 100 it is 12 again, and the new element replaces the older
    // one.
    ++m_nEventCounter;
}

void NoticeManager::getNoticeListByType(std::vector<NoticeElement*>& elements, int nType) const
{
    // The list receives bare pointers without a reference of their own; they hold while the table
    // keeps the elements.
    elements.clear();
    forEachElement(tableOfType(nType), [&elements](NoticeElement* pElement) { elements.push_back(pElement); });
}

NoticeElement* NoticeManager::getNoticeEleById(long long llNoticeId) const
{
    NoticeElement* pFound = nullptr;
    forEachElement(m_pAllNotices, [&pFound, llNoticeId](NoticeElement* pElement) {
        if (!pFound && pElement->getNoticeId() == llNoticeId) pFound = pElement;
    });
    return pFound;
}

bool NoticeManager::checkUpdateNotice()
{
    NoticeElement* pShown = nullptr;
    forEachElement(m_pUpdateNotices, [&pShown](NoticeElement* pElement) {
        if (!pShown && pElement->checkActivityNoticeAvailable()) pShown = pElement;
    });
    // True means that no update notice is inside its time window; false means that one was found
    // and passed to the listeners.
    if (!pShown) return true;
    m_noticeEvents.notifyInterface([pShown](IUpdateNotice* pListener) { pListener->pushUpdateNotice(pShown); });
    return false;
}

void NoticeManager::removeUpdateNotice(NoticeElement* pElement)
{
    std::string strKey;
    CCDictElement* pEntry = nullptr;
    CCDICT_FOREACH(m_pUpdateNotices, pEntry)
    {
        if (pEntry->getObject() == pElement) strKey = pEntry->getStrKey();
    }
    // Removed after the walk, so the loop does not change the table under itself. The entry in the
    // table of all notices stays, and getNoticeEleById still finds it.
    if (!strKey.empty()) m_pUpdateNotices->removeObjectForKey(strKey);
}

void NoticeManager::updateTotalNoticeMap()
{
    announceKinds(nullptr);
}

void NoticeManager::announceKinds(const CCDictionary* pEmptied)
{
    // With a null pEmptied, just the kinds that hold notices are announced.
    auto announced = [pEmptied](const CCDictionary* pTable) { return pTable->count() > 0 || pTable == pEmptied; };
    if (announced(m_pUpdateNotices)) {
        NoticeElement* pShown = nullptr;
        forEachElement(m_pUpdateNotices, [&pShown](NoticeElement* pElement) {
            if (!pShown && pElement->checkActivityNoticeAvailable()) pShown = pElement;
        });
        if (pShown)
            m_noticeEvents.notifyInterface([pShown](IUpdateNotice* pListener) { pListener->pushUpdateNotice(pShown); });
    }
    // For a light table that was just emptied, this clears the queue and plays nothing.
    if (announced(m_pLightNotices)) updateNoticeLightList();
    if (announced(m_pActivityNotices))
        m_noticeEvents.notifyInterface([](IUpdateNotice* pListener) { pListener->updateActivityNotice(); });
    if (announced(m_pChatBoxNotices))
        m_noticeEvents.notifyInterface([](IUpdateNotice* pListener) { pListener->updateChatNotice(); });
}

void NoticeManager::updateNoticeLightList()
{
    // Starting afresh also lets a notice back in once its interval has passed since its last play.
    m_lightQueue.clear();
    forEachElement(m_pLightNotices, [this](NoticeElement* pElement) {
        if (pElement->checkNoticeAvailable()) m_lightQueue.push_back(pElement);
    });
    // Priority 1 starting at 900 comes before priority 2 starting at 100. Player events have start
    // time 0, so they precede server notices of equal priority with a positive start.
    std::sort(m_lightQueue.begin(), m_lightQueue.end(), [](const NoticeElement* pLeft, const NoticeElement* pRight) {
        if (pLeft->getPriority() != pRight->getPriority()) return pLeft->getPriority() < pRight->getPriority();
        return pLeft->getStartTime() < pRight->getStartTime();
    });
    playNoticeLight();
}

void NoticeManager::playNoticeLight()
{
    // Nothing plays until the own role has a player id; the queue is kept meanwhile.
    if (ownRole()->getLongAttribute(RoleKey::kPlayerId) == 0 || m_lightQueue.empty()) return;
    NoticeElement* pFront = m_lightQueue.front();
    // The front stays queued while it plays, and a rebuild can offer it again before it has
    // finished, so listeners must cope with receiving the same element twice.
    m_noticeEvents.notifyInterface(
        [pFront](IUpdateNotice* pListener) { pListener->pushScrollNotice(pFront, kScrollSeconds); });
}

void NoticeManager::playNoticeLightFinish(NoticeElement* pElement)
{
    auto it = std::find(m_lightQueue.begin(), m_lightQueue.end(), pElement);
    if (it != m_lightQueue.end()) m_lightQueue.erase(it);
    // The notice may have been deleted or replaced while it played. Comparing pointers keeps a
    // replacement with the same id from being removed or stamped. The element's id is read here,
    // so the caller must have kept it alive.
    if (pElement && getNoticeEleById(pElement->getNoticeId()) == pElement) {
        if (pElement->checkNoticeOutOfDate())
            removeElement(pElement);
        else
            pElement->setLastPlayTime(Singleton<Clock>::instance()->getServerUtcTimeNow());
    }
    // Goes on with what is already queued, without a rebuild; a stamped notice returns through a
    // later one.
    playNoticeLight();
}
