#ifndef GAMEMODULE_GAMEFIGHT_VIEW_HPLAYERVALUE_H
#define GAMEMODULE_GAMEFIGHT_VIEW_HPLAYERVALUE_H

// The hit points of one layer of the layered bars: the designers' text of formula 10031 read as a plain
// number, not evaluated. Infinite, with a log line naming the reader, when it gives no positive number:
// every bar is then one layer and nothing divides by it.
float readHpLayerValue(const char* pszReader);

#endif
