/*
 * Turns a player's server record into the entry the friend lists show, and words two times for it:
 * how long ago the player left and how long until stamina may be given again. Filling copies the
 * fields and then derives the head icon from hero and star. The stored times are in milliseconds
 * while the server clock is read in seconds, so times are divided by 1000 before they are
 * compared.
 */
#include "GameModule/GameFriend/FriendElementVo.h"

#include <cmath>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"

namespace {
const long long kHourSeconds = 3600;
const long long kDaySeconds = 86400;

long long serverNowSeconds()
{
    return static_cast<long long>(Singleton<Clock>::instance()->getServerUtcTimeNow());
}
}  // namespace

void FriendElementVo::fillFromFriendVO(const FriendProtocol::FriendVO& friendVo)
{
    m_cApplied = friendVo.applied;
    m_nPower = friendVo.fightCapacity;
    m_nFriendCount = friendVo.friendCount;
    m_nHeroId = friendVo.heroId;
    m_nLevel = friendVo.level;
    m_lLogoutTime = friendVo.logoutTime;
    m_strName = friendVo.roleName;
    m_lNextGiveTime = friendVo.nextGiveTime;
    m_lPlayerId = friendVo.playerId;
    m_nQualityIdentity = friendVo.qualityIdentity;
    m_cRegard = friendVo.canRegard;
    m_nStar = friendVo.star;
    m_nVip = friendVo.vipLevel;
    // Comes last because it reads the hero id and star just copied.
    updateHeadIcon();
}

void FriendElementVo::updateHeadIcon()
{
    m_nHeadIconId = MstKingLookup::getMstKingIconByHeroIdAndStar(m_nHeroId, m_nStar);
}

std::string FriendElementVo::getLogoutState(long long llLogoutTime) const
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    const long long llLogout = llLogoutTime / 1000;
    const long long llNow = serverNowSeconds();
    // A logout time of 0 means online, and so does one not yet past on the server clock, so the
    // time away is at least one second below.
    if (llLogoutTime == 0 || llNow <= llLogout) return pTexts->getStringByKey("3_isOnlineLabel");
    const long long llAway = llNow - llLogout;
    // Both limits are strict and the division drops the remainder: 90000 s away reads 1 day,
    // exactly 86400 s still reads 24 hours, and exactly 3600 s reads as just offline.
    if (llAway > kDaySeconds) return pTexts->replaceString("3_daysAgoLabel", llAway / kDaySeconds);
    if (llAway > kHourSeconds) return pTexts->replaceString("3_hoursAgoLabel", llAway / kHourSeconds);
    return pTexts->getStringByKey("3_justOfflineLabel");
}

bool FriendElementVo::isCanGiveCons() const
{
    return m_lNextGiveTime == 0 || m_lNextGiveTime / 1000 <= serverNowSeconds();
}

std::string FriendElementVo::getGiveConsTimeStr() const
{
    if (isCanGiveCons()) return "";
    const long long llWait = m_lNextGiveTime / 1000 - serverNowSeconds();
    // Rounded up, so a started hour counts whole: 82800 s gives 23 hours, while 82801 s gives 24
    // and takes the day text.
    const int nHours = static_cast<int>(std::ceil(static_cast<double>(llWait) / static_cast<double>(kHourSeconds)));
    LocalString* pTexts = Singleton<LocalString>::instance();
    // Beyond a day the wait reads "a day" whatever its length.
    if (nHours >= 24) return pTexts->replaceString("3_daysLeftLabel", "1");
    return pTexts->replaceString("3_hoursLeftLabel", nHours);
}
