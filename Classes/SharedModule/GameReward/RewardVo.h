#ifndef GAMEMODULE_GAMEREWARD_REWARDVO_H
#define GAMEMODULE_GAMEREWARD_REWARDVO_H

#include "CCObject.h"

// One reward to show, copied by value into reward lists: the goods base id the displays show, the
// server's reward kind, the amount, and the star level of an equipment reward (else 0).
class CRewardVo : public cocos2d::CCObject
{
public:
    CRewardVo(int nBaseId = 0, int nKind = 0, int nCount = 0, int nExtra = 0)
        : m_nBaseId(nBaseId), m_nKind(nKind), m_nCount(nCount), m_nExtra(nExtra)
    {
    }

    int getBaseId() const { return m_nBaseId; }
    void setBaseId(int nBaseId) { m_nBaseId = nBaseId; }
    int getKind() const { return m_nKind; }
    void setKind(int nKind) { m_nKind = nKind; }
    int getCount() const { return m_nCount; }
    void setCount(int nCount) { m_nCount = nCount; }
    int getExtra() const { return m_nExtra; }
    void setExtra(int nExtra) { m_nExtra = nExtra; }

private:
    int m_nBaseId;
    int m_nKind;
    int m_nCount;
    int m_nExtra;
};

#endif
