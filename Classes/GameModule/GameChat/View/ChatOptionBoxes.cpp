/*
 * Builds the chat window's small pop-up menus: what to add to a line, which channel to write in,
 * what to do with a player. The init function of a box makes its menu and gives each item a tag; a
 * press reads the tag back from the sender and hands it to the delegate. The delegate is a plain
 * pointer that is set after creation and not retained, so it has to outlive the box or be reset.
 * The pictures come from chatFrameImage, which the other chat pickers can use too.
 */
#include "GameModule/GameChat/View/ChatOptionBoxes.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlign.h"
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kCaptionSize = 23;
const ccColor3B kCategoryColour = {204, 184, 143};
const ccColor3B kButtonColour = {255, 200, 130};
const CCSize kButtonSize(120, 50);
const float kCategoryPadding = 20;
// The least room between two category captions.
const float kCaptionGap = 12;

CCLabelTTF* caption(const char* pszText, const ccColor3B& colour)
{
    CCLabelTTF* pLabel = CCLabelTTF::create(pszText, szFontName, kCaptionSize);
    pLabel->setColor(colour);
    return pLabel;
}

// A button of two nine-slice faces with its caption in the middle, tagged.
CCMenuItemSprite* makeButton(const char* pszNormal, const char* pszPressed, const char* pszName, int nTag,
                             CCObject* pTarget, SEL_MenuHandler selector)
{
    CCMenuItemSprite* pItem =
        CCMenuItemSprite::create(chatFrameImage(pszNormal, kButtonSize.width, kButtonSize.height),
                                 chatFrameImage(pszPressed, kButtonSize.width, kButtonSize.height), pTarget, selector);
    CCLabelTTF* pCaption = caption(pszName, kButtonColour);
    pCaption->setPosition(ccp(kButtonSize.width * 0.5f, kButtonSize.height * 0.5f));
    pItem->addChild(pCaption);
    pItem->setTag(nTag);
    pItem->setAnchorPoint(ccp(0.5f, 0.5f));
    return pItem;
}

const char* const kGoodsCardSheet = "GoodsInfoNode/GoodsInfoNode0";

// Makes a box, runs the plain node's init and then the box's own, and leaves it to the autorelease
// pool: the caller adds it to a parent or retains it. The init function comes as a member pointer
// because it is private, so it is the box's own create that names it. The init functions used here
// have no failing path, hence their result is not tested.
template <class Box>
Box* createBox(bool (Box::*init)())
{
    Box* pBox = new Box();
    pBox->CCNode::init();
    (pBox->*init)();
    pBox->autorelease();
    return pBox;
}
}  // namespace

CCNode* chatFrameImage(const char* pszFrame, float fWidth, float fHeight)
{
    // The frame may lie in a common widget sheet or in the goods card's sheet, so both are seen to
    // before the picture is made.
    loadCommonWidgetFrame(pszFrame);
    loadSheetForFrame(kGoodsCardSheet, pszFrame);
    return ComponentFactory::createImageOrEmpty(pszFrame, fWidth, fHeight);
}

TEMPMenu* TEMPMenu::create()
{
    TEMPMenu* pMenu = new TEMPMenu();
    // The menu starts empty and gets its items later. The inherited CCMenu::create would give a
    // plain CCMenu without this class's onEnter.
    pMenu->initWithArray(CCArray::create());
    pMenu->autorelease();
    return pMenu;
}

void ChatMenuBox::setPageTouchEnable(bool bEnable)
{
    if (m_pMenu) m_pMenu->setTouchEnabled(bEnable);
}

CCArray* ChatMenuBox::getItems() const
{
    return m_pMenu ? m_pMenu->getChildren() : nullptr;
}

ChatAddCategoryBox* ChatAddCategoryBox::create()
{
    return createBox<ChatAddCategoryBox>(&ChatAddCategoryBox::initBox);
}

bool ChatAddCategoryBox::initBox()
{
    CCNode* pBg = chatFrameImage("bg_chat_default.png", 315, 140);
    pBg->setAnchorPoint(CCPointZero);
    addChild(pBg);
    // The tags are the category numbers the delegate expects, not places in the row: the third
    // icon reports 6.
    const struct
    {
        const char* image;
        int tag;
        const char* key;
    } items[] = {{"android/ui/Chat/icon_phiz.png", 0, "19_Face"},
                 {"android/ui/Chat/icon_equip.png", 1, "19_Equip"},
                 {"android/ui/Chat/icon_item.png", 6, "19_Item"}};
    m_pMenu = CCMenu::create();
    // A CCMenu is a layer and ignores its anchor by default; without this call the anchor set
    // below would not shift it.
    m_pMenu->ignoreAnchorPointForPosition(false);
    // Each caption stands centred under its icon; a caption wider than its icon widens the row's gaps, so
    // that neighbouring captions never run into each other.
    float fPadding = kCategoryPadding;
    for (const auto& entry : items) {
        PressScaleMenuItem* pItem = PressScaleMenuItem::create(CCSprite::create(entry.image), 0.98f, this,
                                                               menu_selector(ChatAddCategoryBox::onItem));
        pItem->setTag(entry.tag);
        CCLabelTTF* pCaption = caption(Singleton<LocalString>::instance()->getStringByKey(entry.key), kCategoryColour);
        const float fIconWidth = pItem->getContentSize().width;
        // An anchor of 1.2 at height 0 leaves a gap of a fifth of the caption's height between the
        // icon's lower edge and the caption.
        pCaption->setAnchorPoint(ccp(0.5f, 1.2f));
        pCaption->setPosition(ccp(fIconWidth * 0.5f, 0));
        pItem->addChild(pCaption);
        // A caption of 90 over an icon of 60 asks for 90 - 60 + 12 = 42 instead of 20. Two such
        // neighbours stand out 15 each towards the other, which leaves the 12 of kCaptionGap
        // between them.
        fPadding = std::max(fPadding, pCaption->getContentSize().width - fIconWidth + kCaptionGap);
        m_pMenu->addChild(pItem);
    }
    // Aligned after the loop, because one padding serves the whole row and the widest overhang is
    // known only then.
    CCAlign::alignItemsHorizontallyWithPadding(m_pMenu, fPadding, true);
    setContentSize(pBg->getContentSize());
    setAnchorPoint(ccp(0.5f, 0));
    // With the position at zero, the negative anchor moves the menu right by a twentieth of its
    // width and up by half its height.
    m_pMenu->setAnchorPoint(ccp(-0.05f, -0.5f));
    m_pMenu->setPosition(CCPointZero);
    pBg->addChild(m_pMenu);
    return true;
}

