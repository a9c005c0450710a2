/*
 * Maps string or integer keys, one kind at a time, to retained objects. Each entry is a heap
 * element reachable both from the map for its key kind and from a doubly linked list that gives
 * iteration its order: insertion order, with an entry moved to the end when its value is replaced.
 * The public overloads forward to shared templates that check the key kind before touching a map.
 * The first insertion fixes the kind, and removing the last entry frees it again. Map and list
 * must change together, or one is left pointing at a deleted element.
 */
#include "CCDictionary.h"

#include "CCArray.h"
#include "CCInteger.h"
#include "CCString.h"

#include <cstdlib>

NS_CC_BEGIN

namespace {

const CCString* emptyString()
{
    // Created once and not released here, so the pointer that valueForKey returns for a missing
    // key stays valid.
    static CCString* s_pEmpty = new CCString("");
    return s_pEmpty;
}

}  // namespace

// Stores the pointer without retaining it: insert() takes the reference beforehand and
// eraseElement() gives it back.
CCDictElement::CCDictElement(const std::string& strKey, CCObject* pObject)
    : m_strKey(strKey), m_iKey(0), m_bIntKey(false), m_pObject(pObject), m_pPrev(NULL), m_pNext(NULL)
{
}

CCDictElement::CCDictElement(intptr_t iKey, CCObject* pObject)
    : m_iKey(iKey), m_bIntKey(true), m_pObject(pObject), m_pPrev(NULL), m_pNext(NULL)
{
}

const char* CCDictElement::getStrKey() const
{
    CCAssert(!m_bIntKey, "Should not call this function for integer dictionary");
    return m_strKey.c_str();
}

intptr_t CCDictElement::getIntKey() const
{
    CCAssert(m_bIntKey, "Should not call this function for string dictionary");
    return m_iKey;
}

CCDictionary::CCDictionary() : m_eDictType(kCCDictUnknown), m_pHead(NULL), m_pTail(NULL) {}

CCDictionary::~CCDictionary()
{
    removeAllObjects();
}

CCDictionary* CCDictionary::create()
{
    CCDictionary* pRet = new CCDictionary();
    pRet->autorelease();
    return pRet;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict)
{
    CCDictionary* pRet = create();
    CCDictElement* pElement = NULL;
    // A shallow copy: setObject retains the same values again, and walking the list keeps their
    // order.
    CCDICT_FOREACH(srcDict, pElement)
    {
        if (pElement->m_bIntKey) {
            pRet->setObject(pElement->m_pObject, pElement->m_iKey);
        } else {
            pRet->setObject(pElement->m_pObject, pElement->m_strKey);
        }
    }
    return pRet;
}

CCArray* CCDictionary::allKeys()
{
    // NULL means no filter, so each key is collected.
    return allKeysForObject(NULL);
}

CCArray* CCDictionary::allKeysForObject(CCObject* object)
{
    CCArray* pArray = CCArray::createWithCapacity(object ? 0 : count());
    for (CCDictElement* pElement = m_pHead; pElement; pElement = pElement->m_pNext) {
        // Matches by pointer, so an equal but distinct object is not found.
        if (object && pElement->m_pObject != object) continue;
        if (pElement->m_bIntKey) {
            pArray->addObject(CCInteger::create(static_cast<int>(pElement->m_iKey)));
        } else {
            pArray->addObject(CCString::create(pElement->m_strKey));
        }
    }
    return pArray;
}

bool CCDictionary::acceptKeyKind(CCDictType kind)
{
    // An empty dictionary accepts either kind, whatever it held before.
    if (m_eDictType == kCCDictUnknown || count() == 0) return true;
    if (m_eDictType == kind) return true;
    if (kind == kCCDictStr) {
        CCAssert(false, "this dictionary does not use string as key.");
    } else {
        CCAssert(false, "this dictionary does not use integer as key.");
    }
    return false;
}

