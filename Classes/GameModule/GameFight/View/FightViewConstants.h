#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTVIEWCONSTANTS_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace FightViewConstants {

const int kColorCount = 7;

}  // namespace FightViewConstants

#endif
