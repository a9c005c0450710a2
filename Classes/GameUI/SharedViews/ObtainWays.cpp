/*
 * Turns obtain-way entries into rows and titles and opens the screens behind some of them.
 * parseList splits a config text into pairs of kind and stage id; findStage and stageTitle serve
 * the stage rows, titleOf the other kinds. The functions keep no state between calls, and the open
 * functions hand fixed numbers to the board routes.
 */
#include "GameUI/SharedViews/ObtainWays.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "SharedModule/RecordLookup.h"

namespace ObtainWays {

const char* titleKey(int nKind)
{
    switch (nKind) {
        case kGetWayNone: return "18_soulGetWayNone";
        case kGetWayHonor: return "18_soulGetWayHonor";
        case kGetWayGoldMst: return "18_soulGetWayGoldMST";
        case kGetWayJade: return "18_soulGetWayJade";
        case kGetWayTimeTroop: return "18_soulGetWayTimeTroop";
        case kGetWayTask: return "18_soulGetWayTask";
        case kGetWayDraw: return "18_soulGetWayDraw";
        case kGetWayDrawExchange: return "18_soulGetWayDrawExchange";
        default: return nullptr;
    }
}

namespace {
// The exchange shop's tab and exchange type of each way.
const int kHonorTab = 3;
const int kHonorExchange = 3;
const int kJadeTab = 2;
const int kJadeExchange = 1;
const int kDrawExchangeTab = 2;
const int kDrawExchange = 5;
const int kGoldMstEntrance = 2;

}  // namespace

std::string titleOf(int nKind)
{
    const char* pszKey = titleKey(nKind);
    // A stage or an unknown kind has no key, and a null must not reach the text lookup.
    return pszKey ? std::string(Singleton<LocalString>::instance()->getStringByKey(pszKey)) : std::string();
}

std::string stageTitle(const PositionVo& position)
{
    std::string strTitle = position.getNum();
    // Map types 0 and 1 add their text after the number; another type leaves the number alone.
    if (position.getGamePosType() == 0) strTitle += Singleton<LocalString>::instance()->getStringByKey("6_mapType0");
    if (position.getGamePosType() == 1) strTitle += Singleton<LocalString>::instance()->getStringByKey("6_mapType1");
    return strTitle;
}

PositionVo* findStage(int nPositionId, const char* pszOwner)
{
    PositionVo* pPosition = findGameRecord<PositionVo>(PositionConfig, nPositionId);
    if (!pPosition) cocos2d::CCLog("%s: stage %d has no PositionConfig row", pszOwner, nPositionId);
    return pPosition;
}

// For example "1_1001|1002#4" gives {1, 1001}, {1, 1002} and {4, 0}, in list order and with
// duplicates kept.
std::vector<Row> parseList(const std::string& strList)
{
    std::vector<Row> rows;
    Utils::StringDeque entries;
    Utils::split(strList, "#", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.empty()) continue;
        const int nKind = Utils::converToInt(parts[0]);
        // A lone kind has one part and still yields a row, with 0 standing for no stage; "1_5_6"
        // has three parts and gives {1, 0}.
        if (parts.size() != 2) {
            rows.push_back({nKind, 0});
            continue;
        }
        Utils::StringDeque ids;
        Utils::split(parts[1], "|", ids, true);
        for (const std::string& strId : ids) rows.push_back({nKind, Utils::converToInt(strId)});
    }
    return rows;
}

void openHonorShop()
{
    BoardRoutes::open(routes::ShopExchange{kHonorTab, kHonorExchange});
}

void openJadeShop()
{
    BoardRoutes::open(routes::ShopExchange{kJadeTab, kJadeExchange});
}

void openDrawExchangeShop()
{
    BoardRoutes::open(routes::ShopExchange{kDrawExchangeTab, kDrawExchange});
}

void openGoldMonsterList()
{
    BoardRoutes::open(routes::MonsterList{kGoldMstEntrance});
}

}  // namespace ObtainWays
