#ifndef GAMEMODULE_GAMEFRIEND_FRIENDELEMENTVO_H
#define GAMEMODULE_GAMEFRIEND_FRIENDELEMENTVO_H

#include <string>

#include "CCObject.h"

namespace FriendProtocol {
struct FriendVO;
}

// One entry of the friend module's lists: another player as the server describes them, with the head
// icon worked out on the client, the list it is filed in and its place by fight capacity.
class FriendElementVo : public cocos2d::CCObject
{
public:
    CREATE_FUNC(FriendElementVo);
    virtual bool init() { return true; }

    // 3 friends, 4 applications received, 5 recommended players.
    virtual int getListType() const { return m_nListType; }
    virtual void setListType(int nListType) { m_nListType = nListType; }
    // 1 for the highest fight capacity of the friend list.
    virtual int getRank() const { return m_nRank; }
    virtual void setRank(int nRank) { m_nRank = nRank; }

    // Every server field, then the head icon of hero and star; the list type and rank stay.
    void fillFromFriendVO(const FriendProtocol::FriendVO& friendVo);
    // The head icon of the king's hero id and star.
    void updateHeadIcon();

    // "Online", "just offline", hours or days ago, on the server clock.
    std::string getLogoutState(long long llLogoutTime) const;
    // Stamina may be given now.
    bool isCanGiveCons() const;
    // How long until stamina may be given again; "" when it may now.
    std::string getGiveConsTimeStr() const;

    signed char m_cApplied = 0;
    int m_nPower = 0;
    int m_nFriendCount = 0;
    int m_nHeadIconId = 0;
    int m_nLevel = 0;
    long long m_lLogoutTime = 0;
    std::string m_strName;
    long long m_lNextGiveTime = 0;
    long long m_lPlayerId = 0;
    signed char m_cRegard = 0;
    int m_nVip = 0;
    int m_nHeroId = 0;
    int m_nStar = 0;
    int m_nQualityIdentity = 0;
    int m_nListType = 0;
    int m_nRank = 0;

protected:
    FriendElementVo() = default;
};

#endif