void ChatAddCategoryBox::onItem(CCObject* pSender)
{
    Sound::playClick();
    if (m_pDelegate) m_pDelegate->onCategoryBox(static_cast<CCNode*>(pSender)->getTag());
}

const char* ChatChannelBox::channelName(int nIndex)
{
    // String literals, so the pointer stays valid after the call and a delegate may keep it.
    static const char* const kNames[] = {"世界", "私聊", "GM命令"};
    return nIndex >= 0 && nIndex < 3 ? kNames[nIndex] : "";
}

ChatChannelBox* ChatChannelBox::create()
{
    return createBox<ChatChannelBox>(&ChatChannelBox::initChannleBox);
}

bool ChatChannelBox::initChannleBox()
{
    m_pMenu = TEMPMenu::create();
    m_pMenu->ignoreAnchorPointForPosition(false);
    // The GM channel has a name but no button.
    for (int nIndex = 0; nIndex < 2; ++nIndex)
        m_pMenu->addChild(makeButton("bg_chat_default.png", "bg_chat_default.png", channelName(nIndex), nIndex, this,
                                     menu_selector(ChatChannelBox::onButton)));
    CCAlign::alignItemsVerticallyWithPadding(m_pMenu, 0, false);
    setContentSize(m_pMenu->getContentSize());
    m_pMenu->setAnchorPoint(CCPointZero);
    m_pMenu->setPosition(CCPointZero);
    addChild(m_pMenu);
    return true;
}

void ChatChannelBox::onButton(CCObject* pSender)
{
    Sound::playClick();
    const int nIndex = static_cast<CCNode*>(pSender)->getTag();
    if (m_pDelegate)
        m_pDelegate->onChannelButtonEvent(nIndex, reinterpret_cast<const unsigned char*>(channelName(nIndex)));
}

ChatPlayerOptBox* ChatPlayerOptBox::create()
{
    return createBox<ChatPlayerOptBox>(&ChatPlayerOptBox::initBox);
}

bool ChatPlayerOptBox::initBox()
{
    CCNode* pBg = chatFrameImage("goodsinfo_bg.png", 230, 250);
    pBg->setAnchorPoint(CCPointZero);
    // The order of the rows is independent of the option values: the top entry carries
    // kChatPlayerPrivate, which is 2. onButton casts the tag back to the enum, so a tag here must
    // be one of its values.
    const struct
    {
        ChatPlayerOpt opt;
        const char* name;
    } options[] = {{kChatPlayerPrivate, "私聊"}, {kChatPlayerView, "查看"}, {kChatPlayerAddFriend, "加好友"}};
    m_pMenu = CCMenu::create();
    m_pMenu->ignoreAnchorPointForPosition(false);
    for (const auto& option : options)
        m_pMenu->addChild(makeButton("btn_chat_default.png", "btn_chat_down.png", option.name, option.opt, this,
                                     menu_selector(ChatPlayerOptBox::onButton)));
    CCAlign::alignItemsVerticallyWithPadding(m_pMenu, 10, true);
    setContentSize(pBg->getContentSize());
    // The box's position names the middle of its left edge; ChatPanel counts on this when it opens
    // the box to the right of a touched name.
    setAnchorPoint(ccp(0, 0.5f));
    // The anchor at 0.6 puts the menu a tenth of its own height below the middle of the picture.
    m_pMenu->setAnchorPoint(ccp(0.5f, 0.6f));
    m_pMenu->setPosition(ccp(pBg->getContentSize().width * 0.5f, pBg->getContentSize().height * 0.5f));
    pBg->addChild(m_pMenu);
    addChild(pBg);
    return true;
}

void ChatPlayerOptBox::onButton(CCObject* pSender)
{
    if (m_pDelegate) m_pDelegate->onChatPlayerOpt(static_cast<ChatPlayerOpt>(static_cast<CCNode*>(pSender)->getTag()));
}
