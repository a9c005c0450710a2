#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTROWPARTS_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTROWPARTS_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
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

// What the rows of both tabs share: the glow's armature file, loaded while the row lives, and the row's
// layout, which takes touches while the row is on the stage.
class AchievementRow : public cocos2d::extension::CCTableViewCell
{
public:
    AchievementRow();
    ~AchievementRow() override;
    void onEnter() override;
    void onExit() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer) = 0;

    AchievementRowLayer* getWidgetLayer() const { return m_pWidgetLayer; }

protected:
    // Adds the layout as the row's layer with the row's buttons; its root, null when it did not load.
    cocos2d::ui::Widget* loadRow(const char* pszLayout);

    AchievementRowLayer* m_pWidgetLayer = nullptr;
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
