#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARMAX_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARMAX_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class GameUnit;
class MstKingStarVo;
class StarQualityCompExt;
class UpgradeStarCell;

// The monster king's star board at its top star: its name, figure, job frame and stars over six rows of
// the growth a star gives. UpgradeStarNormal adds the cost and the rise below the top star.
class UpgradeStarMax : public FloatTouchBoard,
                       public cocos2d::extension::CCTableViewDataSourceEx,
                       public cocos2d::extension::CCTableViewDelegateEx
{
public:
    static const float kRowWidth;
    static const float kRowHeight;

    UpgradeStarMax();
    ~UpgradeStarMax() override;
    CREATE_FUNC(UpgradeStarMax);
    bool init() override;
    void onOpen() override;
    void onClose() override;

    virtual UnitType getTargetType() const { return m_eTargetType; }
    virtual void setTargetType(UnitType eType) { m_eTargetType = eType; }
    virtual int getBaseId() const { return m_nBaseId; }
    // Takes the king's current star row, fills the rows and starts their blink.
    virtual void setBaseId(int nBaseId);
    // Name, figure, job frame and stars of the king at its current star.
    void setBaseData();

    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableViewEx* pTable, unsigned int nIndex) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    // The rows the table made, in the order it made them.
    cocos2d::CCArray* getCells() const { return m_pCells; }
    UpgradeStarCell* getCell(int nRow) const;
    cocos2d::ui::Label* getNameLabel() const { return m_pLabelName; }
    StarQualityCompExt* getStarRow() const { return m_pStarRow; }
    GameUnit* getFigure() const { return m_pFigure; }
    const std::string& getJobFrame() const { return m_strJobFrame; }
    MstKingStarVo* getStarVo() const { return m_pStarVo; }

protected:
    // Loads the layout (with the button set-up of a subclass) and builds the table, figure and check node.
    bool initBoard(const char* pszLayout, SEL_InitButtonEvent selector);
    // Every row's next growth fades out and in forever.
    void blinkRows();

    WIDGET_TABLE((Label, m_pLabelName, "Label_Name"),
                 (Widget, m_pPanelStar, "Panel_star"),
                 (ImageView, m_pImageFormation, "Image_formation"),
                 (Widget, m_pPanelTable, "Panel_Table"))
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    GameUnit* m_pFigure = nullptr;
    MstKingStarVo* m_pStarVo = nullptr;
    StarQualityCompExt* m_pStarRow = nullptr;
    cocos2d::CCArray* m_pCells = nullptr;
    UnitType m_eTargetType = kUnitRole;
    int m_nBaseId = 0;
    std::string m_strJobFrame;
};

#endif
