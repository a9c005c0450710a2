/*
 * Keeps the system and private mailboxes in step with the server and tells the mail boards what
 * changed. Requests go out with a reply handler bound to them; the handlers change the boxes and
 * the account state, then notify the listeners in m_mailUIEvents. Between listings, role
 * attributes bring the server's mail counts, and their growth tells mailsListHandler whether to
 * ask for more mails or redraw from what is kept. The boxes and the friend map hold one reference
 * to each entry, taken on insert and released on removal. startRun begins listening to the role's
 * attributes; stopRun ends that and drops the state.
 */
#include "GameModule/GameMail/MailManager.h"

#include <algorithm>
#include <climits>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utf8Text.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameMail/MailModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameModule/GameMail/MailShared.h"

namespace {

const int kAttrNewSystemMails = 1017;
const int kAttrNewPrivateMails = 1018;
const int kTipReceived = 5;
const int kTipSent = 4;

// The day number of a time in the server's zone, so two times fall on one server day exactly when their
// day numbers are equal.
long serverDay(long lUtcSeconds)
{
    // The offset moves the day's boundary to the server's midnight: with an offset of 28800
    // seconds, 15:59:59 and 16:00:00 UTC fall on different server days.
    const long lZoneSeconds = lUtcSeconds + Singleton<Clock>::instance()->getServerZoneOffset();
    return MailShared::dayOf(lZoneSeconds);
}

// The reply goes to the manager's handler for it, with what the request was about (its box, its mail); one
// that could not be read leaves the boxes as a refusal would, and is logged.
template <class Request, class... Params, class... About>
void sendKeepingState(const Request& request, void (MailManager::*onReply)(Params...), About... about)
{
    // The values in "about" come before the reply's own fields in the handler's parameters:
    // reqOneMail binds the type and the mail id, so respReadMail receives type, id and then the
    // result.
    request.send(protocol::replyTo(onReply, about...),
                 protocol::replyTo(&MailManager::respUnreadable, Request::kMethod));
}

}  // namespace

MailManager* mails()
{
    return Singleton<MailManager>::instance();
}

MailManager::MailManager()
    : m_nMailTypeSelect(kSystemMail), m_eMyPopularTheme(kMailThemeNone), m_bRunning(false)
{
}

MailManager::~MailManager()
{
    // A module going away while it runs leaves the server module's listeners first.
    stopRun();
}

void MailManager::startRun()
{
    // A second start while running does not register the listener twice, but it still resets the
    // theme.
    if (!m_bRunning) Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, false);
    m_bRunning = true;
    setMyPopularTheme(kMailThemeNone);
}

void MailManager::stopRun()
{
    if (m_bRunning) {
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
    }
    m_bRunning = false;
    clearFriends();
    clearBox(kSystemMail);
    clearBox(kPrivateMail);
    // The next login lists its boxes anew; a reply of the old connection never comes.
    m_account = AccountState();
}

void MailManager::updateAttribuite()
{
    // Without a role both counts are taken as 0, which turns the hint and both flags off.
    RoleDataEntry* pRole = ownRole();
    const int nSystem = pRole ? pRole->getIntAttribute(kAttrNewSystemMails) : 0;
    const int nPrivate = pRole ? pRole->getIntAttribute(kAttrNewPrivateMails) : 0;
    if (nSystem == 0 && nPrivate == 0) {
        setMailHint(false);
        m_account.bNewPrivateMail = false;
        m_account.bNewSystemMail = false;
    } else {
        setMailHint(true);
        m_account.bNewPrivateMail = nPrivate != 0;
        m_account.bNewSystemMail = nSystem != 0;
    }
    // The counts are passed on even when they are 0, so that a fall is remembered and later growth
    // is measured from it.
    pushNewMailCountByType(kSystemMail, nSystem);
    pushNewMailCountByType(kPrivateMail, nPrivate);
}

