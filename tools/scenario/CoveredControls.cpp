#include "CoveredControls.h"

namespace scenario {

namespace {

const CoveredControl kCovered[] = {
    {"*", "*", "the guide's touch restriction",
     "while the guide points at a control, it keeps every touch elsewhere from the screen"},
    {"*", "*", "InputFrame/InputFrame",
     "while the keyboard is up, the typing bar lies over the top of the screen and takes its touches"},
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
