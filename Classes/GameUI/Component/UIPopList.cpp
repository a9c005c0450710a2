/*
 * Implements a drop-down choice box whose data is held in two places: m_pSelectedData is the
 * chosen entry and m_pItems the remaining ones in id order. checkItems makes sure that ids equal
 * positions, which lets reselect put the old choice back and take the new one out by index.
 * updateWithArray then rebuilds the menu rows and the text of the top row. The toggle opens and
 * closes the box by attaching and detaching the retained list menu. A touched row changes the
 * selection at once but leaves redrawing and the owner's selector to an action.
 */
#include "GameUI/Component/UIPopList.h"

#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlign.h"
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kRowFrame = "bg_chat_default.png";
const char* const kArrowFrame = "btn_down.png";
const float kDefaultRowWidth = 175;
const float kDefaultRowHeight = 56;
// The default row counts 46 points high when stacked: its background overlaps the next row.
const float kDefaultRowStep = 46;
const float kToggleFrameHeight = 56;

}  // namespace

// Null text becomes an empty string. The object is autoreleased, so it lives on only if something
// retains it, such as the array it is put into.
PopListData* PopListData::create(int nId, const char* pszText)
{
    PopListData* pData = new PopListData();
    pData->m_nId = nId;
    pData->m_strText = pszText ? pszText : "";
    pData->autorelease();
    return pData;
}

PopListItem* PopListItem::create(const char* pszText)
{
    PopListItem* pItem = new PopListItem();
    pItem->initWithLabel(pszText);
    pItem->autorelease();
    return pItem;
}

PopListItem* PopListItem::createWithSize(const char* pszText, CCSize size)
{
    PopListItem* pItem = new PopListItem();
    pItem->initWithLabelAndSize(pszText, size);
    pItem->autorelease();
    return pItem;
}

// Called before the label is added, so the text is drawn over the background. A missing frame
// costs only the background: the callers still add their label.
void PopListItem::addBackground(float fWidth, float fHeight)
{
    setAnchorPoint(CCPointZero);
    loadCommonWidgetFrame(kRowFrame);
    CCNode* pBackground = ComponentFactory::createImage(kRowFrame, fWidth, fHeight);
    if (!pBackground) {
        CCLog("PopListItem: the sprite frame %s is not loaded", kRowFrame);
        return;
    }
    pBackground->setAnchorPoint(CCPointZero);
    pBackground->setPosition(CCPointZero);
    addChild(pBackground);
}

bool PopListItem::initWithLabel(const char* pszText)
{
    if (!CCNode::init()) return false;
    addBackground(kDefaultRowWidth, kDefaultRowHeight);
    m_pLabel = ComponentFactory::createLabelTTF(pszText, ccp(17, 15), gYellowColor, 22, kCCTextAlignmentLeft);
    m_pLabel->setAnchorPoint(CCPointZero);
    addChild(m_pLabel);
    setContentSize(CCSizeMake(kDefaultRowWidth, kDefaultRowStep));
    return true;
}

bool PopListItem::initWithLabelAndSize(const char* pszText, CCSize size)
{
    if (!CCNode::init()) return false;
    addBackground(size.width, size.height);
    // The left-middle anchor set below centres the text vertically: in a row 56 high it sits at y
    // 28, starting 20 points from the left.
    m_pLabel = ComponentFactory::createLabelTTF(pszText, ccp(20, size.height / 2), gYellowColor, 22,
                                                kCCTextAlignmentLeft);
    m_pLabel->setAnchorPoint(ccp(0, 0.5f));
    addChild(m_pLabel);
    // Counts 6 points less than the background, so a row of height 56 is 50 high for stacking and
    // for placing an upward list.
    setContentSize(CCSizeMake(size.width, size.height - 6));
    return true;
}

void PopListItem::setText(const char* pszText)
{
    m_pLabel->setString(pszText);
}

UIPopList* UIPopList::createWithSize(CCArray* pItems, int nSelectIdx, CCObject* pTarget,
                                     SEL_CallFunc selector, CCSize size)
{
    // Checked before anything is built, so a refused array is left untouched. The target is not
    // retained and must outlive the list or its pending callback.
    if (!checkItems(pItems, nSelectIdx)) return nullptr;
    UIPopList* pList = new UIPopList();
    if (!pList->initPopListWithSize(pItems, nSelectIdx, pTarget, selector, size)) {
        delete pList;
        return nullptr;
    }
    pList->autorelease();
    return pList;
}

// Balances the retains taken in initPopListWithSize, takeItems and reselect. m_pCurrentItem is
// missing here because it is held only as a child. The macro skips pointers that are still null
// after a failed init.
UIPopList::~UIPopList()
{
    CC_SAFE_RELEASE(m_pListMenu);
    CC_SAFE_RELEASE(m_pToggle);
    CC_SAFE_RELEASE(m_pSelectedData);
    CC_SAFE_RELEASE(m_pItems);
}