void MailManager::pushNewMailCountByType(int nType, int nServerCount)
{
    // The type indexes the per-box arrays below, so anything that is not a box stops here.
    if (!isBox(nType)) return;
    // The server's count only grows while mails wait unlisted: a count seen again, or one that fell
    // (mails read elsewhere), announces nothing new.
    if (nServerCount > m_account.lastServerCount[nType]) {
        // The server's counts may lie anywhere in an int: the sum is taken wide and kept in range.
        const long long llGrowth = static_cast<long long>(nServerCount) - m_account.lastServerCount[nType];
        const long long llNew = m_account.newCount[nType] + llGrowth;
        // Just the upper end needs a limit, because the growth is positive here.
        m_account.newCount[nType] = static_cast<int>(std::min<long long>(llNew, INT_MAX));
    }
    m_account.lastServerCount[nType] = nServerCount;
    notifyNewCount(nType);
}

void MailManager::setMailTypeSelect(int nType)
{
    if (!isBox(nType)) return;
    // Selected before the handler runs, since its redraw from the kept box notifies for the
    // selected type.
    m_nMailTypeSelect = nType;
    mailsListHandler(nType);
}

void MailManager::reqMailListByTypeId(int nType)
{
    MailProtocol::SendMailList request;
    request.mailType = static_cast<signed char>(nType);
    sendKeepingState(request, &MailManager::respMailListByTypeId, nType);
}

void MailManager::mailsListHandler(int nType)
{
    if (!isBox(nType)) return;
    // A fetch time of 0 means the box was not listed since the account state was last reset. Such
    // a box, or one fetched on an earlier server day, is listed in full, whatever its new count.
    if (m_account.fetchTime[nType] == 0 || checkMailListOutofDate(nType)) {
        reqMailListByTypeId(nType);
        return;
    }
    // The box is from today but the server has announced more, so the query names the last mail id
    // in the box's order, or 0 for an empty box, and the reply is added to what is there.
    if (m_account.newCount[nType] >= 1) {
        MailProtocol::SendQueryMails request;
        request.mailId = m_boxes[nType].empty() ? 0 : m_boxes[nType].rbegin()->first;
        request.mailType = static_cast<signed char>(nType);
        sendKeepingState(request, &MailManager::respPushQueryMailsByTypeId, nType);
        return;
    }
    // Nothing has to be asked: the boards redraw from the kept box.
    notifyList(m_nMailTypeSelect);
    notifyNewCount(m_nMailTypeSelect);
}

void MailManager::reqSendMail(long long llReceiverId, int nThemeId, const std::string& strContent)
{
    MailProtocol::SendSendMail request;
    request.receiverId = llReceiverId;
    request.themeId = static_cast<signed char>(nThemeId);
    request.content = strContent;
    sendKeepingState(request, &MailManager::respSendMail);
}

void MailManager::reqGetFriendList()
{
    MailProtocol::SendRecentVisitFriendIds().sendForDisplay(protocol::replyTo(&MailManager::respGetFriendList));
}

template <class Request>
void MailManager::reqOneMail(long long llMailId, int nType, void (MailManager::*onReply)(int, long long, int))
{
    // Marking as read and claiming rewards differ in the request type and the handler; both name
    // one mail by its id and box.
    Request request;
    request.mailId = llMailId;
    request.mailType = static_cast<signed char>(nType);
    sendKeepingState(request, onReply, nType, llMailId);
}

void MailManager::reqReadMail(long long llMailId, int nType)
{
    reqOneMail<MailProtocol::SendMarkMailRead>(llMailId, nType, &MailManager::respReadMail);
}

void MailManager::reqReceiveMailRewards(long long llMailId, int nType)
{
    reqOneMail<MailProtocol::SendReceiveMailRewards>(llMailId, nType, &MailManager::respReceiveMailRewards);
}

void MailManager::reqReceiveAllRewardsByTypeId(int nType)
{
    MailProtocol::SendReceiveAllMailRewards request;
    request.mailType = static_cast<signed char>(nType);
    sendKeepingState(request, &MailManager::respReceiveAllRewardsByTypeId, nType);
}

void MailManager::reqMailSize(int nType)
{
    // Sends the same request as reqMailListByTypeId, but its reply goes to respMailSize, which
    // counts the mails and leaves the boxes alone.
    MailProtocol::SendMailList request;
    request.mailType = static_cast<signed char>(nType);
    request.sendForDisplay(protocol::replyTo(&MailManager::respMailSize));
}

MailManager::MailMap* MailManager::getMailListByType(int nType)
{
    // The pointer leads to the live box, not to a copy, so later replies change what it shows.
    return isBox(nType) ? &m_boxes[nType] : nullptr;
}

