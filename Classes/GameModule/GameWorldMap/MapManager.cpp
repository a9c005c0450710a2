/*
 * Answers questions about campaign progress from the stage and area tables and one last passed id
 * per kind of stage. The init methods copy table ids into lists per kind, and the lookups walk
 * those lists, so the lists have to be filled first. lastPassedOfKind hands out the stored id
 * itself; setLastPosition and setHeroUnitMove write through it and then call refreshNextPosition,
 * because the next stage is kept as a separate pointer. Many lookups depend on the current kind,
 * while those given a stage mostly use that stage's own kind.
 */
#include "GameModule/GameWorldMap/MapManager.h"

#include <climits>
#include <cstdint>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "CCUserDefault.h"
#include "Common/Units/Utils.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/WorldMapConstants.h"
#include "SharedModule/RecordLookup.h"

namespace {
// Stage positions are measured from the top of a map this high.
const float kWorldMapHeight = 2048.0f;
const char* const kLastNormalPositionKeySuffix = "_NORMAL_LastPositionId";

// The id after llId in the list: -1 after the last one, 0 when it is not in it.
int idAfter(const std::vector<long long>& ids, long long llId)
{
    // In the list 10, 20, 30 the id 10 gives 20, 30 gives -1 and 25 gives 0. Callers rely on
    // telling the end of the list from an unknown id.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != llId) continue;
        return i + 1 == ids.size() ? -1 : static_cast<int>(ids[i + 1]);
    }
    return 0;
}
}  // namespace

MapManager::MapManager()
    : m_pSelectElement(PositionElementVo::create()),
      m_pPositionElements(cocos2d::CCDictionary::create()),
      m_pAreaElements(cocos2d::CCDictionary::create())
{
    // The create calls return autoreleased objects, so each needs a retain here to last until the
    // release in the destructor.
    m_pSelectElement->retain();
    m_pPositionElements->retain();
    m_pAreaElements->retain();
}

MapManager::~MapManager()
{
    // A manager destroyed while running is stopped first, while its element and dictionaries still
    // exist.
    if (m_bRunning) stopRun();
    m_pSelectElement->release();
    m_pPositionElements->release();
    m_pAreaElements->release();
}

void MapManager::setSelectPositonElement(PositionElementVo* pElement)
{
    if (!pElement) {
        cocos2d::CCLog("MapManager: no selected stage element given; the one held stays");
        return;
    }
    // Retained before the old one is released, so that passing the element already held does not
    // free it.
    pElement->retain();
    m_pSelectElement->release();
    m_pSelectElement = pElement;
}

// The stage is stored twice: getSelectPositon answers from the account state, while
// setHeroUnitMove reads it from the selected element. Setting only one would let the two disagree.
void MapManager::setSelectPositon(PositionVo* pPosition)
{
    m_pSelectElement->setSelectPositon(pPosition);
    m_account.pSelectPosition = pPosition;
}

void MapManager::initNormalAndElitePosList()
{
    // Emptied first, so that building the lists again does not double the ids.
    m_normalPositions.clear();
    m_elitePositions.clear();
    m_hellPositions.clear();
    // Ids keep the order of the table, which idAfter and the uses of front() depend on. A stage of
    // another kind has no list and is left out.
    forEachGameRecord<PositionVo>(PositionConfig, [this](PositionVo* pPosition) {
        if (std::vector<long long>* pList = getPositionList(pPosition->getGamePosType()))
            pList->push_back(pPosition->getId());
    });
}

void MapManager::initNormalAndEliteAreaList()
{
    m_normalAreas.clear();
    m_eliteAreas.clear();
    m_hellAreas.clear();
    forEachGameRecord<WorldPositionVo>(WorldPositionConfig, [this](WorldPositionVo* pArea) {
        if (std::vector<int>* pList = getAreaList(pArea->getGamePosType())) pList->push_back(pArea->getAreaId());
    });
}

void MapManager::initAllPositionInfo()
{
    m_pPositionElements->removeAllObjects();
    forEachGameRecord<PositionVo>(PositionConfig, [this](PositionVo* pPosition) {
        PositionElementVo* pElement = PositionElementVo::create();
        pElement->setSelectPositon(pPosition);
        // The dictionary retains the element, which is otherwise only autoreleased. Its keys are
        // integers, and findPositionElement has to look up with the same kind of key.
        m_pPositionElements->setObject(pElement, pPosition->getId());
    });
    // Called last, once there is an element for each stage to hold the stars.
    getWorldMapAreaStarInfo();
}

