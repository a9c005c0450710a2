#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWVIEWCONSTANTS_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace LuckDrawViewConstants {

const float kLightTurn = 10;
const float kLightTurnTime = 0.5f;

}  // namespace LuckDrawViewConstants

#endif
