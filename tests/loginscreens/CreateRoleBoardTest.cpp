// The role creation board: kings, names typed through the engine's keyboard dispatcher or drawn at
// random, and the create request.

#include "LoginScreensFixture.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Units/RandomSource.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLogin/View/CreateRoleView.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/ServerListView.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/RenderChecks.h"
#include "support/ScriptedRandom.h"
#include "support/WidgetNamed.h"
#include "GameUI/FrameTips/TipNode.h"
#include "UILabel.h"
#include "ccUTF8.h"
#include "cocos-ext.h"

// Takes the role creation board from the choice of a king and a name to the bytes of the create
// request. Each test starts with an account that has no roles, which brings the board up, and with
// the request and analytics records emptied afterwards. Text goes through the engine's keyboard
// dispatcher and not straight into the box, so the length limit, the emoji cut and the return key
// take part. Taps and button presses call the board's own handlers on widgets looked up by their
// layout names.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::fromHex;
using testsupport::widgetNamed;

namespace {

const int kMaleWarrior = 10101;
const int kFemaleWarrior = 10102;
const char* const kGrinningFace = "\xF0\x9F\x98\x80";

// The texts of the labels below the node, in child order.
void collectLabelTexts(CCNode* pNode, std::vector<std::string>& texts)
{
    // The node's own text comes before those of its children, and the node passed in counts as
    // well.
    if (CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pNode)) texts.push_back(pLabel->getString());
    CCObject* pChild = nullptr;
    // A node that never had a child may hand back a null array, which the macro skips.
    CCARRAY_FOREACH(pNode->getChildren(), pChild) collectLabelTexts(static_cast<CCNode*>(pChild), texts);
}

std::string text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

class CreateRoleBoardTest : public LoginScreensTest
{
protected:
    CreateRoleBoardTest()
    {
        enterLoginScene();
        // An empty role list is what leads to the creation board; the steps after it give the
        // board time to open.
        loginWithRoles({});
        step(3);
        m_pBoard = panel()->getCreateRoleBoard();
        // Logging in has sent requests and reported events of its own. They are thrown away so
        // that a test sees just what the board causes.
        m_sink.clear();
        m_analytics.m_events.clear();
    }

    void type(const std::string& strText)
    {
        // The dispatcher takes the length in bytes, not in characters.
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(strText.c_str(),
                                                                static_cast<int>(strText.size()));
    }
    std::string nameShown() { return m_pBoard->getNameBox()->getString(); }
    bool keyboardOpen() { return CCEGLView::sharedOpenGLView()->isIMEKeyboardOpen(); }
    Widget* widget(const char* pszName)
    {
        return UIHelperX::seekWidgetByName(m_pBoard->getRootWidget(), pszName);
    }
    // Goes straight to the handler, so it works on a hidden button too. The cast is unchecked: the
    // name must be that of a button in the board's layout.
    void press(const char* pszButton) { m_pBoard->onUIButton(static_cast<Button*>(widget(pszButton))); }
    // A new name editing from an empty box.
    void startTyping()
    {
        // Opening the keyboard empties the box. A failed ASSERT leaves only this function and not
        // the test that called it, so the test's later lines still run.
        ASSERT_TRUE(m_pBoard->getNameBox()->attachWithIME());
        ASSERT_EQ("", nameShown());
    }

    CreateRoleBoard* m_pBoard = nullptr;
};

TEST_F(CreateRoleBoardTest, ABoardShowsTheDefaultKingWithARandomName)
{
    ASSERT_NE(nullptr, m_pBoard);
    ASSERT_TRUE(m_pBoard->isOpened());
    EXPECT_EQ(kMaleWarrior, m_pBoard->getBaseId());
    EXPECT_EQ(1, m_pBoard->getSex());
    EXPECT_FALSE(nameShown().empty());
    EXPECT_EQ(m_pBoard->getRandomName(), nameShown());
    EXPECT_EQ(4u, m_pBoard->getHeads().size());
    EXPECT_TRUE(widget("img_male_warrior")->isVisible());
    EXPECT_FALSE(widget("img_female_warrior")->isVisible());
    EXPECT_FALSE(widget("btn_close")->isVisible());
}

// The introduction is fitted by characters, which cut the sample's English words across its lines.
TEST_F(CreateRoleBoardTest, TheIntroductionBreaksItsLinesBetweenWords)
{
    MstKingVo* pKing = MstKingTable::sharedTable()->indexMstKingVoByBaseId(kMaleWarrior);
    ASSERT_NE(nullptr, pKing);
    std::set<std::string> words;
    // The description's markup tags ("[...]") stand between words.
    std::string strPlain;
    bool bInTag = false;
    for (char c : pKing->getDesc()) {
        // The flag is set before the character is added and cleared after it, so both brackets
        // turn into blanks as well: "big[#:b]sword" gives the two words "big" and "sword".
        if (c == '[') bInTag = true;
        strPlain += bInTag ? ' ' : c;
        if (c == ']') bInTag = false;
    }
    std::istringstream plain(strPlain);
    for (std::string strWord; plain >> strWord;) words.insert(strWord);
    std::vector<std::string> shown;
    collectLabelTexts(m_pBoard->getIntroduceHolder(), shown);
    // With a single line nothing could be cut, and the check below would prove nothing.
    ASSERT_GE(shown.size(), 3u) << "the sample fills more than one line";
    // Each piece between blanks must be a whole word of the description. A word cut across two
    // lines, such as "war" and "rior", would yield pieces that are not in the set.
    for (const std::string& strLabel : shown) {
        std::istringstream pieces(strLabel);
        for (std::string strPiece; pieces >> strPiece;) EXPECT_EQ(1u, words.count(strPiece)) << strPiece;
    }
    // Kept where SCREENSHOT_DIR says for a person to look at.
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "create_role.png"));
}

