#ifndef GAMEMODULE_GAMETEAM_HEROLISTORDER_H
#define GAMEMODULE_GAMETEAM_HEROLISTORDER_H

// The order of the hero list's rows. Every row gets its key once, while the list is built; the keys are
// compared with a strict weak ordering that gives the list's order: the rows ranked by their sort order
// (owned heroes, the king, the fillers) by that value, the heroes not owned in their band (the summonable
// ones above the king, the others below the fillers) by the share of soul stones held, then by table
// order.

// Soul stones held of those needed, in whole percent; a hero that needs none is complete.
int soulStonePercent(int nHeld, int nNeed);
// A hero not owned with all its stones (one that needs none included).
bool soulStonesComplete(int nHeld, int nNeed);

// The sort order of an owned hero before the battle bonus: stones in percent plus table order, its
// quality identity and star above them.
float ownedHeroSortOrder(int nHeld, int nNeed, int nOrder, int nQualityIdentity, int nStar);
// The sort order of a hero not owned: far below zero while stones are missing, above the king's when
// complete.
float unownedHeroSortOrder(int nHeld, int nNeed, int nOrder);

const float kKingSortOrder = 10000000.0f;

struct HeroRowKey
{
    // Rows of a higher band come first.
    float band = 0;
    // Within a band of heroes not owned: more stones first, then the lower table order.
    int percent = 0;
    int order = 0;
};

// An owned hero, the king or a filler: ranked by its sort order alone.
HeroRowKey rankedRowKey(float fSortOrder);
// A hero not owned.
HeroRowKey unownedRowKey(int nHeld, int nNeed, int nOrder);
// True when a comes before b.
bool heroRowBefore(const HeroRowKey& a, const HeroRowKey& b);

#endif
