/*
 * Implements an item that steps through a list of sub-items. The array retains them all, while the
 * current one is also attached as a child under a fixed tag. The index and that child change
 * together in setSelectedIndex, which the init, list and activation code all go through.
 * CC_INVALID_INDEX means that nothing is current yet, and the array must exist before an index is
 * set.
 */
#include "CCMenuItem.h"

#include "CCArray.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace {

// The current sub-item is found again by this tag, so no other child of the toggle may use it.
const int kCurrentItemTag = 0xc0c05001;

}  // namespace

CCMenuItemToggle::CCMenuItemToggle() : m_uSelectedIndex(CC_INVALID_INDEX), m_pSubItems(NULL) {}

CCMenuItemToggle::~CCMenuItemToggle()
{
    CC_SAFE_RELEASE(m_pSubItems);
}

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector,
                                                     CCMenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    CCMenuItemToggle* pToggle = new CCMenuItemToggle();
    // The init reads the variable arguments through args, so va_end has to wait until it returns.
    const bool bInitialised = pToggle->initWithTarget(target, selector, item, args);
    va_end(args);
    return ccAutoreleaseOrDelete(pToggle, bInitialised);
}

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector,
                                                     CCArray* menuItems)
{
    CCMenuItemToggle* pToggle = create();
    if (!pToggle) return NULL;
    // create() has already set up an empty toggle with no target, so the target and the list can
    // be filled in afterwards.
    pToggle->setTarget(target, selector);
    pToggle->setSubItems(menuItems);
    return pToggle;
}

CCMenuItemToggle* CCMenuItemToggle::create()
{
    CCMenuItemToggle* pToggle = new CCMenuItemToggle();
    return ccAutoreleaseOrDelete(pToggle, pToggle->initWithItem(NULL));
}

CCMenuItemToggle* CCMenuItemToggle::create(CCMenuItem* item)
{
    CCMenuItemToggle* pToggle = new CCMenuItemToggle();
    return ccAutoreleaseOrDelete(pToggle, pToggle->initWithItem(item));
}

bool CCMenuItemToggle::initWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item,
                                      va_list args)
{
    // This creates the empty array that the loop fills. Its own attempt to select index 0 has no
    // effect, since the list is still empty, hence the second call after the loop.
    if (!initWithItem(NULL)) return false;
    setTarget(target, selector);
    // The loop stops at the first NULL, so a list without one would be read past its end. A NULL
    // first item gives an empty toggle.
    for (CCMenuItem* pItem = item; pItem; pItem = va_arg(args, CCMenuItem*)) {
        m_pSubItems->addObject(pItem);
    }
    setSelectedIndex(0);
    return true;
}

bool CCMenuItemToggle::initWithItem(CCMenuItem* item)
{
    if (!CCMenuItem::initWithTarget(NULL, NULL)) return false;
    CC_SAFE_RELEASE(m_pSubItems);
    m_pSubItems = new CCArray();
    if (item) m_pSubItems->addObject(item);
    // The reset keeps setSelectedIndex(0) from being taken as no change when the toggle is
    // initialised again.
    m_uSelectedIndex = CC_INVALID_INDEX;
    setSelectedIndex(0);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemToggle::setSubItems(CCArray* items)
{
    // The toggle works on its own array, so later changes to the caller's array do not reach it.
    // Building it before the old one is released also keeps the items alive when the caller passes
    // getSubItems().
    CCArray* pItems = items ? CCArray::createWithArray(items) : CCArray::create();
    pItems->retain();
    CC_SAFE_RELEASE(m_pSubItems);
    m_pSubItems = pItems;
    // The old child is removed here because with an empty new list setSelectedIndex returns early
    // and would leave it attached.
    removeChildByTag(kCurrentItemTag, true);
    m_uSelectedIndex = CC_INVALID_INDEX;
    setSelectedIndex(0);
}

void CCMenuItemToggle::addSubItem(CCMenuItem* item)
{
    if (!item) return;
    m_pSubItems->addObject(item);
    // The first item put into an empty toggle becomes current at once; later ones wait for their
    // turn.
    if (m_uSelectedIndex == CC_INVALID_INDEX) setSelectedIndex(0);
}

void CCMenuItemToggle::setSelectedIndex(unsigned int index)
{
    if (index == m_uSelectedIndex || index >= m_pSubItems->count()) return;
    m_uSelectedIndex = index;
    CCNode* pCurrent = getChildByTag(kCurrentItemTag);
    // Passing false leaves the item's actions in place for when it comes back. The array still
    // retains it, so detaching does not destroy it.
    if (pCurrent) pCurrent->removeFromParentAndCleanup(false);

    CCMenuItem* pItem = static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(m_uSelectedIndex));
    addChild(pItem, 0, kCurrentItemTag);
    const CCSize& size = pItem->getContentSize();
    setContentSize(size);
    // The toggle takes the item's size and puts the item's anchor in the middle: a 60x20 item goes
    // to (30, 10), which centres it with the default 0.5 anchor.
    pItem->setPosition(CCPoint(size.width / 2, size.height / 2));
}

CCMenuItem* CCMenuItemToggle::selectedItem()
{
    if (m_uSelectedIndex >= m_pSubItems->count()) return NULL;
    return static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(m_uSelectedIndex));
}

void CCMenuItemToggle::activate()
{
    if (m_bEnabled && m_pSubItems->count() > 0) {
        // With three items, index 2 moves to (2 + 1) % 3 = 0. The step comes before the base call,
        // so the handler already reads the new index.
        setSelectedIndex((m_uSelectedIndex + 1) % m_pSubItems->count());
    }
    CCMenuItem::activate();
}

void CCMenuItemToggle::selected()
{
    CCMenuItem::selected();
    if (selectedItem()) selectedItem()->selected();
}

void CCMenuItemToggle::unselected()
{
    CCMenuItem::unselected();
    if (selectedItem()) selectedItem()->unselected();
}

void CCMenuItemToggle::setEnabled(bool enabled)
{
    if (m_bEnabled == enabled) return;
    CCMenuItem::setEnabled(enabled);
    CCObject* pObject = NULL;
    // Sub-items that are not attached are updated too, so whichever is swapped in later matches
    // the toggle.
    CCARRAY_FOREACH(m_pSubItems, pObject)
    {
        static_cast<CCMenuItem*>(pObject)->setEnabled(enabled);
    }
}

NS_CC_END