bool UIPopList::checkItems(CCArray* pItems, int nSelectIdx)
{
    if (!pItems || pItems->count() == 0 || nSelectIdx < 0 ||
        nSelectIdx >= static_cast<int>(pItems->count())) {
        CCLog("Assert failed: %s", "unAvalible data!");
        return false;
    }
    // A choice goes back to the place its id names, so ids must be the places.
    for (unsigned int i = 0; i < pItems->count(); ++i) {
        PopListData* pData = dynamic_cast<PopListData*>(pItems->objectAtIndex(i));
        // The class test is what permits the plain static_casts later on. An array from which a
        // list has already taken choice 1 holds ids 0 and 2, and is refused at place 1.
        if (!pData || pData->getId() != static_cast<int>(i)) {
            CCLog("UIPopList: item %u is not a choice with the id %u", i, i);
            return false;
        }
    }
    return true;
}

CCMenuItem* UIPopList::createToggleState(const char* pszFrame)
{
    loadCommonWidgetFrame(pszFrame);
    loadCommonWidgetFrame(kArrowFrame);
    // The normal and pressed images need a sprite each, since a node can have only one parent.
    CCMenuItemSprite* pState =
        CCMenuItemSprite::create(IconParts::frameSprite(pszFrame), IconParts::frameSprite(pszFrame));
    // Relies on setContentSize having run already; a height of 0 would scale the button away. A
    // box 28 high gives a scale of 0.5.
    const float fHeight = getContentSize().height;
    pState->setScale(fHeight / kToggleFrameHeight);
    CCSprite* pArrow = IconParts::frameSprite(kArrowFrame);
    pArrow->setAnchorPoint(ccp(0.5f, 0.5f));
    pArrow->setPosition(ccp(fHeight / 2, fHeight / 2));
    pState->addChild(pArrow, 1);
    return pState;
}

bool UIPopList::initPopListWithSize(CCArray* pItems, int nSelectIdx, CCObject* pTarget, SEL_CallFunc selector,
                                    CCSize size)
{
    if (!CCNode::init()) return false;
    setContentSize(size);
    m_itemSize = size;
    m_pTarget = pTarget;
    m_pfnSelector = selector;

    m_pListMenu = CCMenu::create();
    m_pListMenu->setContentSize(CCSizeZero);
    // A CCMenu ignores its anchor by default; it has to count here, because setUIPopListDirection
    // uses it to make the list grow up or down.
    m_pListMenu->ignoreAnchorPointForPosition(false);
    m_pListMenu->setAnchorPoint(ccp(0, 1));
    m_pListMenu->setPosition(CCPointZero);
    // The menu has no parent while the list is closed, so this reference alone keeps it alive.
    m_pListMenu->retain();

    m_pCurrentItem = PopListItem::createWithSize("", size);
    m_pCurrentItem->setAnchorPoint(CCPointZero);
    m_pCurrentItem->setPosition(CCPointZero);
    addChild(m_pCurrentItem);

    // The order of the states matters: index 0 is closed and 1 is open, as clickToggleCallBack and
    // popBackList assume.
    m_pToggle = CCMenuItemToggle::createWithTarget(this, menu_selector(UIPopList::clickToggleCallBack),
                                                   createToggleState("btn_chat_default.png"),
                                                   createToggleState("btn_chat_down.png"), NULL);
    m_pToggle->retain();
    CCMenu* pToggleMenu = CCMenu::createWithItem(m_pToggle);
    pToggleMenu->setAnchorPoint(ccp(1, 0.5f));
    // Centres the button in the square at the right end, 2 points further right: a box of 175 by
    // 56 puts it at (149, 28).
    pToggleMenu->setPosition(ccp(size.width - size.height / 2 + 2, size.height / 2));
    addChild(pToggleMenu);

    // Comes last, because it fills the list menu and writes into the current row, which must both
    // exist.
    takeItems(pItems, nSelectIdx);
    return true;
}

// Changes the caller's array: the chosen entry is removed from it, and the list goes on using that
// same array. With ids 0, 1, 2 and selection 1, the array is left with 0 and 2. Arguments must
// have passed checkItems.
void UIPopList::takeItems(CCArray* pItems, int nSelectIdx)
{
    PopListData* pSelected = static_cast<PopListData*>(pItems->objectAtIndex(nSelectIdx));
    // Retained before the old selection is released and before the array lets go of it, either of
    // which could otherwise free it.
    pSelected->retain();
    CC_SAFE_RELEASE(m_pSelectedData);
    m_pSelectedData = pSelected;
    pItems->removeObjectAtIndex(nSelectIdx);
    // Retain before release, in case the same array is handed in again.
    pItems->retain();
    CC_SAFE_RELEASE(m_pItems);
    m_pItems = pItems;
    updateWithArray(m_pItems);
}

int UIPopList::getSelectIdx() const
{
    return m_pSelectedData ? m_pSelectedData->getId() : 0;
}

