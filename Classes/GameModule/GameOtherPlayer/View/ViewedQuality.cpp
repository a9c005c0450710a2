/*
 * Looks the quality record up once, on construction, and answers number, name and colour from it.
 * The record belongs to the table and is not freed here.
 */
#include "GameModule/GameOtherPlayer/View/ViewedQuality.h"

#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameTeam/PetModel.h"

ViewedQuality::ViewedQuality(int nQualityIdentity, const char* pszWhose)
    : m_pRecord(QualityUpgradeClientTable::indexRecord(nQualityIdentity))
{
    if (!m_pRecord)
        cocos2d::CCLog("Profile: QualityConfig has no quality identity %d (%s); shown with quality 0",
                       nQualityIdentity, pszWhose);
}

int ViewedQuality::getQuality() const
{
    return m_pRecord ? m_pRecord->getQuality() : 0;
}

std::string ViewedQuality::nameWithRise(const std::string& strName) const
{
    const int nRise = m_pRecord ? m_pRecord->getUpgradeCount() : 0;
    // With a rise of 2, "Ann" becomes "Ann+2"; with 0 or no record it stays "Ann".
    return nRise >= 1 ? Utils::jointString(strName + "+", nRise) : strName;
}

cocos2d::ccColor3B ViewedQuality::getColor() const
{
    return ColorUtils::getColor3BByType(getQuality());
}
