#ifndef GAMEMODULE_GAMEFIGHT_VIEW_HPLAYERVALUE_H
#define GAMEMODULE_GAMEFIGHT_VIEW_HPLAYERVALUE_H

// The hit points of one layer of the layered bars: the designers' text of formula 10031 read as a plain
// number, not evaluated. Infinite, with a log line naming the reader, when it gives no positive number:
// every bar is then one layer and nothing divides by it.
float readHpLayerValue(const char* pszReader);
// How many whole layers the hit points fill: 0 for none (or a value that is no number), the largest int for
// a count past it. Hit points are server values near the int limit, and a float of them rounds above it.
int hpLayerCount(double dHp, double dPerLayer);

#endif
