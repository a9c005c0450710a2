#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATHELDUNIT_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATHELDUNIT_H

// The unit a formation editor holds while the player places it: the state (0 nothing held, 1 a unit
// held), the unit's id (64-bit) and type, and the king id when the unit is the role.
class FormatHeldUnit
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

protected:
    int m_nFormatState = 0;
    long long m_llTargetId = 0;
    int m_nTargetType = 0;
    int m_nMstKingId = 0;
};

#endif
