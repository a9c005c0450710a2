#ifndef GAMEUI_COMMONUI_ALERTBOARD_H
#define GAMEUI_COMMONUI_ALERTBOARD_H

#include <functional>
#include <string>

#include "CoreUI/UIBoard.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"

class AlertBoard;
class CCWidgetLayer;
class DataEntry;

// Told of the answer when an alert closes. Askers tell their questions apart by the board or by
// their own state.
class IAlertBoard
{
public:
    virtual ~IAlertBoard() = default;
    virtual void onAlert(AlertBoard* pBoard, bool bOk) = 0;
};

// The game's OK / Cancel question: a rich text with values, two button titles set per use, and the
// answer told, when it closes, to the listener and then to the function object. Both stay set for
// the next use. One instance for the process (Singleton<AlertBoard>::instanceInit()).
class AlertBoard : public UIBoard
{
public:
    typedef std::function<void(AlertBoard*, bool)> AlertCallback;

    AlertBoard();
    ~AlertBoard() override;

    virtual void initSingleton();
    virtual void initButtons(CCWidgetLayer* pLayer);
    virtual void setCallback(const AlertCallback& callback);
    virtual IAlertBoard* getDelegate();
    // Not retained.
    virtual void setDelegate(IAlertBoard* pDelegate);

    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;

    // Centred lines as wide as the content box; pValues may be null.
    void setContentText(const char* pszText, DataEntry* pValues = nullptr);
    void setContentText(const std::string& strText, DataEntry* pValues = nullptr);
    void setBtnOKTitle(const std::string& strTitle);
    void setBtnCancelTitle(const std::string& strTitle);

    void onButtonOK(cocos2d::ui::Button* pButton);
    void onButtonCancel(cocos2d::ui::Button* pButton);

    cocos2d::ui::Widget* getBoxContent() const { return m_pBoxContent; }
    cocos2d::ui::Button* getBtnOk() const { return m_pBtnOk; }
    cocos2d::ui::Button* getBtnCancel() const { return m_pBtnCancel; }

private:
    bool m_bOkPressed = false;
    IAlertBoard* m_pDelegate = nullptr;
    cocos2d::ui::Widget* m_pBoxContent = nullptr;
    cocos2d::ui::Button* m_pBtnOk = nullptr;
    cocos2d::ui::Button* m_pBtnCancel = nullptr;
    CCSymbolParser m_symbolParser;
    AlertCallback m_callback;
};

#endif
