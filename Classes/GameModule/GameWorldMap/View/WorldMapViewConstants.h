#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPVIEWCONSTANTS_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace WorldMapViewConstants {

const int kMonsterZOrder = 2;
// The player's setting of whether the formation's tips board opens by itself.
const char* const kTipsOpenKey = "isOpenTipsBoard";

}  // namespace WorldMapViewConstants

#endif
