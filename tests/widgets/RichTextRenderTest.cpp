// Goods links made from the sample goods, and the chat record, input bar and notice bar drawn from the
// shipped pictures.

#include "CCOffscreenRenderer.h"
#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameCache/SpriteFramePlistCache.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameMainUI/View/ScrollNoticeBar.h"
#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/RichText/CCLinker.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolGoodsLink.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "GameUI/RichText/CCSymbolView.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "WidgetWorld.h"
#include "cocos-ext.h"
#include "support/RenderChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

class RichTextRenderTest : public ::testing::Test
{
protected:
    RichTextRenderTest() : m_world(m_harness)
    {
        // The body runs after m_world is built, so the game world is already up when the window
        // environment and the role's attributes are set.
        WinEnv::initEnv();
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue(KeyValue::IntKey(RoleKey::kPlayerId), "77"),
                                                              KeyValue(KeyValue::IntKey(RoleKey::kRoleName), "Mira")});
    }
    ~RichTextRenderTest() override
    {
        // Takes the drawn nodes out while the harness and the world still exist, since members are
        // destroyed after this body has run.
        m_world.getScene()->removeAllChildren();
    }

    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(RichTextRenderTest, GoodsLinksOfSampleGoods)
{
    // The kind is 1 for equipment and 0 for items. The quality index picks the link's colour from
    // quolityColors.
    struct Row
    {
        Goods* goods;
        const char* name;
        int kind;
        int qualityIndex;
    };
    const Row rows[] = {
        {EquipMo::create(30001), "Iron Sword", 1, 0},
        {EquipMo::create(30002), "Leather Armour", 1, 1},
        {ItemMo::create(20001), "Ember Fox Soul Stone", 0, 0},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.goods, nullptr) << row.name;
        // Gives each item an id of its own, 901 for the two pieces of equipment and 900 for the
        // stone. The link must carry this id and not the table id, such as 30001, that the goods
        // were created from.
        row.goods->setId(900 + row.kind);
        CCSymbolGoodsLink* pLink = CCSymbolGoodsLink::newGoodsLinkSymbol(row.goods);
        EXPECT_EQ(pLink->getEditUTF8String(), std::string("[") + row.name + "]");
        EXPECT_EQ(pLink->getGoodsKind(), row.kind) << row.name;
        EXPECT_EQ(pLink->getQualityIndex(), row.qualityIndex) << row.name;
        EXPECT_EQ(pLink->getGoodsId(), 900 + row.kind) << row.name;
        EXPECT_EQ(pLink->getFontColor().g, quolityColors[row.qualityIndex].g) << row.name;
        // No editor has taken this link over, so the test deletes it itself.
        delete pLink;
    }
    Goods* pBare = new Goods();
    // Goods built with plain new have no table record to take a name or quality from. The factory
    // asserts on that, and the assertion arrives here as an exception.
    EXPECT_THROW(CCSymbolGoodsLink::newGoodsLinkSymbol(pBare), cocos2d::CCAssertionError) << "no static record";
    pBare->release();
}

TEST_F(RichTextRenderTest, ChatRecordInputBarAndNoticeDraw)
{
    CCSymbolView* pView = CCSymbolView::create(CCSize(400, 200));
    pView->setPosition(ccp(40, 300));
    m_world.getScene()->addChild(pView);
    CCSymbolEditor editor;
    CCSymbolMsgHeadLink* pHead = CCSymbolMsgHeadLink::newMsgHeadLinkSymbol();
    pHead->setChatInfo(CCSymbolMsgHeadLink::MSG_HEAD_WORLD, 5, "Oren", 1, 0, 0, "");
    // The head and the sword link are both tied to the linker of the view that will show the line.
    pHead->setLinker(pView->getLinker());
    editor.pushSymbol(pHead);
    editor.addUTF8String("look ");
    CCSymbolGoodsLink* pSword = CCSymbolGoodsLink::newGoodsLinkSymbol(EquipMo::create(30001));
    pSword->setLinker(pView->getLinker());
    editor.pushSymbol(pSword);
    CCSymbolPhiz* pPhiz = CCSymbolPhiz::newCCPhizSymbol(0);
    pPhiz->setFontSize(40);
    editor.pushSymbol(pPhiz);
    // Lays the symbols out in rows at most 390 wide, a little less than the view's 400. The
    // finished node does not depend on the editor's symbols, so the editor can be cleared before
    // the line is added to the view.
    CCNode* pLine = editor.getSymbolNode(390);
    editor.clear();
    ASSERT_NE(pLine, nullptr);
    pView->addChatRecoderNode(pLine);

    GameInputBar* pBar = GameInputBar::create();
    ASSERT_NE(pBar, nullptr);
    m_world.getScene()->addChild(pBar);

    NoticeProtocol::NoticeVO notice;
    notice.present = 1;
    notice.noticeId = 1;
    notice.noticeType = kNoticeLight;
    notice.message = "[c:0xf2b230]A notice runs across the top";
    // The notice is delivered before the bar exists. The bar has to find it by itself while coming
    // up, which the check on getIsRunningNotice confirms.
    Singleton<NoticeManager>::instance()->respSendGetNotices({notice});
    ScrollNoticeBar* pNotice = new ScrollNoticeBar();
    ASSERT_TRUE(pNotice->init());
    // Balances the new above; from addChild on, the scene holds its own reference.
    pNotice->autorelease();
    pNotice->setPosition(ccp(120, 560));
    m_world.getScene()->addChild(pNotice);
    ASSERT_TRUE(pNotice->getIsRunningNotice());
    m_harness.advance(2.0);

    // The link moves whole to the second line; the emoticon follows it.
    ASSERT_EQ(pLine->getChildrenCount(), 2u);
    // The last child of the line is its second row, and the last child of that row is the
    // emoticon, which was pushed last.
    CCNode* pRow = static_cast<CCNode*>(pLine->getChildren()->lastObject());
    CCNode* pFace = static_cast<CCNode*>(pRow->getChildren()->lastObject());
    // The emoticon's place depends on how wide the text before it turns out, so its middle is
    // worked out from the node and not written down as numbers.
    const CCPoint face = pFace->convertToWorldSpace(ccp(pFace->getContentSize().width / 2, pFace->getContentSize().height / 2));
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // Setting RICHTEXT_SHOT to a file path saves the picture for a person to look at. Without it
    // nothing is written.
    if (const char* pszShot = getenv("RICHTEXT_SHOT")) image.saveToPNG(pszShot);
    expectDrawnAt(image, static_cast<int>(face.x), static_cast<int>(face.y));
    expectDrawnAt(image, 200, 31);  // the input field
    // The bar stands at (120, 560), so this looks 10 points right and 21 up from there, at (130,
    // 581).
    expectDrawnAt(image, 120 + 10, 560 + 21);  // the notice strip's left end
}

}  // namespace