void MapManager::initMapStarRewardInfo()
{
    m_pAreaElements->removeAllObjects();
    for (int nAreaId : getAllMapAreas()) {
        MapStarRewardElementVo* pElement = MapStarRewardElementVo::create();
        pElement->m_nAreaId = nAreaId;
        m_pAreaElements->setObject(pElement, nAreaId);
    }
    getAreaStarRewardInfo();
}

std::vector<long long>* MapManager::getPositionList(int nPositionType)
{
    switch (nPositionType) {
    case kPositionNormal:
        return &m_normalPositions;
    case kPositionElite:
        return &m_elitePositions;
    case kPositionHell:
        return &m_hellPositions;
    }
    return nullptr;
}

std::vector<int>* MapManager::getAreaList(int nPositionType)
{
    switch (nPositionType) {
    case kPositionNormal:
        return &m_normalAreas;
    case kPositionElite:
        return &m_eliteAreas;
    case kPositionHell:
        return &m_hellAreas;
    }
    return nullptr;
}

// Returns a pointer into the account state rather than a value, so that callers can also advance
// the progress through it.
long long* MapManager::lastPassedOfKind(int nPositionType)
{
    switch (nPositionType) {
    case kPositionNormal:
        return &m_account.llLastPositionId;
    case kPositionElite:
        return &m_account.llLastElitePosId;
    case kPositionHell:
        return &m_account.llLastHellPosId;
    }
    return nullptr;
}

bool MapManager::isPassedInOwnKind(PositionVo* pPosition, long long llPositionId)
{
    const long long* pLast = pPosition ? lastPassedOfKind(pPosition->getGamePosType()) : nullptr;
    // An id of 0 means that nothing of this kind is passed. With 30 as the last passed id, 20 and
    // 30 are passed and 40 is not.
    return pLast && *pLast != 0 && llPositionId <= *pLast;
}

void MapManager::refreshNextPosition()
{
    // Past the final stage the next id is -1, which getPositionById resolves to the last passed
    // stage, so the pointer then holds the final stage and not null. An id of 0 makes it null.
    m_account.pNextPosition = getPositionById(nextChallengePositionId());
}

PositionElementVo* MapManager::findPositionElement(long long llPositionId) const
{
    return dynamic_cast<PositionElementVo*>(m_pPositionElements->objectForKey(static_cast<intptr_t>(llPositionId)));
}

PositionVo* MapManager::getPositionById(long long llPositionId)
{
    // This -1 depends on the current kind, and gives null while nothing of that kind is passed.
    if (llPositionId == -1) {
        const long long* pLast = lastPassedOfKind(m_nCurPositionType);
        if (!pLast || *pLast == 0) return nullptr;
        llPositionId = *pLast;
    }
    if (llPositionId == 0) return nullptr;
    // The table is looked up by int, so the upper half of the id is dropped: 4294967306, which is
    // 2^32 + 10, finds record 10.
    const int nLow = static_cast<int>(static_cast<std::uint32_t>(llPositionId));
    return dynamic_cast<PositionVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(PositionConfig, nLow));
}

int MapManager::nextChallengePositionId()
{
    const std::vector<long long>* pList = getPositionList(m_nCurPositionType);
    if (!pList) return -1;
    // Needs no null check: the switch here covers the same three kinds as getPositionList, which
    // has just found a list.
    const long long llLast = *lastPassedOfKind(m_nCurPositionType);
    if (llLast == 0) return pList->empty() ? 0 : static_cast<int>(pList->front());
    return idAfter(*pList, llLast);
}

int MapManager::getNextPositionId(int nPositionId)
{
    if (nPositionId == 0) {
        const std::vector<long long>* pList = getPositionList(m_nCurPositionType);
        if (!pList) return -1;
        return pList->empty() ? 0 : static_cast<int>(pList->front());
    }
    PositionVo* pPosition = getPositionById(nPositionId);
    if (!pPosition) return 0;
    // Uses the list of the stage's own kind, so an elite stage is followed by an elite one even
    // while normal stages are shown.
    const std::vector<long long>* pList = getPositionList(pPosition->getGamePosType());
    if (!pList) return -1;
    return idAfter(*pList, nPositionId);
}

long long MapManager::getCurChallengePositionId()
{
    // The answer is the last stage passed, not the one to fight next; that one comes from
    // nextChallengePositionId.
    const long long* pLast = lastPassedOfKind(m_nCurPositionType);
    return pLast ? *pLast : 0;
}

