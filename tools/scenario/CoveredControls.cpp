#include "CoveredControls.h"

namespace scenario {

namespace {

const CoveredControl kCovered[] = {
    {"*", "*", "the guide's touch restriction",
     "while the guide points at a control, it keeps every touch elsewhere from the screen"},
    {"*", "*", "InputFrame/InputFrame",
     "while the keyboard is up, the typing bar lies over the top of the screen and takes its touches"},
    {"EquipCtrl/EquipCtrlMainView", "tab_bg", "EquipCtrl/EquipCtrlMainView",
     "the ground of the tabs: the tabs lie on it and take the taps at its middle"},
    {"Shop/ExchangeBuyBoard", "img_input_bg", "Shop/ExchangeBuyBoard",
     "the ground of the count box: the text box on it takes the tap and brings the keyboard"},
    {"EquipCtrl/EquipCtrlRuleRemark", "box_content", "EquipCtrl/EquipCtrlRuleRemark",
     "the ground of the rules: the scrolling text on it takes the touch"},
};

bool matches(const char* pszPattern, const std::string& strName)
{
    return std::string(pszPattern) == "*" || strName == pszPattern;
}

}  // namespace

const CoveredControl* coveredOnPurpose(const std::string& strBoard, const std::string& strControl,
                                       const std::string& strCover)
{
    for (const CoveredControl& covered : kCovered) {
        if (matches(covered.board, strBoard) && matches(covered.control, strControl) && strCover == covered.cover)
            return &covered;
    }
    return nullptr;
}

}  // namespace scenario
