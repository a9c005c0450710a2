/*
 * Shared helpers for the formation grids: they find a site's widgets by name, place heads and run
 * the attack marks. A site is its row times ten plus its column, and both the widget names and the
 * column arithmetic rest on that.
 */
#include "GameUI/SharedViews/FormationGridParts.h"

#include <limits>

#include "Common/Units/Utils.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace FormationGridParts {

const int kSites[9] = {11, 12, 13, 21, 22, 23, 31, 32, 33};
const char* const kCellFrame = "position_bg.png";
const char* const kKingCellFrame = "position_bg_hero.png";
const char* const kBossCellFrame = "head_frame.png";

namespace {
const int kAttackMarkTimes = 2;
const float kAttackFadeSeconds = 1.0f;
}  // namespace

ImageView* findCell(Widget* pGrid, const char* pszPrefix, int nSite)
{
    // The prefix and the site make the widget's name: img_pos_ with site 32 gives img_pos_32.
    const std::string strName = pszPrefix + Utils::convertToString(nSite);
    return bindWidget<ImageView>(pGrid, strName.c_str());
}

Widget* findHeadBox(Widget* pCell, const char* pszPrefix, int nSite)
{
    const std::string strName = pszPrefix + Utils::convertToString(nSite);
    return bindWidget<Widget>(pCell, strName.c_str());
}

void placeHead(CCNode* pHead, Widget* pBox)
{
    pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    if (!pBox) return;
    pHead->setPosition(ccp(pBox->getSize().width / 2, pBox->getSize().height / 2));
    pBox->addNode(pHead);
}

void loadCellFrame(ImageView* pCell, const char* pszFrame)
{
    if (pCell) pCell->loadTexture(pszFrame, UI_TEX_TYPE_PLIST);
}

int zAboveBox(Widget* pHeadBox, int nSteps)
{
    // A layout's z order is file data: stay below the top rather than wrap past it.
    const int nBox = pHeadBox ? pHeadBox->getZOrder() : 0;
    // The limit is compared by subtraction, so no overflowing sum is formed. A box one below the
    // maximum with 2 steps gives the maximum; nSteps must not be negative.
    return nBox > std::numeric_limits<int>::max() - nSteps ? std::numeric_limits<int>::max() : nBox + nSteps;
}

CCSprite* addAttackMark(ImageView* pCell, Widget* pHeadBox)
{
    CCSprite* pMark = CCSprite::createWithSpriteFrameName("icon_attack_pos.png");
    if (!pMark) return nullptr;
    pMark->setAnchorPoint(ccp(0.5f, 0.5f));
    pMark->setPosition(ccp(0, 0));
    pMark->setOpacity(0);
    pCell->addNode(pMark, zAboveBox(pHeadBox, 2));
    return pMark;
}

void playAttackMark(CCSprite* pMark)
{
    if (!pMark) return;
    // Ending a running fade first makes a repeated call start over instead of having two fades
    // work on one opacity.
    pMark->stopAllActions();
    pMark->runAction(CCRepeat::create(
        CCSequence::create(CCFadeIn::create(kAttackFadeSeconds), CCFadeOut::create(kAttackFadeSeconds), nullptr),
        kAttackMarkTimes));
}

void stopAttackMark(CCSprite* pMark)
{
    if (!pMark) return;
    // Stopping a fade midway would leave the mark half visible, so the opacity is set to 0 as
    // well.
    pMark->setOpacity(0);
    pMark->stopAllActions();
}

void columnSites(int nColumn, int sites[3])
{
    // Column 2 gives 12, 22 and 32.
    for (int nRow = 1; nRow <= 3; ++nRow) sites[nRow - 1] = nRow * 10 + nColumn;
}

void playAttackColumns(int nSite, const std::function<bool(int)>& playColumn)
{
    const int nColumn = nSite % 10;
    // Site 32 tries column 2 first. If nobody stands there it tries 1, then 3, and stops at the
    // first column that reports someone.
    if (playColumn(nColumn)) return;
    for (int nOther = 1; nOther <= 3; ++nOther)
        if (nOther != nColumn && playColumn(nOther)) return;
}

}  // namespace FormationGridParts
