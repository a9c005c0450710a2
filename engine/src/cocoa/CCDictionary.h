#ifndef ENGINE_COCOA_CCDICTIONARY_H
#define ENGINE_COCOA_CCDICTIONARY_H

// String- or int-keyed map that retains its values and keeps insertion order.

#include "CCObject.h"

#include <cstdint>
#include <string>
#include <unordered_map>

NS_CC_BEGIN

class CCArray;
class CCString;
class CCDictionary;

class CCDictElement
{
public:
    // Asserts on an int key.
    const char* getStrKey() const;
    // Asserts on a string key.
    intptr_t getIntKey() const;
    CCObject* getObject() const { return m_pObject; }

    // The element after this one in insertion order, or NULL.
    CCDictElement* nextElement() const { return m_pNext; }

private:
    friend class CCDictionary;
    CCDictElement(const std::string& strKey, CCObject* pObject);
    CCDictElement(intptr_t iKey, CCObject* pObject);

    std::string m_strKey;
    intptr_t m_iKey;
    bool m_bIntKey;
    CCObject* m_pObject;
    CCDictElement* m_pPrev;
    CCDictElement* m_pNext;
};

class CCDictionary : public CCObject
{
public:
    enum CCDictType
    {
        kCCDictUnknown = 0,
        kCCDictStr,
        kCCDictInt
    };

    CCDictionary();
    ~CCDictionary();

    static CCDictionary* create();
    // Shallow copy, in the same order.
    static CCDictionary* createWithDictionary(CCDictionary* srcDict);
    // A property list; an empty dictionary and a log line when the file is missing or unreadable.
    static CCDictionary* createWithContentsOfFile(const char* pFileName);
    // The same, owned by the caller (not autoreleased).
    static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);

    unsigned int count() const { return static_cast<unsigned int>(m_strKeys.size() + m_intKeys.size()); }
    CCDictType getType() const { return m_eDictType; }

    // Keys in insertion order: CCString or CCInteger. Never NULL.
    CCArray* allKeys();
    // Keys whose value is the object (NULL: every key).
    CCArray* allKeysForObject(CCObject* object);

    CCObject* objectForKey(const std::string& key);
    CCObject* objectForKey(intptr_t key);
    // An empty string when absent or not a string.
    const CCString* valueForKey(const std::string& key);
    const CCString* valueForKey(intptr_t key);

    // A new key goes last; another object under an existing key releases the old one and moves the key
    // to the end; the same object changes nothing.
    void setObject(CCObject* pObject, const std::string& key);
    void setObject(CCObject* pObject, intptr_t key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeObjectsForKeys(CCArray* pKeyArray);
    void removeObjectForElememt(CCDictElement* pElement);
    void removeAllObjects();

    CCObject* randomObject();
    // Deep copy: each value copied.
    CCObject* copyWithZone(CCZone* pZone) override;

    // Iteration in insertion order, used by CCDICT_FOREACH.
    CCDictElement* firstElement() const { return m_pHead; }

private:
    bool acceptKeyKind(CCDictType kind);
    template <typename Map, typename Key>
    CCObject* lookup(Map& keys, const Key& key, CCDictType kind);
    template <typename Map, typename Key>
    void insert(Map& keys, const Key& key, CCObject* pObject, CCDictType kind);
    template <typename Map, typename Key>
    void remove(Map& keys, const Key& key, CCDictType kind);
    void setElementObject(CCDictElement* pElement, CCObject* pObject);
    void linkLast(CCDictElement* pElement);
    void unlink(CCDictElement* pElement);
    void eraseElement(CCDictElement* pElement);

    CCDictType m_eDictType;
    std::unordered_map<std::string, CCDictElement*> m_strKeys;
    std::unordered_map<intptr_t, CCDictElement*> m_intKeys;
    CCDictElement* m_pHead;
    CCDictElement* m_pTail;
};

NS_CC_END

// Removing the current element inside the loop is allowed; other changes are not.
#define CCDICT_FOREACH(__dict__, __el__)                                                           \
    for (cocos2d::CCDictElement* __next_##__el__ = (__dict__) ? (__dict__)->firstElement() : NULL; \
         ((__el__) = __next_##__el__) != NULL && ((__next_##__el__ = (__el__)->nextElement()), true);)

#endif
