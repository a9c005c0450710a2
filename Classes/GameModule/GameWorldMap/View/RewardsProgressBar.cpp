/*
 * Loads a small layout and writes progress text into its one label. Setting and reading both
 * tolerate an unbound label, in which case the text reads as empty.
 */
#include "GameModule/GameWorldMap/View/RewardsProgressBar.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Map/RewardsProgressBar";
}  // namespace GAME_UNITY_ID

}  // namespace

bool RewardsProgressBar::init()
{
    if (!initWidgetLayer((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), nullptr, nullptr)) return false;
    ::bindWidgets(getRootUIWidget(), {{"lb_pecent", m_pPecent}});
    return m_pPecent != nullptr;
}

void RewardsProgressBar::setProgress(int nStars, int nNeeded)
{
    // Neither number is clamped, so 35 stars of 30 needed reads "35/30".
    if (m_pPecent) m_pPecent->setText(std::to_string(nStars) + "/" + std::to_string(nNeeded));
}

std::string RewardsProgressBar::getText()
{
    return m_pPecent ? m_pPecent->getStringValue() : std::string();
}