// Works because reinserting restores the full list, where place equals id. With 1 selected and 0,
// 2, 3 left, reselect(3) first rebuilds 0, 1, 2, 3, then takes out 3 and leaves 0, 1, 2. The
// caller must have checked nId.
void UIPopList::reselect(int nId)
{
    m_pItems->insertObject(m_pSelectedData, m_pSelectedData->getId());
    // The array took its own reference on insertion, so the entry survives this release.
    m_pSelectedData->release();
    m_pSelectedData = static_cast<PopListData*>(m_pItems->objectAtIndex(nId));
    // Must precede the removal, which drops the array's reference.
    m_pSelectedData->retain();
    m_pItems->removeObjectAtIndex(nId);
}

void UIPopList::setSelectIdx(int nId)
{
    if (nId == getSelectIdx()) return;
    // The full list has one choice more than the unselected ones.
    if (nId < 0 || nId > static_cast<int>(m_pItems->count())) {
        CCLog("UIPopList: no choice has the id %d", nId);
        return;
    }
    reselect(nId);
    updateWithArray(m_pItems);
}

void UIPopList::setPopListItemsList(CCArray* pItems, int nSelectIdx)
{
    if (!checkItems(pItems, nSelectIdx)) return;
    takeItems(pItems, nSelectIdx);
}

void UIPopList::setUIPopListDirection(UIPopListDirectionEnum direction)
{
    if (direction == UIPopListDirectionDown) {
        m_pListMenu->setAnchorPoint(ccp(0, 1));
        m_pListMenu->setPosition(CCPointZero);
    } else if (direction == UIPopListDirectionUp) {
        m_pListMenu->setAnchorPoint(CCPointZero);
        // Anchored at its lower left, the list grows upwards from the top of the current row, at y
        // 50 for a box 56 high.
        m_pListMenu->setPosition(ccp(0, m_pCurrentItem->getContentSize().height));
    }
}

void UIPopList::updateWithArray(CCArray* pItems)
{
    // Rows are rebuilt, not updated, so m_pSelectedData and m_pItems must be settled before this
    // call.
    m_pListMenu->removeAllChildren();
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pItems, pObject)
    {
        PopListData* pData = static_cast<PopListData*>(pObject);
        // A box created with a zero size gets rows of the default size.
        PopListItem* pRow = m_itemSize.equals(CCSizeZero)
                                ? PopListItem::create(pData->getText().c_str())
                                : PopListItem::createWithSize(pData->getText().c_str(), m_itemSize);
        PressScaleMenuItem* pMenuItem =
            PressScaleMenuItem::create(pRow, 0.9f, this, menu_selector(UIPopList::clickItemCallBack));
        // The menu item takes over the row's reduced height, so the alignment below stacks by that
        // and not by the background.
        pMenuItem->setContentSize(pRow->getContentSize());
        // Ties the row to its entry; clickItemCallBack reads it back from here to learn what was
        // touched.
        pMenuItem->setUserObject(pData);
        m_pListMenu->addChild(pMenuItem);
    }
    CCAlign::alignItemsVertically(m_pListMenu);
    m_pCurrentItem->setText(m_pSelectedData->getText().c_str());
}

void UIPopList::clickToggleCallBack(CCObject*)
{
    // The toggle has already switched its index when it calls this, so 1 means the list is to open
    // now.
    if (m_pToggle->getSelectedIndex() == 1) {
        m_pListMenu->setTouchEnabled(true);
        m_bOnselected = true;
        // Adding a node that already has a parent is an error in cocos2d-x, hence the test.
        if (!m_pListMenu->getParent()) addChild(m_pListMenu);
        if (m_pPopListDelegate) m_pPopListDelegate->changeUIPopListBtnState(this, UIPopListBtnOpen);
    } else {
        popBackList();
    }
}

void UIPopList::popBackList()
{
    // Needed when the owner closes the list without a touch on the toggle; setting the index does
    // not call clickToggleCallBack.
    m_pToggle->setSelectedIndex(0);
    // No cleanup, since the same menu is attached again at the next opening.
    if (m_pListMenu->getParent()) m_pListMenu->removeFromParentAndCleanup(false);
    m_bOnselected = false;
    if (m_pPopListDelegate) m_pPopListDelegate->changeUIPopListBtnState(this, UIPopListBtnClose);
}

void UIPopList::clickItemCallBack(CCObject* pSender)
{
    CCNode* pMenuItem = dynamic_cast<CCNode*>(pSender);
    PopListData* pData = pMenuItem ? dynamic_cast<PopListData*>(pMenuItem->getUserObject()) : nullptr;
    // Also catches a second touch before the redraw: the old row is still there, but its entry is
    // the selection already.
    if (!pData || pData->getId() == getSelectIdx()) return;
    reselect(pData->getId());
    // Redrawn on the next frame: the touched row is still inside its menu's touch handling.
    runAction(CCCallFunc::create(this, callfunc_selector(UIPopList::onSelectionDrawn)));
}

void UIPopList::onSelectionDrawn()
{
    // Redrawn before the owner is told, so its selector finds the new text and id in place and may
    // call popBackList.
    updateWithArray(m_pItems);
    if (m_pTarget && m_pfnSelector) (m_pTarget->*m_pfnSelector)();
}
