/*
 * Turns a mail from the server into the record the mail screens read, and holds the simpler record
 * of a friend. A mail is made by create and then filled by parseMailDetailByMailVo, which copies
 * the sent fields first and derives the sender icon, source type and fallback texts from them. The
 * date, colour and reward queries work from those stored fields, so they mean something only after
 * the parse.
 */
#include "GameModule/GameMail/MailModel.h"

#include <cstdlib>
#include <ctime>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreNetwork/Protocol/MailProtocol.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameMail/MailShared.h"

namespace {

// Milliseconds since 1970 broken down in UTC.
std::tm utcDate(long long llMilliseconds)
{
    const std::time_t seconds = static_cast<std::time_t>(llMilliseconds / 1000);
    std::tm date{};
    // gmtime_r writes into the caller's own struct, so getMailAvailableDate can hold two dates at
    // once; gmtime would share one buffer between them.
    gmtime_r(&seconds, &date);
    return date;
}

// Whole days since 1970 of a time in milliseconds, in UTC; rounded down also before 1970.
long long utcDay(long long llMilliseconds)
{
    long long llSeconds = llMilliseconds / 1000;
    // Division truncates toward zero, so -1 ms would become second 0 and land on day 0. The step
    // down gives second -1, which dayOf puts on day -1.
    if (llMilliseconds % 1000 < 0) --llSeconds;
    return MailShared::dayOf(llSeconds);
}

bool isGoodsReward(int nType)
{
    return nType == 0 || nType == 1 || nType == 14;
}


}  // namespace

MailElementVo* MailElementVo::create()
{
    MailElementVo* pMail = new MailElementVo();
    pMail->init();
    // The pool holds the only reference, so a caller that keeps the record must retain it.
    pMail->autorelease();
    return pMail;
}

// The members start from their own initialisers; a mail's fields come from the server's record.
bool MailElementVo::init()
{
    return true;
}

// The box number is not part of the server's fields: m_nMailTypeId keeps its value until
// setMailTypeId is called.
void MailElementVo::parseMailDetailByMailVo(const MailProtocol::MailVO& mail)
{
    m_llMailId = mail.mailId;
    m_llSendTime = mail.sendTime;
    m_llExpirationTime = mail.expirationTime;
    m_llSenderId = mail.senderId;
    m_strSenderName = mail.senderName;
    m_cMailState = mail.mailState;
    m_strTheme = mail.theme;
    m_cThemeId = mail.themeId;
    m_nHeroId = mail.heroId;
    m_nStar = mail.star;
    m_nQualityIdentity = mail.qualityIdentity;
    m_strContent = mail.content;
    // Without this, parsing a record again would append its rewards to the earlier ones.
    m_rewards.clear();
    for (const MailProtocol::RewardVO& reward : mail.rewards) {
        MailRewardStruct entry;
        entry.goodsId = reward.id;
        entry.count = reward.count;
        entry.rewardType = reward.rewardType;
        entry.starLevel = reward.star;
        m_rewards.push_back(entry);
    }

    // Reset first, so a mail without a king, or with one whose star record is absent, shows 0 and
    // not the head of an earlier parse.
    m_nSenderIcon = 0;
    if (m_nHeroId >= 1) {
        MstKingStarVo* pStar = MstKingLookup::getMstStarVoByIdAndStar(m_nHeroId, m_nStar);
        if (pStar)
            m_nSenderIcon = std::atoi(pStar->getHeadIcon().c_str());
        else
            CCLOGERROR("mail %lld: the sender's king %d has no star %d record; no head shown", m_llMailId, m_nHeroId,
                       m_nStar);
    }

    // Rewards from sender 0 win over the theme, so m_rewards must be filled by now. Otherwise
    // theme 0 gives 0, theme 3 gives 1, theme 6 gives 2 and theme 7 gives 3.
    if (hasGiftToDraw() && m_llSenderId == 0)
        m_cSourceType = kSourceGoods;
    else if (m_cThemeId < 1)
        m_cSourceType = m_cThemeId;
    else if (m_cThemeId <= 5)
        m_cSourceType = kSourcePlayer;
    else
        m_cSourceType = static_cast<signed char>(m_cThemeId - 4);

    if (m_strSenderName.empty()) m_strSenderName = Singleton<LocalString>::instance()->getStringByKey("0_SystemTitle");

    if (m_cThemeId >= 1 && (m_strTheme.empty() || m_strContent.empty())) {
        // The cast gives null for an absent row as well as for a record of another class.
        MailBaseVo* pTheme =
            dynamic_cast<MailBaseVo*>(Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(MailConfig, m_cThemeId));
        if (!pTheme) {
            CCLOGERROR("mail %lld: %s has no theme %d; theme and content kept as sent", m_llMailId, MailConfig,
                       m_cThemeId);
            return;
        }
        if (m_strTheme.empty()) m_strTheme = pTheme->getTheme();
        if (m_strContent.empty()) m_strContent = pTheme->getMailContent();
    }
}

std::string MailElementVo::getMailAvailableDate() const
{
    const std::tm sent = utcDate(m_llSendTime);
    const std::tm expires = utcDate(m_llExpirationTime);
    // tm_mon counts from 0, hence the + 1.
    return Singleton<LocalString>::instance()->replaceString("10_mailAvailableTime", sent.tm_mon + 1, sent.tm_mday,
                                                            expires.tm_mon + 1, expires.tm_mday);
}

// Counts calendar days, not hours: sent 30 December 23:00 and expiring 3 January 01:00 is 4 days,
// so light, though barely 74 hours pass. Expiring on 2 January gives 3, so red.
cocos2d::ccColor3B MailElementVo::getColorOfMailAvailableDate() const
{
    // Whole days between the two dates, so a validity across New Year counts as long as it is.
    return utcDay(m_llExpirationTime) - utcDay(m_llSendTime) > 3 ? gLightColor : gRedColor;
}

void MailElementVo::getRewardVos(std::vector<MailRewardStruct>& money, std::vector<MailRewardStruct>& goods) const
{
    // Both lists are emptied first, so the caller may reuse its vectors, but must pass two
    // different ones.
    money.clear();
    goods.clear();
    for (const MailRewardStruct& reward : m_rewards) (isGoodsReward(reward.rewardType) ? goods : money).push_back(reward);
}

int MailElementVo::getCrystalCount() const
{
    int nCrystals = 0;
    for (const MailRewardStruct& reward : m_rewards)
        if (reward.rewardType == kRewardCrystal) nCrystals += reward.count;
    return nCrystals;
}

MailFriendElementVo* MailFriendElementVo::create()
{
    MailFriendElementVo* pFriend = new MailFriendElementVo();
    pFriend->init();
    pFriend->autorelease();
    return pFriend;
}

bool MailFriendElementVo::init()
{
    fill(0, 0, 0, std::string(), 0);
    return true;
}

void MailFriendElementVo::fill(long long llPlayerId, int nIcon, int nLevel, const std::string& strName, int nVip)
{
    m_llPlayerId = llPlayerId;
    m_nIcon = nIcon;
    m_nLevel = nLevel;
    m_strPlayerName = strName;
    m_nVip = nVip;
}

void registerMailRecordClasses()
{
    DATA_RECORD_CLASSES(MailBaseVo);
}
