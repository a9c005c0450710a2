#include "StartupFixture.h"

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CommonUI/NetTipBoard.h"
#include "UILabel.h"
#include "cocos2d.h"

#include <algorithm>

namespace {

// The launched client's error boxes are the network tip board itself.
class NetTipBoardBoxTest : public StartupFixture
{
protected:
    ~NetTipBoardBoxTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
    }

    bool boxShown()
    {
        const std::vector<UIBoard*> boards = Singleton<UIController>::instance()->getShownBoards();
        return std::find(boards.begin(), boards.end(), Singleton<NetTipBoard>::instance()) != boards.end();
    }
    const char* text(const char* pszKey) { return (*Singleton<LocalString>::instance())[pszKey]; }
};

TEST_F(NetTipBoardBoxTest, EveryKindOfErrorBoxShowsTheBoardWithItsButton)
{
    launch();
    struct Case
    {
        int nErrorType;
        const char* pszButton;
    };
    // A retry, a relogin and the login error, which switches pushing off before its box.
    const Case cases[] = {{3, "98_BtnRetry"}, {1, "98_BtnRelogin"}, {7, "98_BtnRetry"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("error type " + std::to_string(c.nErrorType));
        controller()->showNetErrorBox(c.nErrorType, 0);
        ASSERT_TRUE(pumpUntil([this]() { return boxShown(); }, 2000));
        EXPECT_STREQ(text(c.pszButton), Singleton<NetTipBoard>::instance()->getCustomBtnLable()->getStringValue());
        // The caption keeps its font's size inside the button, not stretched to the label's box.
        cocos2d::ui::Label* pCaption = Singleton<NetTipBoard>::instance()->getCustomBtnLable();
        EXPECT_FLOAT_EQ(1, pCaption->getVirtualRenderer()->getScaleX());
        EXPECT_FLOAT_EQ(1, pCaption->getVirtualRenderer()->getScaleY());
        Singleton<NetTipBoard>::instance()->close();
        EXPECT_TRUE(Singleton<UIController>::instance()->isPushBoardEnabled()) << "the button led on";
        pumpUntil([]() { return false; }, 50);
    }
}

}  // namespace
