/*
 * Turns soul stone counts, table order, quality and star into sort orders and row keys for the
 * hero list. Ranked rows carry only a band; heroes not owned get one of two bands, plus a percent
 * and a table order that break ties inside it. The functions keep no state, and heroRowBefore
 * compares the finished keys.
 */
#include "GameModule/GameTeam/HeroListOrder.h"

#include <cmath>

namespace {
// The summonable heroes stand just above the king; the others below the last filler (-2).
const float kSummonableBand = kKingSortOrder;
const float kMissingStonesBand = -3.0f;
const int kCompletePercent = 100;
}  // namespace

int soulStonePercent(int nHeld, int nNeed)
{
    if (nNeed <= 0) return kCompletePercent;
    return static_cast<int>(static_cast<float>(nHeld) / static_cast<float>(nNeed) * 100.0f);
}

bool soulStonesComplete(int nHeld, int nNeed)
{
    return nNeed <= 0 || nHeld >= nNeed;
}

float ownedHeroSortOrder(int nHeld, int nNeed, int nOrder, int nQualityIdentity, int nStar)
{
    const int nWhole = nNeed <= 0 ? kCompletePercent : nHeld / nNeed * 100;
    float fOrder = static_cast<float>(nWhole + nOrder);
    fOrder += static_cast<float>(nQualityIdentity) * 100000.0f;
    fOrder += static_cast<float>(nStar) * 10000.0f;
    return fOrder;
}

float unownedHeroSortOrder(int nHeld, int nNeed, int nOrder)
{
    // A negative count held is none.
    const int nDivisor = nHeld < 0 ? 1 : nHeld + 1;
    // The divisor is at least 1, so holding none is fine. Needing 20, holding 4, at order 7: 7 -
    // 1000 * (2000 / 5) = -399993.
    const long long llValue = nOrder - 1000LL * ((static_cast<long long>(nNeed) * 100) / nDivisor);
    if (!soulStonesComplete(nHeld, nNeed)) return static_cast<float>(llValue);
    return std::fabs(static_cast<float>(llValue)) + kKingSortOrder;
}

HeroRowKey rankedRowKey(float fSortOrder)
{
    HeroRowKey key;
    key.band = fSortOrder;
    return key;
}

HeroRowKey unownedRowKey(int nHeld, int nNeed, int nOrder)
{
    HeroRowKey key;
    // A king ranked at kKingSortOrder shares the upper band but has percent 0, so a complete hero,
    // at 100 or more, precedes it.
    key.band = soulStonesComplete(nHeld, nNeed) ? kSummonableBand : kMissingStonesBand;
    key.percent = soulStonePercent(nHeld, nNeed);
    key.order = nOrder;
    return key;
}

bool heroRowBefore(const HeroRowKey& a, const HeroRowKey& b)
{
    if (a.band != b.band) return a.band > b.band;
    if (a.percent != b.percent) return a.percent > b.percent;
    return a.order < b.order;
}
