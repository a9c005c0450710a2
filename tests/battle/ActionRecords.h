#pragma once

#include "CoreNetwork/Protocol/FightProtocol.h"

// Parts of a round's unit action as the server sends them.
inline FightProtocol::UnitIdVO unitRef(long long llId, int nType)
{
    FightProtocol::UnitIdVO vo;
    vo.present = 1;
    vo.unitId = llId;
    vo.unitType = nType;
    return vo;
}

inline FightProtocol::ActionEffectBuffVO buffEffect(int nKind, int nBuffId, FightProtocol::UnitIdVO target)
{
    FightProtocol::ActionEffectBuffVO vo;
    vo.present = 1;
    vo.buffOp = static_cast<signed char>(nKind);
    vo.buffId = nBuffId;
    vo.target = target;
    return vo;
}
