#ifndef GAMEMODULE_GAMEMAIL_MAILMANAGER_H
#define GAMEMODULE_GAMEMAIL_MAILMANAGER_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/MailProtocol.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"

class MailElementVo;
class MailFriendElementVo;

// What the screens hear of the mail module.
class IGameMailUIEvent
{
public:
    // A box was listed again (or its list is to be drawn again from what is held).
    virtual void onUpdateMailListByTab(int nType) { (void)nType; }
    virtual void onUpdateMailItemById(int nType, long long llMailId) { (void)nType, (void)llMailId; }
    virtual void onUpdateWriteBoardFriendList() {}
    virtual void onUpdateNewMailCount(int nType) { (void)nType; }
    // A mail was sent.
    virtual void onUpdateWriteMail() {}
    // The mail being read had its rewards taken and left its box.
    virtual void onCloseReadTipBoard() {}
    // The number of mails of the box the home screen asked about.
    virtual void onShowNew(int nCount) { (void)nCount; }

protected:
    ~IGameMailUIEvent() = default;
};

// The theme the player last chose on the writing board: an index of its theme list.
enum MAIL_POPULARTHEME_ENUM
{
    kMailThemeNone = 0,
    kMailThemeChat = 1,
    kMailThemeHoliday = 2,
    kMailThemeAsk = 3,
    kMailThemeOther = 4,
};

// The mail module: the system box and the private box, fetched whole the first time a box is selected and
// again on a new server day, and only the newer mails when the role attributes announced some; reading,
// taking rewards, sending a private mail, and the friends the writing board offers. Each reply comes back
// to the handler its request was sent with, with the box (and mail) that request named.
class MailManager : public IModule, public IUpdateAttribute, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    enum MailType
    {
        kSystemMail = 0,
        kPrivateMail = 1,
    };
    typedef std::map<long long, MailElementVo*> MailMap;

    MailManager();
    ~MailManager();
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    std::string getModuleName() override { return "MailManager"; }
    void startRun() override;
    void stopRun() override;
    // Between startRun and stopRun: replies reach the manager only then.
    bool isRunning() const { return m_bRunning; }
    // Role attributes 1017 and 1018: the counts of new system and private mails.
    void updateAttribuite() override;

    virtual MAIL_POPULARTHEME_ENUM getMyPopularTheme() const { return m_eMyPopularTheme; }
    virtual void setMyPopularTheme(MAIL_POPULARTHEME_ENUM eTheme) { m_eMyPopularTheme = eTheme; }
    virtual int getCrystalNum() const { return m_account.nCrystalNum; }
    virtual void setCrystalNum(int nCrystals) { m_account.nCrystalNum = nCrystals; }
    virtual int getMailTypeSelect() const { return m_nMailTypeSelect; }
    // Selects box 0 or 1 and lists it (fetching what is out of date); any other value is ignored.
    virtual void setMailTypeSelect(int nType);
    virtual int getMailSize() const { return m_account.nMailSize; }
    virtual void setMailSize(int nSize) { m_account.nMailSize = nSize; }
    virtual bool getNewSystemMail() const { return m_account.bNewSystemMail; }
    virtual void setNewSystemMail(bool bNew) { m_account.bNewSystemMail = bNew; }
    virtual bool getNewPrivateMail() const { return m_account.bNewPrivateMail; }
    virtual void setNewPrivateMail(bool bNew) { m_account.bNewPrivateMail = bNew; }

    // Requests.
    void reqMailListByTypeId(int nType);
    // Fetches the box whole, only its newer mails, or nothing (then the views redraw from what is held).
    void mailsListHandler(int nType);
    void reqSendMail(long long llReceiverId, int nThemeId, const std::string& strContent);
    void reqGetFriendList();
    void reqReadMail(long long llMailId, int nType);
    void reqReceiveMailRewards(long long llMailId, int nType);
    void reqReceiveAllRewardsByTypeId(int nType);
    // The home screen's count: the reply goes to onShowNew only, and changes no box.
    void reqMailSize(int nType);
    // The server has no way to delete mails, so clearing is the client's: the box lets go of its read
    // mails without rewards, and its later lists leave them out until the account logs out. Unread mails and
    // mails with rewards stay. Returns how many went (0 for no box); the box's list is drawn again when any
    // did.
    int reqDelAllMails(int nType);

    // Queries. Null for a box other than 0 and 1.
    MailMap* getMailListByType(int nType);
    MailElementVo* getMailElementVoByIdAndType(long long llMailId, int nType);
    // The box's mail ids, ascending.
    void getCCTableViewDataSourceByMailType(int nType, std::vector<long long>& ids);
    void getMailFriendIdList(std::vector<long long>& ids) const { ids = m_friendIds; }
    MailFriendElementVo* getMailFriendVoById(long long llPlayerId) const;
    int getPushNewMailCountByType(int nType) const;
    // Some mail of the box has rewards.
    bool checkMailListCanDraw(int nType);
    // Sets the crystal count to the crystals of every system mail.
    void checkSystemMailCrystalNum();
    // The box's last full list came on another server day than today (or never).
    bool checkMailListOutofDate(int nType);
    // The first nCount characters of the text, and "..." when something was cut.
    static void myGetSubString(const std::string& strSource, std::string& strOut, int nCount);

    // Replies, each the handler of its request, first with the box (and mail) the request named.
    void respMailListByTypeId(int nType, const std::vector<MailProtocol::MailVO>& mails);
    void respPushQueryMailsByTypeId(int nType, const std::vector<MailProtocol::MailVO>& mails);
    void respReadMail(int nType, long long llMailId, int nResult);
    void respReceiveMailRewards(int nType, long long llMailId, int nResult);
    void respReceiveAllRewardsByTypeId(int nType, int nResult);
    void respSendMail(int nResult);
    void respGetFriendList(const std::vector<long long>& ids);
    void respMailSize(const std::vector<MailProtocol::MailVO>& mails);
    // A reply that could not be read: the boxes stay as a refusal would leave them.
    void respUnreadable(int nMethod);

    NotifyContainer<IGameMailUIEvent> m_mailUIEvents;

private:
    static bool isBox(int nType) { return nType == kSystemMail || nType == kPrivateMail; }
    // Sends a request about one mail of a box; its reply, for that box and mail, goes to the handler.
    template <class Request>
    void reqOneMail(long long llMailId, int nType, void (MailManager::*onReply)(int, long long, int));
    void pushNewMailCountByType(int nType, int nServerCount);
    void clearBox(int nType);
    void clearFriends();
    // Files a new record for the mail in the box unless the box holds its id.
    void insertMail(int nType, const MailProtocol::MailVO& mail);
    bool boxHasUnread(int nType);
    void setMailHint(bool bOn);
    void notifyList(int nType);
    void notifyNewCount(int nType);
    void reportCrystals(const char* pszReason);

    MailMap m_boxes[2];
    // What the manager holds of the account, each count by box; stopRun drops it whole.
    struct AccountState
    {
        int lastServerCount[2] = {0, 0};
        int newCount[2] = {0, 0};
        long long fetchTime[2] = {0, 0};
        int nMailSize = 0;
        bool bNewSystemMail = false;
        bool bNewPrivateMail = false;
        int nCrystalNum = 0;
        // The mails the player cleared, by box.
        std::set<long long> cleared[2];
    };
    AccountState m_account;
    int m_nMailTypeSelect;
    MAIL_POPULARTHEME_ENUM m_eMyPopularTheme;
    std::vector<long long> m_friendIds;
    std::map<long long, MailFriendElementVo*> m_friends;
    bool m_bRunning;
};

// The mail module's manager.
MailManager* mails();

#endif