MailElementVo* MailManager::getMailElementVoByIdAndType(long long llMailId, int nType)
{
    MailMap* pBox = getMailListByType(nType);
    if (!pBox) return nullptr;
    MailMap::iterator found = pBox->find(llMailId);
    // The box owns the mail. A new listing or a claimed reward releases it, so whoever keeps the
    // pointer beyond that needs a reference of their own.
    return found == pBox->end() ? nullptr : found->second;
}

void MailManager::getCCTableViewDataSourceByMailType(int nType, std::vector<long long>& ids)
{
    // The list is emptied even for a type that is not a box, so no ids of an earlier call remain.
    ids.clear();
    if (MailMap* pBox = getMailListByType(nType))
        for (const auto& entry : *pBox) ids.push_back(entry.first);
}

MailFriendElementVo* MailManager::getMailFriendVoById(long long llPlayerId) const
{
    auto found = m_friends.find(llPlayerId);
    return found == m_friends.end() ? nullptr : found->second;
}

int MailManager::getPushNewMailCountByType(int nType) const
{
    return isBox(nType) ? m_account.newCount[nType] : 0;
}

bool MailManager::checkMailListCanDraw(int nType)
{
    if (MailMap* pBox = getMailListByType(nType))
        for (const auto& entry : *pBox)
            if (entry.second->hasGiftToDraw()) return true;
    return false;
}

void MailManager::checkSystemMailCrystalNum()
{
    int nCrystals = 0;
    for (const auto& entry : m_boxes[kSystemMail]) nCrystals += entry.second->getCrystalCount();
    // Replaces the earlier sum instead of adding to it. reportCrystals sends it after a successful
    // claim, when the claimed mails are about to leave the box, so the sum has to be taken before
    // the reply arrives.
    m_account.nCrystalNum = nCrystals;
}

bool MailManager::checkMailListOutofDate(int nType)
{
    if (!isBox(nType)) return false;
    // Both days in the server's zone: the device's zone and the day of the month alone would keep a box
    // fetched on 3 January fresh on 3 February, or one fetched before the server's midnight fresh after it.
    const long lNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    return serverDay(static_cast<long>(m_account.fetchTime[nType])) != serverDay(lNow);
}

void MailManager::myGetSubString(const std::string& strSource, std::string& strOut, int nCount)
{
    // A negative count is treated as 0. The dots are added just when something was cut: a prefix
    // of 3 bytes from a source of 5 gives 6 bytes, so the result can be longer than the source.
    const std::size_t nBytes = Utf8Text::prefixBytes(strSource.data(), strSource.size(), nCount < 0 ? 0 : nCount);
    strOut = strSource.substr(0, nBytes);
    if (nBytes < strSource.size()) strOut += "...";
}

void MailManager::respMailListByTypeId(int nType, const std::vector<MailProtocol::MailVO>& mails)
{
    if (!isBox(nType)) return;
    // A full listing replaces the box, so mails the server no longer lists disappear. insertMail
    // still leaves out those the player cleared during this login.
    clearBox(nType);
    for (const MailProtocol::MailVO& mail : mails) insertMail(nType, mail);
    // Counts the mails in the reply, including any that insertMail left out.
    m_account.nMailSize = static_cast<int>(mails.size());
    if (!m_boxes[nType].empty()) {
        // A private box counts as new while it holds an unread mail, a system box as soon as it
        // holds a mail at all.
        if (nType == kPrivateMail)
            m_account.bNewPrivateMail = boxHasUnread(kPrivateMail);
        else
            m_account.bNewSystemMail = true;
    }
    notifyList(nType);
    m_account.fetchTime[nType] = Singleton<Clock>::instance()->getServerUtcTimeNow();
    // The listing covers what was waiting, so the new count starts over. Passing the last server
    // count back in shows no growth and adds nothing; the call is there for the notification it
    // sends.
    m_account.newCount[nType] = 0;
    pushNewMailCountByType(nType, m_account.lastServerCount[nType]);
}

void MailManager::respPushQueryMailsByTypeId(int nType, const std::vector<MailProtocol::MailVO>& mails)
{
    // An empty reply leaves the box and the new count as they were.
    if (mails.empty() || !isBox(nType)) return;
    for (const MailProtocol::MailVO& mail : mails) insertMail(nType, mail);
    notifyList(nType);
    m_account.newCount[nType] = 0;
    pushNewMailCountByType(nType, m_account.lastServerCount[nType]);
}

