#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARCELL_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARCELL_H

#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-ext.h"

class CCWidgetLayer;

// One row of the star boards' attribute table: an attribute's icon and name, the growth of the king's
// current star and, below the top star, that of the next with its star burst.
class UpgradeStarCell : public cocos2d::extension::CCTableViewCell
{
public:
    static const int kRowCount = 6;

    UpgradeStarCell();
    ~UpgradeStarCell() override;
    CREATE_FUNC(UpgradeStarCell);
    bool init() override;
    void onExit() override;

    // Fills the row of its index for the king of that id.
    virtual void setBaseId(int nKingId);
    // The row's rise effect: both labels shown and both bursts played.
    void delayTimeCallback();
    void setTargetType(UnitType eType) { m_eTargetType = eType; }

    // The icon frame and the name key of a row.
    static const char* iconOf(int nRow);
    static const char* nameKeyOf(int nRow);
    // The growth a star row's addAttribute gives, as the rows write it.
    static std::string growthText(int nAddAttribute);

    cocos2d::ui::Label* getNameLabel() const { return m_pLabelName; }
    cocos2d::ui::LabelAtlas* getBaseLabel() const { return m_pLabelBaseAttr; }
    cocos2d::ui::Label* getUpgradeLabel() const { return m_pLabelUpgraderAttr; }
    const std::string& getIconFrame() const { return m_strIconFrame; }

protected:
    void showIcon(const std::string& strFrame);
    void playStarActionOver(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                            const char* pszMovement);

    CCWidgetLayer* m_pLayer = nullptr;
    WIDGET_TABLE((Label, m_pLabelName, "Label_AttrName"),
                 (LabelAtlas, m_pLabelBaseAttr, "AtlasLabel_Base"),
                 (Label, m_pLabelUpgraderAttr, "Label_Upgrade"),
                 (ImageView, m_pImageAttr, "Image_Attr"),
                 (Widget, m_pPanel_Upgrade, "Panel_Upgrade"))
    cocos2d::extension::CCArmature* m_pBaseStars = nullptr;
    cocos2d::extension::CCArmature* m_pUpgradeStars = nullptr;
    int m_nBaseId = 0;
    UnitType m_eTargetType = kUnitRole;
    std::string m_strIconFrame;
};

#endif
