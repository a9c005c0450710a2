#ifndef GAMEMODULE_GAMEEQUIP_VIEW_UPGRADEGLOW_H
#define GAMEMODULE_GAMEEQUIP_VIEW_UPGRADEGLOW_H

#include "cocos-fwd.h"

// The "summon_button" glow the rise and talent buttons wear while they can be used. Its armature file
// must be loaded (the rise state loads it).
namespace UpgradeGlow {
// A hidden glow stretched over the button, or null, logged, without the armature data.
cocos2d::extension::CCArmature* attachTo(cocos2d::ui::Widget* pButton);
// On: restarts from the first frame and loops; off: stopped and hidden.
void setPlaying(cocos2d::extension::CCArmature* pGlow, bool bOn);
}  // namespace UpgradeGlow

#endif