void MailManager::respReadMail(int nType, long long llMailId, int nResult)
{
    if (nResult == 0 && isBox(nType)) {
        // State 1 is read and 0 unread, as boxHasUnread tests it. The flag below is worked out
        // after this change, so reading the last unread private mail clears it.
        if (MailElementVo* pMail = getMailElementVoByIdAndType(llMailId, nType)) pMail->setMailState(1);
        if (nType == kPrivateMail) m_account.bNewPrivateMail = boxHasUnread(kPrivateMail);
        m_mailUIEvents.notifyInterface([nType, llMailId](IGameMailUIEvent* p) { p->onUpdateMailItemById(nType, llMailId); });
    }
}

void MailManager::respReceiveMailRewards(int nType, long long llMailId, int nResult)
{
    if (nResult != 0) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Mail, nResult, -1);
        return;
    }
    // The crystals are reported on success alone; a refused claim returns above and keeps the sum.
    reportCrystals(" ");
    if (isBox(nType)) {
        MailMap& box = m_boxes[nType];
        MailMap::iterator found = box.find(llMailId);
        if (found != box.end()) {
            // The board reading it lets go of its own reference.
            found->second->release();
            box.erase(found);
            // Sent after the erase, so a listener that looks the mail up again finds it gone.
            m_mailUIEvents.notifyInterface([](IGameMailUIEvent* p) { p->onCloseReadTipBoard(); });
        }
        if (!box.empty()) {
            setMailHint(true);
            m_account.bNewSystemMail = true;
        } else {
            m_account.bNewSystemMail = false;
        }
        notifyList(nType);
    }
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Mail, kTipReceived, -1);
}

void MailManager::respReceiveAllRewardsByTypeId(int nType, int nResult)
{
    if (nResult != 0) return;
    reportCrystals("");
    m_account.bNewSystemMail = false;
    if (isBox(nType)) {
        MailMap& box = m_boxes[nType];
        for (MailMap::iterator it = box.begin(); it != box.end();) {
            // Removes unread mails whose gift could be drawn. An unread mail without a gift stays,
            // and so does a read mail that still has one.
            if (it->second->hasGiftToDraw() && it->second->getMailState() == 0) {
                it->second->release();
                // erase gives the next valid position; stepping on from the erased one would be
                // undefined.
                it = box.erase(it);
            } else {
                ++it;
            }
        }
        notifyList(nType);
    }
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Mail, kTipReceived, -1);
}

void MailManager::respSendMail(int nResult)
{
    if (nResult != 0) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Mail, nResult, -1);
        return;
    }
    m_mailUIEvents.notifyInterface([](IGameMailUIEvent* p) { p->onUpdateWriteMail(); });
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Mail, kTipSent, -1);
}

void MailManager::respGetFriendList(const std::vector<long long>& ids)
{
    RoleDataEntry* pRole = ownRole();
    const long long llOwnId = pRole ? pRole->getLongAttribute(RoleKey::kPlayerId) : 0;
    FriendManager* pFriends = Singleton<FriendManager>::instance();
    // Emptied before the search helper is used, because that helper looks in this list to keep out
    // duplicates.
    m_friendIds.clear();
    auto listed = [this](long long llId) {
        return std::find(m_friendIds.begin(), m_friendIds.end(), llId) != m_friendIds.end();
    };
    // Recent visitors who are friends first, in the server's order; then every other friend.
    for (long long llId : ids)
        if (llId != llOwnId && !listed(llId) && pFriends->isPlayerIDInList(llId, FriendManager::kListFriends))
            m_friendIds.push_back(llId);
    std::vector<long long> friendIds;
    pFriends->getFriendsIdListByTab(FriendManager::kListFriends, friendIds);
    for (long long llId : friendIds)
        if (llId != llOwnId && !listed(llId)) m_friendIds.push_back(llId);

    clearFriends();
    for (long long llId : m_friendIds) {
        // The entry goes into the map even when the friend manager has no record for the id; it
        // then stays unfilled, so each listed id still finds an entry.
        MailFriendElementVo* pEntry = MailFriendElementVo::create();
        if (FriendElementVo* pFriend = pFriends->getFriendVoByTargetIdAndTab(llId, FriendManager::kListFriends))
            pEntry->fill(pFriend->m_lPlayerId, pFriend->m_nHeadIconId, pFriend->m_nLevel, pFriend->m_strName,
                         pFriend->m_nVip);
        // This reference belongs to the map and is released in clearFriends.
        pEntry->retain();
        m_friends[llId] = pEntry;
    }
    m_mailUIEvents.notifyInterface([](IGameMailUIEvent* p) { p->onUpdateWriteBoardFriendList(); });
}