bool MapManager::checkPositionPass(int nPositionId)
{
    if (nPositionId == 0) return false;
    return isPassedInOwnKind(getPositionById(nPositionId), nPositionId);
}

bool MapManager::checkElitePosIdCanFight(long long llPositionId)
{
    PositionVo* pPosition = getPositionById(llPositionId);
    if (!pPosition) return false;
    Utils::StringDeque prerequisites;
    Utils::split(pPosition->getPrePositionStr(), "|", prerequisites, true);
    for (const std::string& strPiece : prerequisites) {
        const int nPreId = Utils::converToInt(strPiece);
        // Each prerequisite is judged in its own kind, so an elite stage can depend on normal
        // ones. For "10|20" both stages must be passed, and a piece that converts to 0 keeps the
        // stage closed.
        if (nPreId == 0 || !checkPositionPass(nPreId)) return false;
    }
    const int nLevel = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel);
    return pPosition->getLevel() <= nLevel;
}

bool MapManager::checkMinElitePosIdActive()
{
    // The first elite stage is the first elite record of the table; without elite stages the kind
    // stays closed.
    return !m_elitePositions.empty() && checkElitePosIdCanFight(m_elitePositions.front());
}

bool MapManager::checkPosIdShowBossModel(long long llPositionId)
{
    if (llPositionId == 0) return false;
    PositionVo* pPosition = getPositionById(llPositionId);
    if (!pPosition || isPassedInOwnKind(pPosition, llPositionId)) return false;
    // Whether the stage is passed was judged in its own kind, but the next stage is that of the
    // current kind.
    return pPosition->getMstType() == 2 && llPositionId != nextChallengePositionId();
}

void MapManager::setLastPosition()
{
    long long* pLast = lastPassedOfKind(m_nCurPositionType);
    if (!pLast) return;
    // Each call moves the current kind on by one stage without looking at which stage was fought.
    // With 10, 20, 30 in the list and 20 passed last, 30 is recorded.
    const int nNext = nextChallengePositionId();
    // Past the final stage (-1) or lost in the list (0) there is no later stage to record; writing either
    // would forget every stage passed.
    if (nNext < 1) {
        cocos2d::CCLog("MapManager: no stage after %lld in kind %d; the last passed stage stays", *pLast,
                       static_cast<int>(m_nCurPositionType));
        return;
    }
    *pLast = nNext;
    if (m_nCurPositionType == kPositionNormal) {
        // The player id is part of the key, so accounts on the same device keep separate progress.
        const long long llPlayerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
        cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
        pDefaults->setIntegerForKey(makeRoleDefaultsKey(llPlayerId, kLastNormalPositionKeySuffix).c_str(), nNext);
        pDefaults->flush();
    }
    // Needed after the id changed, or getNexChallengetPosition would still return the stage just
    // passed.
    refreshNextPosition();
}

void MapManager::setHeroUnitMove(bool bWon)
{
    // Set for a lost fight too, while the walk flag starts at false and is raised only at the end
    // of this method.
    m_account.bFromFight = true;
    m_account.bHeroUnitMove = false;
    if (!bWon) return;
    PositionVo* pPosition = m_pSelectElement->getSelectPositon();
    if (!pPosition) return;
    long long* pLast = lastPassedOfKind(pPosition->getGamePosType());
    // Winning an already passed stage again neither lowers the progress nor starts a walk: with 30
    // passed last, a win at 20 ends here, while a win at 40 records 40.
    if (!pLast || pPosition->getId() <= *pLast) return;
    *pLast = pPosition->getId();
    refreshNextPosition();
    // No walk when -1 says there is no stage left to walk to.
    m_account.bHeroUnitMove = nextChallengePositionId() != -1;
}

void MapManager::getHeroMovePath(std::vector<cocos2d::CCPoint>& path, int nFrom, int nTo)
{
    path.clear();
    // Both ends are rounded down to tens, so 1013 becomes 1010. From 1013 to 1034, with 1010, 1020
    // and 1030 in the list, the path holds the points of 1020 and 1030; the starting stage is not
    // included. A start below 10 becomes 0 and leaves the path empty.
    int nCurrent = nFrom / 10 * 10;
    const int nEnd = nTo / 10 * 10;
    while (nCurrent != nEnd && nCurrent >= 1) {
        nCurrent = getNextPositionId(nCurrent);
        if (nCurrent == 0) break;
        PositionVo* pPosition = getPositionById(nCurrent);
        // Turns a y measured from the top into one measured from the bottom: 500 becomes 1548.
        if (pPosition) path.push_back(cocos2d::CCPoint(pPosition->getX(), kWorldMapHeight - pPosition->getY()));
        // Checked after the point is added: at the end of the list, getPositionById(-1) gives the
        // last passed stage of the current kind, whose point closes the path.
        if (nCurrent == -1) break;
    }
}

