#ifndef GAMEMODULE_GAMEMAIL_MAILMODEL_H
#define GAMEMODULE_GAMEMAIL_MAILMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"
#include "ccTypes.h"

namespace MailProtocol {
struct MailVO;
}

// One reward of a mail. Types 0 item, 1 equipment (with its star), 14 pet are goods; 3 is crystal; every
// other type is a currency.
struct MailRewardStruct
{
    int goodsId = 0;
    int count = 0;
    int rewardType = 0;
    int starLevel = 0;
};

// One mail as the mail screens show it. The mail module's boxes hold the records; a view that keeps one
// past a refresh of its box retains it.
class MailElementVo : public cocos2d::CCObject
{
public:
    // Where a mail comes from, which picks its icon in the list.
    enum SourceType
    {
        kSourceNotice = 0,
        kSourcePlayer = 1,
        kSourceSystemTheme = 2,
        kSourceGoods = 3,
    };

    static MailElementVo* create();

    virtual bool init();
    virtual long long getMailId() const { return m_llMailId; }
    virtual int getMailTypeId() const { return m_nMailTypeId; }
    virtual void setMailTypeId(int nType) { m_nMailTypeId = nType; }
    virtual std::string getContent() const { return m_strContent; }
    virtual long long getSendTime() const { return m_llSendTime; }
    virtual long long getExpirationTime() const { return m_llExpirationTime; }
    virtual int getSenderIcon() const { return m_nSenderIcon; }
    virtual long long getSenderId() const { return m_llSenderId; }
    virtual std::string getSenderName() const { return m_strSenderName; }
    virtual signed char getSourceType() const { return m_cSourceType; }
    virtual signed char getMailState() const { return m_cMailState; }
    virtual void setMailState(signed char cState) { m_cMailState = cState; }
    virtual std::string getTheme() const { return m_strTheme; }
    virtual signed char getThemeId() const { return m_cThemeId; }
    virtual int getHeroId() const { return m_nHeroId; }
    virtual int getStar() const { return m_nStar; }
    virtual int getQualityIdentity() const { return m_nQualityIdentity; }
    const std::vector<MailRewardStruct>& getRewards() const { return m_rewards; }

    // Fills the record from the server's mail: the sender's head from the king's star record, the source
    // type, the system's name for a nameless sender, an empty theme or content from the theme's row.
    void parseMailDetailByMailVo(const MailProtocol::MailVO& mail);
    bool hasGiftToDraw() const { return !m_rewards.empty(); }
    // "Sent month/day, valid until month/day", the dates in UTC.
    std::string getMailAvailableDate() const;
    // Red when the mail is valid for 3 whole days or fewer after its sending day, else the light colour.
    cocos2d::ccColor3B getColorOfMailAvailableDate() const;
    // Splits the rewards, in order, into currencies and goods (items, equipment and pets).
    void getRewardVos(std::vector<MailRewardStruct>& money, std::vector<MailRewardStruct>& goods) const;
    // The sum of the crystal rewards.
    int getCrystalCount() const;

protected:
    MailElementVo() = default;

private:
    long long m_llMailId = 0;
    int m_nMailTypeId = 0;
    std::string m_strContent;
    long long m_llSendTime = 0;
    long long m_llExpirationTime = 0;
    int m_nSenderIcon = 0;
    long long m_llSenderId = 0;
    std::string m_strSenderName;
    signed char m_cSourceType = 0;
    signed char m_cMailState = 0;
    std::string m_strTheme;
    signed char m_cThemeId = 0;
    int m_nHeroId = 0;
    int m_nStar = 0;
    int m_nQualityIdentity = 0;
    std::vector<MailRewardStruct> m_rewards;
};

// A friend the writing board offers as receiver.
class MailFriendElementVo : public cocos2d::CCObject
{
public:
    static MailFriendElementVo* create();

    virtual bool init();
    virtual long long getPlayerId() const { return m_llPlayerId; }
    virtual int getIcon() const { return m_nIcon; }
    virtual int getLevel() const { return m_nLevel; }
    virtual std::string getPlayerName() const { return m_strPlayerName; }
    virtual int getVip() const { return m_nVip; }
    void fill(long long llPlayerId, int nIcon, int nLevel, const std::string& strName, int nVip);

protected:
    MailFriendElementVo() = default;

private:
    long long m_llPlayerId = 0;
    int m_nIcon = 0;
    int m_nLevel = 0;
    std::string m_strPlayerName;
    int m_nVip = 0;
};

// A row of "MailConfig": a mail theme, with the theme text and the content a mail of that theme shows
// when it came without its own. Player use is true only for the JSON value true.
class MailBaseVo : public cocos2d::CCObject
{
public:
    explicit MailBaseVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (bool, m_bPlayerUse, PlayerUse, "playerUse"),
                  (TableText, m_strTheme, Theme, "theme"),
                  (TableText, m_strContent, MailContent, "content"))
};

// Registers the record classes of mail with the record factory.
void registerMailRecordClasses();

#endif
