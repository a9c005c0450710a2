#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALVIEWCONSTANTS_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace PotentialViewConstants {

const float kAttrIconSize = 24;

}  // namespace PotentialViewConstants

#endif