int MapManager::getCurrMapArea()
{
    const long long* pLast = lastPassedOfKind(m_nCurPositionType);
    if (!pLast) return 0;
    if (*pLast != 0) {
        PositionVo* pPosition = getPositionById(*pLast);
        return pPosition ? pPosition->getMapAreaId() : 0;
    }
    // Nothing passed: the kind's first area; the hell kind falls back on the elite areas without one.
    const std::vector<int>* pAreas = getAreaList(m_nCurPositionType);
    if (m_nCurPositionType == kPositionHell && pAreas->empty()) pAreas = &m_eliteAreas;
    return pAreas->empty() ? 0 : pAreas->front();
}

WorldPositionVo* MapManager::getWorldPositionByAreaId(int nAreaId)
{
    return dynamic_cast<WorldPositionVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(WorldPositionConfig, nAreaId));
}

std::vector<int> MapManager::getAllMapAreas()
{
    std::vector<int> areaIds;
    forEachGameRecord<WorldPositionVo>(WorldPositionConfig, [&areaIds](WorldPositionVo* pArea) {
        const int nType = pArea->getGamePosType();
        if (nType == kPositionNormal || nType == kPositionElite) areaIds.push_back(pArea->getAreaId());
    });
    return areaIds;
}

void MapManager::getMapAreaByMapId(int nWorldMapId, std::vector<int>& areaIds)
{
    forEachGameRecord<WorldPositionVo>(WorldPositionConfig, [this, nWorldMapId, &areaIds](WorldPositionVo* pArea) {
        if (pArea->getWorldMapId() == nWorldMapId && pArea->getGamePosType() == m_nCurPositionType)
            areaIds.push_back(pArea->getAreaId());
    });
}

int MapManager::getAreaIdByWorldMapIdAndIndex(int nWorldMapId, int nIndex)
{
    std::vector<int> areaIds;
    // Fills the list in table order, so an index here matches the one
    // getAreaIndexByWorldMapIdAndAreaId returns for the same world map and kind.
    getMapAreaByMapId(nWorldMapId, areaIds);
    // Also keeps the modulo below from dividing by zero. With 4 areas, index 5 wraps round to 1.
    if (areaIds.empty()) return 0;
    return areaIds[static_cast<unsigned int>(nIndex) % areaIds.size()];
}

int MapManager::getAreaIndexByWorldMapIdAndAreaId(int nWorldMapId, int nAreaId)
{
    std::vector<int> areaIds;
    getMapAreaByMapId(nWorldMapId, areaIds);
    for (std::size_t i = 0; i < areaIds.size(); ++i)
        if (areaIds[i] == nAreaId) return static_cast<int>(i);
    return -1;
}

int MapManager::getMaxPosIdByWorldMapId(int nWorldMapId)
{
    std::vector<int> areaIds;
    getMapAreaByMapId(nWorldMapId, areaIds);
    if (areaIds.empty()) return 0;
    // The last area is the last one in table order, not the one with the highest id.
    WorldPositionVo* pArea = getWorldPositionByAreaId(areaIds.back());
    if (!pArea) return 0;
    Utils::StringDeque ids;
    Utils::split(pArea->getSequence(), "_", ids, true);
    // The sequence lists stage ids joined by underscores, and the final one counts: "10_20_30"
    // gives 30.
    return ids.empty() ? 0 : Utils::converToInt(ids.back());
}

bool MapManager::checkWorldMapIdPass(int nWorldMapId)
{
    // Only the last stage is tested, which is enough because ids ascend. A world map without areas
    // gives 0 and so counts as not passed.
    return checkPositionPass(getMaxPosIdByWorldMapId(nWorldMapId));
}

std::vector<MapVo*> MapManager::getMapVoListByType(MapVo::MapType type)
{
    std::vector<MapVo*> maps;
    forEachGameRecord<MapVo>(MapConfig, [type, &maps](MapVo* pMap) {
        if (pMap->getType() == type) maps.push_back(pMap);
    });
    return maps;
}

int MapManager::getCurrWipeoutTicket()
{
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // Without a main package the count is 0, the same as having no tickets.
    return pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, WorldMapConstants::kSweepTicketId) : 0;
}