template <typename Map, typename Key>
CCObject* CCDictionary::lookup(Map& keys, const Key& key, CCDictType kind)
{
    if (count() == 0 || !acceptKeyKind(kind)) return NULL;
    auto it = keys.find(key);
    // The result is borrowed; removing or replacing the entry may destroy it.
    return it == keys.end() ? NULL : it->second->m_pObject;
}

template <typename Map, typename Key>
void CCDictionary::insert(Map& keys, const Key& key, CCObject* pObject, CCDictType kind)
{
    CCAssert(pObject, "Invalid Argument!");
    if (!pObject || !acceptKeyKind(kind)) return;
    m_eDictType = kind;
    // One lookup for both cases: tables insert every row through here.
    auto inserted = keys.emplace(key, nullptr);
    // emplace leaves an existing entry as it is and reports false, so the iterator then points at
    // the element to update.
    if (!inserted.second) {
        setElementObject(inserted.first->second, pObject);
        return;
    }
    // Until the element is stored two lines below, the new map slot holds a null pointer, so no
    // code that reads the map may run in between.
    pObject->retain();
    CCDictElement* pElement = new CCDictElement(key, pObject);
    inserted.first->second = pElement;
    linkLast(pElement);
}

template <typename Map, typename Key>
void CCDictionary::remove(Map& keys, const Key& key, CCDictType kind)
{
    if (count() == 0 || !acceptKeyKind(kind)) return;
    auto it = keys.find(key);
    if (it != keys.end()) eraseElement(it->second);
}

CCObject* CCDictionary::objectForKey(const std::string& key)
{
    return lookup(m_strKeys, key, kCCDictStr);
}

CCObject* CCDictionary::objectForKey(intptr_t key)
{
    return lookup(m_intKeys, key, kCCDictInt);
}

const CCString* CCDictionary::valueForKey(const std::string& key)
{
    // dynamic_cast of NULL gives NULL, so a missing key and a value that is not a CCString both
    // end in the shared empty string, and callers need no null test.
    const CCString* pString = dynamic_cast<CCString*>(objectForKey(key));
    return pString ? pString : emptyString();
}

const CCString* CCDictionary::valueForKey(intptr_t key)
{
    const CCString* pString = dynamic_cast<CCString*>(objectForKey(key));
    return pString ? pString : emptyString();
}

void CCDictionary::setElementObject(CCDictElement* pElement, CCObject* pObject)
{
    // Setting the same object again changes neither its count nor its place in the order.
    if (pElement->m_pObject == pObject) return;
    // Retained before the old value goes, because the old value may hold the only other reference
    // to the new one.
    pObject->retain();
    CCObject* pOld = pElement->m_pObject;
    pElement->m_pObject = pObject;
    // Moved to the tail as if newly inserted: replacing the value of a in a, b, c gives b, c, a.
    // The map entry still points at this element and needs no change.
    unlink(pElement);
    linkLast(pElement);
    // Done last, since a destructor run here may call back into the dictionary and must find the
    // list whole.
    pOld->release();
}

void CCDictionary::setObject(CCObject* pObject, const std::string& key)
{
    insert(m_strKeys, key, pObject, kCCDictStr);
}

void CCDictionary::setObject(CCObject* pObject, intptr_t key)
{
    insert(m_intKeys, key, pObject, kCCDictInt);
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    remove(m_strKeys, key, kCCDictStr);
}

void CCDictionary::removeObjectForKey(intptr_t key)
{
    remove(m_intKeys, key, kCCDictInt);
}

void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray)
{
    CCObject* pKey = NULL;
    CCARRAY_FOREACH(pKeyArray, pKey)
    {
        // These are the two key types allKeys() produces; an entry of another type is skipped.
        if (CCString* pStr = dynamic_cast<CCString*>(pKey)) {
            removeObjectForKey(pStr->m_sString);
        } else if (CCInteger* pInt = dynamic_cast<CCInteger*>(pKey)) {
            removeObjectForKey(static_cast<intptr_t>(pInt->getValue()));
        }
    }
}

