/*
 * Keeps one head view per unit and refreshes heads in batches. recordPetChangeData notes which
 * units changed, and updatePetHeadList later walks those notes, creates or updates each head and
 * empties the list. Heads and notes are held by reference count, so each retain here has its
 * release in clearFormatHeadMap, init or the destructor. init must run before changes can be
 * noted.
 */
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"

#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/SharedViews/Formation/PetChangeHelperRecord.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FormatHeadListHelperMgr::FormatHeadListHelperMgr() : m_pChangeRecords(nullptr)
{
    // Listening starts before init has made the record array; recordPetChangeData and
    // updatePetHeadList return at once while that is null.
    formationSource().listenUnitChanges(this);
}

FormatHeadListHelperMgr::~FormatHeadListHelperMgr()
{
    clearFormatHeadMap();
    CC_SAFE_RELEASE(m_pChangeRecords);
    formationSource().stopUnitChanges(this);
}

bool FormatHeadListHelperMgr::init()
{
    // Running init again drops the heads and pending records and starts afresh.
    clearFormatHeadMap();
    CC_SAFE_RELEASE(m_pChangeRecords);
    m_pChangeRecords = CCArray::create();
    m_pChangeRecords->retain();
    return true;
}

// The type is part of the key so that equal ids of different types stay apart: id 1001 of type 2
// gives "2_1001".
std::string FormatHeadListHelperMgr::headKey(long long llTargetId, int nType)
{
    return std::to_string(nType) + "_" + std::to_string(llTargetId);
}

FormatPetHead* FormatHeadListHelperMgr::getFormatPetHead(long long llTargetId, int nType) const
{
    auto found = m_heads.find(headKey(llTargetId, nType));
    return found == m_heads.end() ? nullptr : found->second;
}

void FormatHeadListHelperMgr::addFormatPetHead(long long llTargetId, int nType, FormatPetHead* pHead)
{
    // emplace refuses a key already present, so the first head stays and the new one is not
    // retained. Retaining only on insertion keeps one release per entry correct.
    if (!pHead || !m_heads.emplace(headKey(llTargetId, nType), pHead).second) return;
    pHead->retain();
}

FormatPetHead* FormatHeadListHelperMgr::createHead()
{
    // The tower and defence lists make their own heads through FormatHeadListOf.
    return FormatPetHead::create();
}

void FormatHeadListHelperMgr::changeFormatPetHead(long long llTargetId, int nType)
{
    FormatPetHead* pHead = getFormatPetHead(llTargetId, nType);
    if (!pHead) {
        pHead = createHead();
        addFormatPetHead(llTargetId, nType, pHead);
    }
    // The head needs its id and type before the refresh that follows; a head already in the map
    // gets the same values again.
    pHead->setTargetId(llTargetId);
    pHead->setTargetType(nType);
    pHead->updatePetDetailFormatChange();
}

void FormatHeadListHelperMgr::recordPetChangeData(long long llTargetId, UnitType type)
{
    if (!m_pChangeRecords) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pChangeRecords, pObject)
    {
        PetChangeHelperRecord* pRecord = static_cast<PetChangeHelperRecord*>(pObject);
        // One record per unit is enough, because the refresh happens later: three changes to one
        // unit before updatePetHeadList cause a single update.
        if (pRecord->getTargetId() == llTargetId && pRecord->getTargetType() == type) return;
    }
    PetChangeHelperRecord* pRecord = PetChangeHelperRecord::createChangeRecord(llTargetId, type);
    m_pChangeRecords->addObject(pRecord);
    // The array holds its own reference, so giving up the creation reference leaves the record to
    // die with removeAllObjects.
    pRecord->release();
}

void FormatHeadListHelperMgr::updatePetHeadList()
{
    if (!m_pChangeRecords) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pChangeRecords, pObject)
    {
        PetChangeHelperRecord* pRecord = static_cast<PetChangeHelperRecord*>(pObject);
        changeFormatPetHead(pRecord->getTargetId(), pRecord->getTargetType());
    }
    // Emptied only after the walk, so the loop never runs over a changing array and the next call
    // starts with new changes.
    m_pChangeRecords->removeAllObjects();
}

void FormatHeadListHelperMgr::clearFormatHeadMap()
{
    for (auto& entry : m_heads) entry.second->release();
    m_heads.clear();
}
