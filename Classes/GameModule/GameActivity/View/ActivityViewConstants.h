#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITYVIEWCONSTANTS_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITYVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace ActivityViewConstants {

const float kLightTurnDegrees = -90.0f;
const float kLightTurnSeconds = 0.6f;

}  // namespace ActivityViewConstants

#endif
