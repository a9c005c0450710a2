#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAALERTBOARD_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAALERTBOARD_H

#include <functional>
#include <string>

#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class ArenaAlertBoard;
class CCWidgetLayer;
class DataEntry;

// Told which button of the arena's prompt was pressed.
class IArenaAlertBoard
{
public:
    virtual void onArenaAlert(ArenaAlertBoard* pBoard, bool bConfirmed) = 0;

protected:
    ~IArenaAlertBoard() = default;
};

// The arena's confirm-or-cancel prompt: a rich-text message and two titled buttons. Each button tells
// the delegate and closes; the callback hears every close, a tap outside the panel included.
class ArenaAlertBoard : public FloatTouchBoard
{
public:
    ArenaAlertBoard();

    // False when the layout lacks one of the board's widgets.
    bool init() override;
    void onClose() override;

    virtual void initButtons(CCWidgetLayer* pLayer);
    virtual void setDelegate(IArenaAlertBoard* pDelegate) { m_pDelegate = pDelegate; }
    virtual void setCallback(std::function<void(ArenaAlertBoard*, bool)> callback) { m_callback = std::move(callback); }
    // Free for the opener (a revenge's opponent); 64-bit like every player id.
    virtual long long getPlayerID() const { return m_llPlayerId; }
    virtual void setPlayerID(long long llPlayerId) { m_llPlayerId = llPlayerId; }
    virtual int getRank() const { return m_nRank; }
    virtual void setRank(int nRank) { m_nRank = nRank; }

    // Lays the bracket-markup text out across the content box; pValues fills its placeholders (may be null).
    void setContentText(const char* pszText, DataEntry* pValues);
    void setBtnOKTitle(const std::string& strTitle);
    void setBtnCancelTitle(const std::string& strTitle);

    void onUIButton(cocos2d::ui::Button* pButton);

private:
    bool m_bConfirmed = false;
    IArenaAlertBoard* m_pDelegate = nullptr;
    cocos2d::ui::Widget* m_pBoxContent = nullptr;
    cocos2d::ui::Button* m_pBtnOk = nullptr;
    cocos2d::ui::Button* m_pBtnCancel = nullptr;
    cocos2d::ui::Label* m_pCancelLabel = nullptr;
    cocos2d::ui::Label* m_pConfirm = nullptr;
    std::function<void(ArenaAlertBoard*, bool)> m_callback;
    long long m_llPlayerId = 0;
    int m_nRank = 0;
};

#endif
