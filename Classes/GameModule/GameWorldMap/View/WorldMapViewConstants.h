#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPVIEWCONSTANTS_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace WorldMapViewConstants {

const int kMonsterZOrder = 2;

}  // namespace WorldMapViewConstants

#endif
