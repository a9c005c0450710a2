#ifndef GAMEMODULE_GAMECLIENTCONFIG_VIEW_CLIENTSETCONFIG_H
#define GAMEMODULE_GAMECLIENTCONFIG_VIEW_CLIENTSETCONFIG_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The rows of the settings panel: one per ClientSetConfig record, the row at index i showing the record
// of id (number of records - i).
class ClientDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
};

// The settings panel: the rows of ClientSetConfig in a list. The rows are rebuilt on every open, so the
// switches follow the stored settings and the server's push state. A touch that ends outside the panel's
// frame closes it.
class ClientSetConfigPanel : public TipPanel,
                             public IRectTouchCheckEvent,
                             public cocos2d::extension::CCTableViewDelegateEx
{
public:
    ~ClientSetConfigPanel() override;

    void onOpen() override;
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onSceneLoad() override;
    void onSceneUnload() override;

    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    cocos2d::extension::CCTableViewEx* getTableView() const { return m_pTableView; }
    NodeTouchCheck* getTouchCheck() const { return m_pTouchCheck; }
    ClientDataSource* getDataSource() { return &m_dataSource; }

private:
    void releaseTouchCheck();

    CCWidgetLayer* m_pLayer = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    cocos2d::ui::Widget* m_pFunctionViewContainer = nullptr;
    ClientDataSource m_dataSource;
};

#endif