void CCDictionary::removeObjectForElememt(CCDictElement* pElement)
{
    if (!pElement) return;
    // Only an element of this dictionary may be unlinked from it.
    bool bOwned = false;
    if (pElement->m_bIntKey) {
        auto it = m_intKeys.find(pElement->m_iKey);
        // Compares the element itself, because another dictionary can hold a different element
        // under an equal key.
        bOwned = it != m_intKeys.end() && it->second == pElement;
    } else {
        auto it = m_strKeys.find(pElement->m_strKey);
        bOwned = it != m_strKeys.end() && it->second == pElement;
    }
    CCAssert(bOwned, "element does not belong to this dictionary");
    if (bOwned) eraseElement(pElement);
}

void CCDictionary::removeAllObjects()
{
    // Takes the head afresh on each pass rather than a saved next pointer, because releasing a
    // value may run code that changes the list.
    while (m_pHead) {
        eraseElement(m_pHead);
    }
}

CCObject* CCDictionary::randomObject()
{
    if (count() == 0) return NULL;
    // The count is nonzero here, so the modulo is valid and the index stays below it. Reaching the
    // element takes that many steps along the list.
    unsigned int index = static_cast<unsigned int>(std::rand()) % count();
    CCDictElement* pElement = m_pHead;
    while (index-- > 0) pElement = pElement->m_pNext;
    return pElement->m_pObject;
}

CCObject* CCDictionary::copyWithZone(CCZone*)
{
    CCDictionary* pCopy = new CCDictionary();
    for (CCDictElement* pElement = m_pHead; pElement; pElement = pElement->m_pNext) {
        CCObject* pValue = pElement->m_pObject->copy();
        // Values that cannot be copied are left out along with their keys.
        if (!pValue) continue;
        if (pElement->m_bIntKey) {
            pCopy->setObject(pValue, pElement->m_iKey);
        } else {
            pCopy->setObject(pValue, pElement->m_strKey);
        }
        // setObject took its own reference, so the one from copy() is dropped and the new
        // dictionary is left as the owner.
        pValue->release();
    }
    return pCopy;
}

void CCDictionary::linkLast(CCDictElement* pElement)
{
    pElement->m_pPrev = m_pTail;
    pElement->m_pNext = NULL;
    // With no tail the list is empty, so the element becomes the head as well.
    if (m_pTail) {
        m_pTail->m_pNext = pElement;
    } else {
        m_pHead = pElement;
    }
    m_pTail = pElement;
}

void CCDictionary::unlink(CCDictElement* pElement)
{
    // A missing neighbour means the element is at that end of the list, so the head or tail moves
    // instead. A lone element leaves both NULL.
    if (pElement->m_pPrev) {
        pElement->m_pPrev->m_pNext = pElement->m_pNext;
    } else {
        m_pHead = pElement->m_pNext;
    }
    if (pElement->m_pNext) {
        pElement->m_pNext->m_pPrev = pElement->m_pPrev;
    } else {
        m_pTail = pElement->m_pPrev;
    }
    pElement->m_pPrev = pElement->m_pNext = NULL;
}

void CCDictionary::eraseElement(CCDictElement* pElement)
{
    // Detach completely before releasing: the value's destructor may reach back into this dictionary.
    unlink(pElement);
    if (pElement->m_bIntKey) {
        // Erased by the element's own key, so this has to come before the element is deleted.
        m_intKeys.erase(pElement->m_iKey);
    } else {
        m_strKeys.erase(pElement->m_strKey);
    }
    // Once empty, the dictionary may be filled with the other kind of key.
    if (count() == 0) m_eDictType = kCCDictUnknown;
    // Saved first, because the element that holds the pointer is deleted before the value is
    // released.
    CCObject* pObject = pElement->m_pObject;
    delete pElement;
    pObject->release();
}

NS_CC_END
