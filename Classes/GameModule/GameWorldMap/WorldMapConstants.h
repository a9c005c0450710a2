#ifndef GAMEMODULE_GAMEWORLDMAP_WORLDMAPCONSTANTS_H
#define GAMEMODULE_GAMEWORLDMAP_WORLDMAPCONSTANTS_H

// The values several of the sources of this folder share.
namespace WorldMapConstants {

const int kSweepTicketId = 10007;

}  // namespace WorldMapConstants

#endif