void MailManager::respMailSize(const std::vector<MailProtocol::MailVO>& mails)
{
    const int nCount = static_cast<int>(mails.size());
    m_mailUIEvents.notifyInterface([nCount](IGameMailUIEvent* p) { p->onShowNew(nCount); });
}

void MailManager::respUnreadable(int nMethod)
{
    protocol::logKeptState(MailProtocol::kModule, nMethod);
}

void MailManager::clearBox(int nType)
{
    // The type is used as an index without a check, so callers pass a known box. The references go
    // first, while the map still holds the pointers.
    for (auto& entry : m_boxes[nType]) entry.second->release();
    m_boxes[nType].clear();
}

void MailManager::clearFriends()
{
    for (auto& entry : m_friends) entry.second->release();
    m_friends.clear();
}

// Clears the box on this side without sending a request, and returns how many mails went. The ids
// are remembered in the account state so that a later listing does not bring the mails back;
// stopRun resets that memory together with the rest.
int MailManager::reqDelAllMails(int nType)
{
    if (!isBox(nType)) return 0;
    int nCleared = 0;
    MailMap& box = m_boxes[nType];
    for (MailMap::iterator it = box.begin(); it != box.end();) {
        MailElementVo* pMail = it->second;
        // Unread mails and mails with a gift still to draw are kept.
        if (pMail->getMailState() == 0 || pMail->hasGiftToDraw()) {
            ++it;
            continue;
        }
        // The id is taken before the erase, which makes the iterator unusable.
        m_account.cleared[nType].insert(it->first);
        pMail->release();
        it = box.erase(it);
        ++nCleared;
    }
    if (nCleared > 0) notifyList(nType);
    return nCleared;
}

void MailManager::insertMail(int nType, const MailProtocol::MailVO& mail)
{
    // A mail already in the box keeps its entry and its local read state; the incoming copy is
    // dropped.
    if (m_boxes[nType].count(mail.mailId) || m_account.cleared[nType].count(mail.mailId)) return;
    MailElementVo* pMail = MailElementVo::create();
    pMail->parseMailDetailByMailVo(mail);
    pMail->setMailTypeId(nType);
    // The box's own reference, released wherever the mail is taken out again.
    pMail->retain();
    m_boxes[nType][mail.mailId] = pMail;
}

bool MailManager::boxHasUnread(int nType)
{
    for (const auto& entry : m_boxes[nType])
        if (entry.second->getMailState() == 0) return true;
    return false;
}

void MailManager::setMailHint(bool bOn)
{
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipMail, bOn);
}

void MailManager::notifyList(int nType)
{
    m_mailUIEvents.notifyInterface([nType](IGameMailUIEvent* p) { p->onUpdateMailListByTab(nType); });
}

void MailManager::notifyNewCount(int nType)
{
    m_mailUIEvents.notifyInterface([nType](IGameMailUIEvent* p) { p->onUpdateNewMailCount(nType); });
}

void MailManager::reportCrystals(const char* pszReason)
{
    if (m_account.nCrystalNum == 0) return;
    Singleton<DataAnalysisManager>::instance()->trackFreeCrystal(static_cast<double>(m_account.nCrystalNum),
                                                                 pszReason);
    // Set back to 0 so that a second claim does not report the same crystals;
    // checkSystemMailCrystalNum has to sum them anew.
    m_account.nCrystalNum = 0;
}

void MailManager::reportHomeDots(MainUITipManager& tips)
{
    // Sets the same tip as setMailHint, but from the flags kept here, so the home screen's dot can
    // be restored without waiting for an attribute update.
    tips.changeTipValue(MainUITipManager::kTipMail, getNewSystemMail() || getNewPrivateMail());
}