TEST_F(CreateRoleBoardTest, SixCharactersAtMostEachCountedOnceWhateverItsBytes)
{
    startTyping();
    // Characters of 1, 2, 3, 4 and 1 bytes: 11 bytes that count as 5 characters. The four-byte one
    // is kept, so it is not the byte length that makes the board cut at an emoji.
    for (const char* pszChar : {"a", "\xC3\xA9", "\xE4\xB8\xAD", "\xF3\xA0\x80\x81", "b"}) type(pszChar);
    EXPECT_EQ(5u, ccUtf8Length(nameShown()));
    type("c");
    EXPECT_EQ(6u, ccUtf8Length(nameShown()));
    const std::string full = nameShown();
    type("d");
    type("\xE4\xB8\xAD");
    EXPECT_EQ(full, nameShown()) << "nothing goes in at six";
    // The editor keeps a text of its own beside the box, and the two must agree after a refused
    // character.
    EXPECT_EQ(full, m_pBoard->getNameEditor()->getEditUTF8String());
}

TEST_F(CreateRoleBoardTest, ReturnClosesTheKeyboardAndInsertsNothing)
{
    startTyping();
    type("ab");
    // The newline is taken as the return key and not as text, so it does not count as a character
    // either.
    type("\n");
    EXPECT_FALSE(keyboardOpen());
    EXPECT_EQ("ab", nameShown());
}

TEST_F(CreateRoleBoardTest, AnEmojiCutsTheTypedTextInBoxEditorAndRequest)
{
    startTyping();
    type("ab");
    // The text is cut at the emoji, not just freed of it: "c" in front goes in, "d" behind it is
    // lost.
    type(std::string("c") + kGrinningFace + "d");
    EXPECT_EQ("abc", nameShown());
    EXPECT_EQ("abc", m_pBoard->getNameEditor()->getEditUTF8String());
    m_pBoard->getNameBox()->detachWithIME();
    press("btn_enter_game");
    ASSERT_EQ(std::vector<std::string>{"1.2"}, sentRequests());
    // user name, login key, king id, role name
    EXPECT_EQ(fromHex("06 70 6c 61 79 65 72  03 6b 65 79  f5 4e  03 61 62 63"), m_sink.last().body());
}

TEST_F(CreateRoleBoardTest, OpeningAndClosingTheKeyboardWithoutTypingKeepsTheName)
{
    const std::string name = nameShown();
    // The box is empty while the keyboard is open. Closing it with nothing typed brings the former
    // name back.
    startTyping();
    EXPECT_TRUE(m_pBoard->getInputBar()->isVisible());
    m_pBoard->getNameBox()->detachWithIME();
    EXPECT_EQ(name, nameShown());
}

TEST_F(CreateRoleBoardTest, ATapOnTheNamePlateOpensTheKeyboardForTheName)
{
    ASSERT_FALSE(keyboardOpen());
    Widget* pPlate = widget("img_input_bg");
    ASSERT_NE(nullptr, pPlate);
    m_pBoard->onSelectNameBg(pPlate, TOUCH_EVENT_BEGAN);
    EXPECT_FALSE(keyboardOpen()) << "the finger is still down";
    m_pBoard->onSelectNameBg(pPlate, TOUCH_EVENT_ENDED);
    EXPECT_TRUE(keyboardOpen());
    EXPECT_TRUE(m_pBoard->getInputBar()->isVisible());
    type("Rook");
    EXPECT_EQ("Rook", nameShown());
}

TEST_F(CreateRoleBoardTest, TheSameKingKeepsTheNameAnotherDrawsOneForItsSex)
{
    ScriptedRandom random;
    const std::string name = nameShown();
    m_pBoard->ITouchRoleHead(kMaleWarrior, 1, 1);
    EXPECT_EQ(name, nameShown());
    EXPECT_EQ(0u, random.left());

    // Queued after the tap on the same king, so these values serve the next tap. 0.99 takes the
    // last of the family names that fit and the 0.0 after it the first name to go with it;
    // "OakIvy" fills the six characters exactly.
    random.queue({0.0, 0.99, 0.0});
    m_pBoard->ITouchRoleHead(kFemaleWarrior, 0, 1);
    // The last family name that some female name completes within six characters, then its first such name.
    EXPECT_EQ("OakIvy", nameShown()) << "a female name: rows of another gender than 0";
    EXPECT_TRUE(widget("img_female_warrior")->isVisible());
    EXPECT_TRUE(widget("ImageFemale")->isVisible());
    EXPECT_FALSE(widget("ImageMale")->isVisible());
    EXPECT_EQ(text("0_ClickFemaleWarrior"),
              m_analytics.m_events.back().substr(std::string("customEvents:").size()));
    // Goes through all heads, so the mark must be gone from the former king as well as set on the
    // new one.
    for (CreateRoleHead* pHead : m_pBoard->getHeads())
        EXPECT_EQ(pHead->getBaseId() == kFemaleWarrior, pHead->getSelectMark()->isVisible())
            << pHead->getBaseId();
}

