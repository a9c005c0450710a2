#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_BACKPACKVIEWCONSTANTS_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_BACKPACKVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace BackpackViewConstants {

// The talent training system.
const int kTalentSystemId = 46;

}  // namespace BackpackViewConstants

#endif
