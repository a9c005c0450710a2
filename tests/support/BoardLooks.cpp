/*
 * Answers what a test asks about boards, played effects and positions on screen. The board
 * questions read the controller's shown and waiting lists afresh on each call, and rectangles come
 * from nodeWorldRect, which resBoxesOffFrame uses to compare boxes with the frame.
 * takePlayedEffects empties the same call log as takeAudioCalls, so each hides earlier calls from
 * the other.
 */
#include "support/BoardLooks.h"

#include <algorithm>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/Component/GameResBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"

namespace testsupport {

bool isBoardShown(UIBoard* pBoard)
{
    const std::vector<UIBoard*> boards = Singleton<UIController>::instance()->getShownBoards();
    return std::find(boards.begin(), boards.end(), pBoard) != boards.end();
}

bool isBoardPushed(UIBoard* pBoard)
{
    const std::vector<UIBoard*> waiting = Singleton<UIController>::instance()->getWaitingBoards();
    return isBoardShown(pBoard) || std::find(waiting.begin(), waiting.end(), pBoard) != waiting.end();
}

int countBoards(bool (*isAccepted)(UIBoard*))
{
    UIController* pCtrl = Singleton<UIController>::instance();
    int nCount = 0;
    // The test's bool adds 0 or 1.
    for (UIBoard* pBoard : pCtrl->getShownBoards()) nCount += isAccepted(pBoard);
    for (UIBoard* pBoard : pCtrl->getWaitingBoards()) nCount += isAccepted(pBoard);
    return nCount;
}

int takePlayedEffects(const std::string& strSuffix)
{
    CocosDenshion::SimpleAudioEngine* pEngine = CocosDenshion::SimpleAudioEngine::sharedEngine();
    int nCount = 0;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    for (const std::string& strLine : pEngine->getCallLog())
        if (strLine.rfind("playEffect", 0) == 0 && strLine.find(strSuffix) != std::string::npos) ++nCount;
    pEngine->clearCallLog();
    return nCount;
}

cocos2d::CCPoint widgetWorldCentre(cocos2d::ui::Widget* pWidget)
{
    return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
}

cocos2d::CCRect widgetWorldRect(cocos2d::ui::Widget* pWidget)
{
    return nodeWorldRect(pWidget);
}

cocos2d::CCRect nodeWorldRect(cocos2d::CCNode* pNode)
{
    const cocos2d::CCSize size = pNode->getContentSize();
    // Two opposite corners are converted rather than the size copied, so the scale of the node and
    // its parents counts: 100 points wide under a scale of 2 gives 200.
    const cocos2d::CCPoint origin = pNode->convertToWorldSpace(cocos2d::CCPointZero);
    const cocos2d::CCPoint corner = pNode->convertToWorldSpace(ccp(size.width, size.height));
    return cocos2d::CCRect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
}

std::vector<int> resBoxesOffFrame(FramePanel* pBoard, GameResBar* pBar)
{
    std::vector<int> off;
    const cocos2d::CCRect screen = WinEnv::screenWinRect().rect();
    cocos2d::ui::Widget* frame[] = {pBoard->getTitleImage(), pBoard->getReturnBtn(), pBoard->getCrossBtn()};
    for (int i = 0; i < GameResBar::kBoxes; ++i) {
        cocos2d::ui::Widget* pBox = pBar->getResPanel(i);
        // A missing or hidden box covers nothing and is not reported.
        if (!pBox || !pBox->isVisible()) continue;
        const cocos2d::CCRect box = widgetWorldRect(pBox);
        // Both are upright rectangles, so two opposite corners on the screen mean the whole box
        // is.
        bool bOff = !screen.containsPoint(box.origin) || !screen.containsPoint(ccp(box.getMaxX(), box.getMaxY()));
        // A null part is skipped, so a frame without one of the three can be checked too.
        for (cocos2d::ui::Widget* pPart : frame)
            bOff = bOff || (pPart && box.intersectsRect(widgetWorldRect(pPart)));
        if (bOff) off.push_back(i);
    }
    return off;
}

}  // namespace testsupport
