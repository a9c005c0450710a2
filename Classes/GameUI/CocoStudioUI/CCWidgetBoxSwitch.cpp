/*
 * Wraps named widgets as layers, files them in groups and shows one group by switching its boxes
 * in and the others out. The switch state kept in each box tells whether its enter or exit hook
 * still has to run. A registered box is retained twice, for the list and for its group, and
 * deleteAllWidgetBox gives both back.
 */
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"

#include <algorithm>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kSwitchedIn = 1;
const int kSwitchedOut = 2;

}  // namespace

CCWidgetBoxSwitch::~CCWidgetBoxSwitch()
{
    deleteAllWidgetBox();
}

void CCWidgetBoxSwitch::registerUIWidgetByName(const char* pszName, ui::Widget* pRoot)
{
    CCWidgetLayer* pBox = CCWidgetLayer::attachWidgetWithRoot(pRoot, pszName);
    CCAssert(pBox, "pWidgetBox");
    if (!pBox) return;
    pBox->retain();
    m_vecBoxes.push_back(pBox);
    addWidgetBoxToMap(pszName, pBox);
}

void CCWidgetBoxSwitch::registerUIWidgetByRoot(ui::Widget* pRoot, const char* pszName)
{
    registerUIWidgetByName(pszName, pRoot);
}

void CCWidgetBoxSwitch::addWidgetBoxToMap(const char* pszName, CCWidgetLayer* pBox)
{
    std::vector<CCWidgetLayer*>& group = m_boxGroups[pszName];
    // Skipping a box already in the group keeps one retain per entry, matching the one release per
    // entry at deletion.
    if (std::find(group.begin(), group.end(), pBox) != group.end()) return;
    pBox->retain();
    group.push_back(pBox);
    pBox->setSwitchState(kSwitchedIn);
}

void CCWidgetBoxSwitch::switchToWidgetByName(std::string strName)
{
    for (auto& group : m_boxGroups) {
        // A name that matches no group therefore switches every box out.
        const bool bWanted = group.first == strName;
        for (CCWidgetLayer* pBox : group.second) {
            if (bWanted && pBox->getSwitchState() != kSwitchedIn) {
                pBox->setSwitchState(kSwitchedIn);
                pBox->onSwitchEnter();
            } else if (!bWanted && pBox->getSwitchState() != kSwitchedOut) {
                pBox->setSwitchState(kSwitchedOut);
                pBox->onSwitchExit();
            }
        }
    }
}

void CCWidgetBoxSwitch::hideAllWidget()
{
    for (auto& group : m_boxGroups) {
        for (CCWidgetLayer* pBox : group.second) {
            // Unlike a switch, this calls the exit hook without looking at the state, so a box
            // already out gets it again.
            pBox->onSwitchExit();
            pBox->setSwitchState(kSwitchedOut);
        }
    }
}

void CCWidgetBoxSwitch::deleteAllWidgetBox()
{
    for (auto& group : m_boxGroups) {
        for (CCWidgetLayer* pBox : group.second) pBox->release();
    }
    m_boxGroups.clear();
    for (CCWidgetLayer* pBox : m_vecBoxes) pBox->release();
    m_vecBoxes.clear();
}
