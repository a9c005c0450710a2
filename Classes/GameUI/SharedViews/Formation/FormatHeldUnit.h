#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATHELDUNIT_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATHELDUNIT_H

#include "GameUI/Component/HoldPageBase.h"

// The unit a formation editor holds while the player places it: the state (0 nothing held, 1 a unit
// held), the unit's id (64-bit) and type, and the king id when the unit is the role. The editor hears the
// taps, holds and drags on the pages of its hero list.
class FormatHeldUnit : public ISelectPageGridEvent
{
public:
    virtual ~FormatHeldUnit() = default;

    virtual int getFormatState() const { return m_nFormatState; }
    virtual void setFormatState(int nState) { m_nFormatState = nState; }
    virtual long long getTargetId() const { return m_llTargetId; }
    virtual void setTargetId(long long llTargetId) { m_llTargetId = llTargetId; }
    virtual int getTargetType() const { return m_nTargetType; }
    virtual void setTargetType(int nType) { m_nTargetType = nType; }
    virtual int getMstKingId() const { return m_nMstKingId; }
    virtual void setMstKingId(int nKingId) { m_nMstKingId = nKingId; }

    // Drops the held unit and redraws the grid.
    virtual void resetFormatState() = 0;

protected:
    // The begin of a touch, decided by began(): whether the editor takes the touch. It notes whether the
    // touch picked a unit up, so that a touch the system takes away (cancelPress) drops only that unit.
    template <class Began>
    bool beginPress(Began began)
    {
        const bool bHeldBefore = m_nFormatState != 0;
        const bool bTaken = began();
        m_bPickedOnBegan = bTaken && !bHeldBefore && m_nFormatState != 0;
        return bTaken;
    }
    void cancelPress()
    {
        if (m_bPickedOnBegan) resetFormatState();
        m_bPickedOnBegan = false;
    }

    int m_nFormatState = 0;
    long long m_llTargetId = 0;
    int m_nTargetType = 0;
    int m_nMstKingId = 0;

private:
    // The touch under way picked a unit up on its begin.
    bool m_bPickedOnBegan = false;
};

#endif
