/*
 * Builds a list cell from its layout once, then fills it by entry id, as often as the cell is
 * reused. The id is looked up afresh on each call, so the image and title are those of that
 * moment.
 */
#include "GameModule/GameActivity/View/NoticeActivityCell.h"

#include "Common/Common.h"
#include "GameModule/GameActivity/ActivityEntry.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const CCSize kCellSize(240, 86);
}  // namespace GAME_UNITY_ID

}  // namespace

bool NoticeActivityCell::init()
{
    if (!CCTableViewCell::init()) return false;
    setContentSize(GAME_UNITY_ID::kCellSize);
    m_pLayer = CCWidgetLayer::create(("Activity/ActivityNoticeItem" + ejExtension).c_str());
    if (!m_pLayer) return false;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    return bindWidgets(pRoot, {{"bg_view", m_pActivityBg},
                               {"select_image", m_pSelectImage},
                               {"newImage", m_pNewImage},
                               {"img_activity_type", m_pImgActivityType},
                               {"lb_title", m_pLabelTitle}});
}

void NoticeActivityCell::setNoticeActivityId(long long llEntryId)
{
    m_llEntryId = llEntryId;
    const ActivityEntry entry = ActivityEntry::ofId(llEntryId);
    // An entry without an image leaves the last texture loaded but hidden, so a reused cell does
    // not show the former entry's picture.
    if (!entry.strImage.empty()) m_pImgActivityType->loadTexture((goodsPath + entry.strImage + pngExtension).c_str());
    m_pImgActivityType->setVisible(!entry.strImage.empty());
    m_pLabelTitle->setText(entry.strTitle);
}

// The frame is independent of the entry: setNoticeActivityId() leaves it as it was.
void NoticeActivityCell::setSelected(bool bSelected)
{
    m_pSelectImage->setVisible(bSelected);
}