TEST_F(CreateRoleBoardTest, TheRandomNameButtonNeverShowsTheSameNameTwiceInARow)
{
    // A fixed seed gives the same names in every run, so a failure can be repeated.
    SeededRandomSource seeded(11);
    RandomSource* pPrevious = RandomSource::set(&seeded);
    std::string strBefore = nameShown();
    for (int i = 0; i < 12; ++i) {
        press("btn_random_name");
        EXPECT_NE(strBefore, nameShown()) << "press " << i;
        strBefore = nameShown();
    }
    // seeded lives on this test's stack, so the former source must be back before the test ends.
    // The loop uses EXPECT, which does not return early and skip this.
    RandomSource::set(pPrevious);
}

TEST_F(CreateRoleBoardTest, AKingOfAnotherKindIsSelectedButFigureAndTitlesStay)
{
    // The third argument is the kind: 2 here, where the taps in the other tests pass 1. The head
    // is marked and the king id changes, but the pictures belong to the former king.
    m_pBoard->ITouchRoleHead(kFemaleWarrior, 1, 2);
    EXPECT_EQ(kFemaleWarrior, m_pBoard->getBaseId());
    EXPECT_TRUE(widget("img_male_warrior")->isVisible());
    EXPECT_TRUE(widget("ImageMale")->isVisible());
    EXPECT_TRUE(widget("ImageTextWarrior")->isVisible());
    for (CreateRoleHead* pHead : m_pBoard->getHeads())
        EXPECT_EQ(pHead->getBaseId() == kFemaleWarrior, pHead->getSelectMark()->isVisible())
            << pHead->getBaseId();
}

TEST_F(CreateRoleBoardTest, CreateReportsTheKingThenHowTheNameWasMade)
{
    startTyping();
    type("Nova");
    m_pBoard->getNameBox()->detachWithIME();
    // The name typed before no longer counts: the last way a name was made decides what is
    // reported.
    press("btn_random_name");
    EXPECT_FALSE(m_pBoard->isCustomName());
    m_analytics.m_events.clear();
    press("btn_enter_game");
    const std::string prefix = "customEvents:";
    EXPECT_EQ((std::vector<std::string>{
                  prefix + Singleton<LocalString>::instance()->replaceString("0_CreateMstKing", kMaleWarrior),
                  prefix + text("0_CreateByRandom")}),
              m_analytics.m_events);
    EXPECT_TRUE(m_pLogin->getNeedCreate());
    EXPECT_EQ(nameShown(), m_pLogin->getRoleName());

    startTyping();
    type("Nova");
    m_analytics.m_events.clear();
    press("btn_enter_game");
    EXPECT_EQ(prefix + text("0_CreateByCustom"), m_analytics.m_events.back());
}

TEST_F(CreateRoleBoardTest, ANameWithAMaskedWordShowsTheTipAndSendsNothing)
{
    startTyping();
    // Five characters, so the word fits the limit of six and it is the word check that stops the
    // request.
    type("cheat");
    press("btn_enter_game");
    EXPECT_TRUE(sentRequests().empty());
    EXPECT_TRUE(Singleton<UIController>::instance()->getTipNode()->isVisible());
}

TEST_F(CreateRoleBoardTest, TheSloganHidesOneAndAHalfSecondsAfterTheLastTap)
{
    Widget* pSmall = widget("img_male_warrior1");
    m_pBoard->onClickMstkingCallBack(pSmall, TOUCH_EVENT_ENDED);
    EXPECT_TRUE(widgetNamed(m_pBoard, "banboo_Image")->isVisible());
    step(40);
    m_pBoard->onClickMstkingCallBack(pSmall, TOUCH_EVENT_ENDED);
    // 40 steps after the second tap the slogan is still up; 25 steps later, 65 after that tap, it
    // is gone.
    step(40);
    EXPECT_TRUE(widgetNamed(m_pBoard, "banboo_Image")->isVisible()) << "the second tap restarts the time";
    step(25);
    EXPECT_FALSE(widgetNamed(m_pBoard, "banboo_Image")->isVisible());
}

TEST_F(CreateRoleBoardTest, CloseReturnsToTheServerListWithEmptyLabels)
{
    // The button is hidden when the board opens this way, but press calls the handler without
    // asking for visibility.
    press("btn_close");
    step(3);
    EXPECT_FALSE(m_pBoard->isOpened());
    ServerListView* pList = panel()->getServerListView();
    ASSERT_EQ(pList, shownView());
    EXPECT_STREQ("", pList->getLastAreaLabels().area->getStringValue());
}

}  // namespace
