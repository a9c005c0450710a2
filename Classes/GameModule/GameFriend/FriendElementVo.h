#ifndef GAMEMODULE_GAMEFRIEND_FRIENDELEMENTVO_H
#define GAMEMODULE_GAMEFRIEND_FRIENDELEMENTVO_H

#include <string>

#include "CCObject.h"

// One entry of the friend module's lists: another player as the server describes them, with the head
// icon worked out on the client.
class FriendElementVo : public cocos2d::CCObject
{
public:
    CREATE_FUNC(FriendElementVo);
    virtual bool init() { return true; }

    // 3 friends, 4 applications received, 5 recommended players.
    virtual int getListType() const { return m_nListType; }
    virtual void setListType(int nListType) { m_nListType = nListType; }
    virtual int getRank() const { return m_nRank; }
    virtual void setRank(int nRank) { m_nRank = nRank; }

    int m_nPower = 0;
    int m_nHeadIconId = 0;
    int m_nLevel = 0;
    std::string m_strName;
    long long m_lPlayerId = 0;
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
