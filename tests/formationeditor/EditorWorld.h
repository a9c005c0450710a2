#ifndef TESTS_FORMATIONEDITOR_EDITORWORLD_H
#define TESTS_FORMATIONEDITOR_EDITORWORLD_H

// The shipped sample tables, texts, layouts and sheets; a running scene holding the board controller's
// tree; the own role 777 ("Hero", level 30, king 10101 of quality identity 1) with hand-made heroes,
// against the recording request seam. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameGuider/GameNotify.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/GameWorld.h"
#include "support/PostedHooks.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class UIBoard;
namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

const long long kOwnPlayerId = 777;
const int kOwnKingId = 10101;
// Heroes 41 and 42 and the king placed: room for one more at formation level 2, full at level 1.
const char* const kPlacedState = "11_41_2#12_0_-1#13_0_-1#21_777_0#22_42_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1";
// Between the two grids, above the stamina cost: inside the editor, on no box.
const cocos2d::CCPoint kOffBoxes(400, 360);

class EditorWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;

    EditorWorld();
    ~EditorWorld() override;

    // An owned hero of a "PetConfig" base id, applied as a server record is.
    void addPet(long long llServerId, int nBaseId, int nQualityIdentity = 2, int nCapacity = 500);
    // The user formation 1 at that level holding the state ("site_id_type" joined by "#"), as the
    // formation module's first reply leaves it.
    void loadFormation(int nLevel, const std::string& strState);
    std::string shownTip() { return testsupport::shownTipText(); }
    bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }
    // Effects played since the last look whose file name ends with the suffix.
    int takeEffects(const std::string& strSuffix) { return testsupport::takePlayedEffects(strSuffix); }
    static cocos2d::CCPoint worldCentre(cocos2d::ui::Widget* pWidget) { return testsupport::widgetWorldCentre(pWidget); }

    testsupport::RecordingRequestSink m_sink;
    testsupport::PostedHooks m_hooks;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
};

#endif
