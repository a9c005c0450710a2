#pragma once

// Whether other players' names and texts stay in their rows on the running screen, by its picture: the
// scenarios' check of what a person reads names a text whose letters run past the picture holding it,
// or that lies over other drawing. Only for suites that compile in the scenarios' checks.

#include <string>
#include <vector>

#include "CCOffscreenRenderer.h"
#include "ReadableScreen.h"
#include "support/RenderChecks.h"

namespace testsupport {

// The faults of texts out of their place on the running screen; its picture is kept under the name for
// a person to look at.
inline std::vector<std::string> textsOutOfPlace(const std::string& strFallbackDir, const std::string& strPicture)
{
    const cocos2d::CCRenderImage shown = cocos2d::CCOffscreenRenderer::renderScene();
    keepPicture(shown, strFallbackDir, strPicture);
    std::vector<std::string> faults;
    for (const std::string& strFault : scenario::unreadableTexts(shown)) {
        if (strFault.find("past the edge of its holder") != std::string::npos ||
            strFault.find("is other drawing") != std::string::npos)
            faults.push_back(strFault);
    }
    return faults;
}

}  // namespace testsupport
