#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONSTERVIEWCONSTANTS_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONSTERVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace GoldMonsterViewConstants {

// The vigour purchase's kind.
const int kBuyVigour = 2;
const float kTickSeconds = 1.0f;
const float kTipHideDelay = 0.2f;

}  // namespace GoldMonsterViewConstants

#endif
