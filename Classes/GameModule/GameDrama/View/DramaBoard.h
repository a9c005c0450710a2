#ifndef GAMEMODULE_GAMEDRAMA_VIEW_DRAMABOARD_H
#define GAMEMODULE_GAMEDRAMA_VIEW_DRAMABOARD_H

#include <string>
#include <vector>

#include "CoreUI/UIBoard.h"
#include "GameModule/GameDrama/DramaModel.h"
#include "UIWidget.h"

class CCWidgetLayer;
class PlotVo;
namespace cocos2d {
namespace ui {
class Button;
}
}  // namespace cocos2d

// Plays a story dialogue over a dimmed screen: one line after another, each with its speaker's figure
// sliding in, advanced by a tap or after ten seconds, ended at once by the skip button. Whether a stage's
// dialogue was already seen is a per-role flag in the user defaults, written when the board enters. The
// caller loads the lines (a check or a show call), pushes the board and learns of the end by its close.
class DramaBoard : public UIBoard
{
public:
    DramaBoard();
    ~DramaBoard() override;

    // The dialogue due before the selected stage's fight, or after it was won: false when it was seen or
    // none is set; true with its lines loaded.
    bool haveDialogToPlayBeforFight();
    bool haveDialogToPlayAfterWin();
    // Loads the lines of the first trigger of that kind and value; nothing changes without one.
    void showDialogueByPositionId(int nKind, int nValue);
    // Loads the lines of several triggers, ids joined by "|", one group after another.
    void showDialogueByIds(const std::string& strIds);
    // Loads the lines of one trigger, after emptying the lines when bClear is set.
    void setStoryContetnByValue(int nTriggerId, bool bClear);
    // Forgets the line on screen and the key of the last check, so a new session starts clean.
    void reset();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void close() override;
    void onSceneLoad() override;
    void onSceneUnload() override;

    // The next line, or the close after the last.
    void updateDialog();
    // The line's entering action ended: it gives way to the next one after ten seconds.
    void delayTimeCallback();
    void onSkipTouch(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    // The user-default key of the seen flag: "<role id>_<stage id>" and the suffix of the kind.
    static std::string seenFlagKey(long long llRoleId, int nStageId, int nKind);
    std::string currentSeenFlagKey() const { return seenFlagKey(m_llRoleId, m_nStageId, m_nKind); }

    const std::vector<PlotVo*>& getLines() const { return m_lines; }
    int getLineIndex() const { return m_nLineIndex; }
    PlotVo* getCurrentLine() const { return m_pCurPlot; }
    CCWidgetLayer* getLineLayer() const { return m_pLineLayer; }
    CCWidgetLayer* getDialogueFrame() const { return m_pDialogueFrame; }

private:
    bool checkStageDialogue(int nKind);
    // The first trigger row of the kind and value; null when none (or no table).
    DramagroupVo* findTrigger(int nKind, int nValue) const;
    void removeLineLayer();
    // Figure image, its anchor and mirror from the line's npcImage; the side ("1" left) comes back.
    std::string placeFigure(CCWidgetLayer* pLayer, const std::string& strNpcImage);

    long long m_llRoleId = 0;
    int m_nStageId = 0;
    int m_nKind = kDramaBeginPlay;
    CCWidgetLayer* m_pDialogueFrame = nullptr;
    cocos2d::ui::Button* m_pSkip = nullptr;
    PlotVo* m_pCurPlot = nullptr;
    int m_nLineIndex = 0;
    std::vector<PlotVo*> m_lines;
    CCWidgetLayer* m_pLineLayer = nullptr;
    bool m_bTouchRegistered = false;
};

#endif
