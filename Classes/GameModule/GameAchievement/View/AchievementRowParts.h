#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTROWPARTS_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTROWPARTS_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class MoneyBar;

// The layout of an achievement row. The layer itself takes no touches, so that a press reaches the row's
// button and the table's scrolling.
class AchievementRowLayer : public CCWidgetLayer
{
public:
    static AchievementRowLayer* create(const char* pszFile, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector);
    void layoutUI() override;
};

// The "summon_button" glow over a claim button, whose armature file each row loads while it lives; it is
// switched on and off as the other buttons' glows are (UpgradeGlow::setPlaying).
namespace AchievementGlow {
extern const char* const kArmatureFile;
// A hidden glow widened by 1.3 inside the widget; null, logged, without the armature data.
cocos2d::extension::CCArmature* attachTo(cocos2d::ui::Widget* pBox);
}  // namespace AchievementGlow

// The crystal bar of a row: made with the first reward's kind, then only its amount changes.
MoneyBar* showRowReward(MoneyBar* pBar, cocos2d::ui::Widget* pBox, int nKind, int nAmount,
                        const cocos2d::CCPoint& anchor);

#endif
