/*
 * Fills the star row's layout with one attribute's description and icon and with two numbers the
 * caller hands in, where the base class would look up star growth itself.
 */
#include "GameModule/GameTeam/View/UpgradeQualityCell.h"

#include "GameData/CommonModel.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const float UpgradeQualityCell::kWidth = 290.0f;
const float UpgradeQualityCell::kHeight = 36.0f;

bool UpgradeQualityCell::init()
{
    if (!UpgradeStarCell::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    return true;
}

void UpgradeQualityCell::setAttrDetail(int nKey, int nCur, int nNext)
{
    // Looked up before anything is written, so on a missing row m_nNext and the widgets still
    // agree with each other.
    AttributeDescription* pAttribute = findGameRecord<AttributeDescription>(AttrDescription, nKey);
    if (!pAttribute) {
        CCLog("UpgradeQualityCell: attribute %d has no AttrDescription row; the row is left as it was", nKey);
        return;
    }
    m_nNext = nNext;
    if (m_pLabelName) m_pLabelName->setText(pAttribute->getDescription());
    showIcon(pAttribute->getIcon());
    if (m_pLabelBaseAttr) m_pLabelBaseAttr->setStringValue(std::to_string(nCur));
    if (m_pLabelUpgraderAttr) m_pLabelUpgraderAttr->setText(std::to_string(nNext));
    // A next value of 1 shows the upgrade panel, 0 hides it.
    if (m_pPanel_Upgrade) m_pPanel_Upgrade->setVisible(nNext >= 1);
}
