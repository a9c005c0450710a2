/*
 * Builds a list cell from a layout file and fills it from a dungeon's table row. The board creates
 * cells without data and calls setTimeDungeonData whenever a cell is shown for a row, so one cell
 * can serve several dungeons in turn. Text and colour are worked out at that moment and stay until
 * the next fill.
 */
#include "GameModule/GameLimitActivity/View/LimitActivityCell.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
// Ten less each way than the 270 by 95 the dungeon board passes to its side list.
const CCSize kCellSize(260, 85);
}  // namespace GAME_UNITY_ID

}  // namespace

void showOnlyImage(Widget* pWidget, const std::string& strFile)
{
    if (!pWidget) return;
    // A reused widget still holds the former image, which would otherwise stay beneath the new
    // one.
    pWidget->removeAllChildren();
    ImageView* pImage = ImageView::create();
    pImage->loadTexture(strFile.c_str());
    pImage->setPosition(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    pWidget->addChild(pImage);
}

LimitActivityCell* LimitActivityCell::create(int nDungeonId)
{
    LimitActivityCell* pCell = new LimitActivityCell();
    // The result isn't tested, so a cell comes back even when init fails; the setters check their
    // widgets before use.
    pCell->init(nDungeonId);
    pCell->autorelease();
    return pCell;
}

bool LimitActivityCell::init(int)
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(GAME_UNITY_ID::kCellSize);
    CCWidgetLayer* pLayer = CCWidgetLayer::create(("LimitActivity/LimitActivityItem" + ejExtension).c_str());
    addChild(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    return bindWidgets(pRoot, {{"bg_view", m_pActivityBg},
                               {"select_image", m_pSelectImage},
                               {"newImage", m_pNewImage},
                               {"Panel_Type", m_pPanel_Type},
                               {"Panel_ActivityName", m_pPanel_ActivityName},
                               {"Label_ActivityTime", m_pLabel_ActivityTime}});
}

void LimitActivityCell::setTimeDungeonData(const TimeDungeonConfigVo* pDungeon)
{
    if (!pDungeon) return;
    showOnlyImage(m_pPanel_ActivityName, uiPath + "LimitActivity/" + pDungeon->getTitle() + pngExtension);
    showOnlyImage(m_pPanel_Type, "android/goods/item/" + pDungeon->getPicture() + ".png");
    if (!m_pLabel_ActivityTime) return;
    TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::instance();
    m_pLabel_ActivityTime->setText(pManager->combinationStr(pDungeon).c_str());
    // Colour and text both derive from TimeDungeonCycle, and the board's reload at each opening or
    // closing instant brings them up to date.
    m_pLabel_ActivityTime->setColor(pManager->checkTimeDungen(pDungeon->getId()) ? gQualityGreen : gYellowColor);
}

void LimitActivityCell::setSelected(bool bSelected)
{
    if (m_pSelectImage) m_pSelectImage->setVisible(bSelected);
}
