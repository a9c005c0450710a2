/*
 * Translates the game's analytics calls into named events with fields, each tagged with the
 * service it is meant for. A call that yields several events gathers them in one
 * AnalyticsEventBatch, while a single event goes straight to AnalyticsEventFile::write. The two
 * services often get different names or fields for the same happening, so a change to one side
 * does not carry over to the other. The only state kept between calls is m_bHasAccount, which
 * playerInfo sets and updatePlayerInfo checks.
 */
#include "StandInDataMode.h"
#include "CCLogDetail.h"

#include <string>

#include "AnalyticsEventFile.h"
#include "CCConsole.h"
#include "Common/CommonImp.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"

namespace {

const char* const kGame = "game";
const char* const kPublisher = "publisher";

// A service starts only with its ids; which one is missing is logged, never a value.
bool hasSettings(const char* pszService, std::initializer_list<const char*> keys)
{
    bool bComplete = true;
    // Runs on after a missing key so that each one is logged: with both publisher settings empty,
    // one start gives two lines.
    for (const char* pszKey : keys) {
        if ((*Singleton<SystemConfig>::instance())[pszKey].getValue().empty()) {
            cocos2d::CCLog("analytics: %s service not started, the settings lack %s", pszService, pszKey);
            bComplete = false;
        }
    }
    return bComplete;
}

}  // namespace

void StandInDataMode::setStandInDataMode()
{
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(this);
}

void StandInDataMode::startGame()
{
    AnalyticsEventBatch batch;
    if (hasSettings(kGame, {"GameAnalyticsAppId"})) {
        batch.add(kGame, "start", {{"channel", Singleton<LocalString>::instance()->getStringByKey("0_ppChannel")}});
    }
    // Checked apart from the game service, so either can start without the other.
    if (hasSettings(kPublisher, {"PublisherGameId", "PublisherGameKey"})) {
        batch.add(kPublisher, "start");
        batch.add(kPublisher, "loadingFinished",
                  {{"ms", Singleton<DataAnalysisManager>::instance()->getLoadFinishOffset()}});
        batch.add(kPublisher, "loginPageEntered");
    }
}

void StandInDataMode::endGame()
{
    AnalyticsEventBatch batch;
    batch.add(kGame, "end");
    batch.add(kPublisher, "playEnded");
}

// The hero must already exist, since its attributes are read straight away.
void StandInDataMode::playerInfo()
{
    const RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    // Player ids are 64-bit: the text is made from the whole attribute.
    const std::string strPlayerId = std::to_string(pRole->getLongAttribute(RoleKey::kPlayerId));
    const int nServerId = Singleton<LoginManager>::instance()->getServerId();
    const int nLevel = pRole->getIntAttribute(RoleKey::kLevel);
    // The server id is written differently for each service: server 7 is "S7" here and "7" in
    // playerInfoPub.
    AnalyticsEventFile::write(kGame, "account",
                              {{"account", strPlayerId},
                               {"accountType", 13},
                               {"level", nLevel},
                               {"gameServer", "S" + std::to_string(nServerId)}});
    // Nothing in this class resets the flag, so level updates keep flowing after changeAccount
    // too.
    m_bHasAccount = true;
    playerInfoPub(strPlayerId, nLevel, nServerId);
}

// Adds the login first, then the account, the start of play and the saved profile. The profile has
// no name or age of its own to draw on: the player id fills both account and name, and age is a
// fixed 0.
void StandInDataMode::playerInfoPub(const std::string& strPlayerId, int nLevel, int nServerId)
{
    AnalyticsEventBatch batch;
    batch.add(kPublisher, "loginSucceeded", {{"account", strPlayerId}});
    batch.add(kPublisher, "account", {{"account", strPlayerId}, {"gameServer", std::to_string(nServerId)}});
    batch.add(kPublisher, "playBegun");
    batch.add(kPublisher, "accountSaved",
              {{"account", strPlayerId}, {"level", nLevel}, {"name", strPlayerId}, {"age", 0}});
}

void StandInDataMode::updatePlayerInfo()
{
    // Returns before the hero is looked up, so a call made ahead of playerInfo needs no hero.
    if (!m_bHasAccount) return;
    const int nLevel = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel);
    AnalyticsEventBatch batch;
    batch.add(kGame, "level", {{"level", nLevel}});
    batch.add(kPublisher, "level", {{"level", nLevel}});
}

// Only the game service hears of charges. Currency and payment type are constants, whatever the
// order.
void StandInDataMode::requestRecharge(std::string strOrder, std::string strProduct, double dAmount, double dCurrency)
{
    AnalyticsEventFile::write(kGame, "chargeRequest",
                              {{"order", strOrder},
                               {"product", strProduct},
                               {"amount", dAmount},
                               {"currencyType", "CNY"},
                               {"virtualCurrency", dCurrency},
                               {"paymentType", "AliPay"}});
}

// Carries the order alone; product and amount are found only in the chargeRequest with the same
// order text.
void StandInDataMode::successRecharge(std::string strOrder)
{
    AnalyticsEventFile::write(kGame, "chargeSuccess", {{"order", strOrder}});
}

void StandInDataMode::freeCrystal(double dAmount, std::string strReason)
{
    AnalyticsEventBatch batch;
    // Both services take identical fields here, which is what allows one loop.
    for (const char* pszService : {kGame, kPublisher}) {
        batch.add(pszService, "currencyReward", {{"amount", dAmount}, {"reason", strReason}});
    }
}

void StandInDataMode::pointCharge(std::string strItem, int nCount, double dPrice)
{
    AnalyticsEventBatch batch;
    for (const char* pszService : {kGame, kPublisher}) {
        batch.add(pszService, "itemPurchase", {{"item", strItem}, {"count", nCount}, {"price", dPrice}});
    }
}

// Not a loop like pointCharge, because the publisher's event has an extra price field, fixed at
// 1.0.
void StandInDataMode::useItem(std::string strItem, int nCount)
{
    AnalyticsEventBatch batch;
    batch.add(kGame, "itemUse", {{"item", strItem}, {"count", nCount}});
    batch.add(kPublisher, "itemUse", {{"item", strItem}, {"count", nCount}, {"price", 1.0}});
}

void StandInDataMode::taskBegin(std::string strTask)
{
    AnalyticsEventFile::write(kGame, "missionBegun", {{"task", strTask}});
}

// The publisher gets no event from taskBegin, so this is its first word of a task, under another
// name and with state 1.
void StandInDataMode::taskCompleted(std::string strTask)
{
    AnalyticsEventBatch batch;
    batch.add(kGame, "missionCompleted", {{"task", strTask}});
    batch.add(kPublisher, "mission", {{"task", strTask}, {"state", 1}});
}

void StandInDataMode::selectRole(std::string strRoleName)
{
    // The log gets the length, not the name. It counts bytes: three characters of three UTF-8
    // bytes each give 9.
    cocos2d::CCLogDetail("length:%i", static_cast<int>(strRoleName.size()));
    AnalyticsEventFile::write(kPublisher, "roleSelected", {{"role", strRoleName}});
}

void StandInDataMode::enterBackground()
{
    AnalyticsEventFile::write(kPublisher, "background");
}

void StandInDataMode::changeAccount()
{
    AnalyticsEventFile::write(kPublisher, "accountSwitched");
}

void StandInDataMode::customEvents(std::string strEvent)
{
    // The caller's event name travels as the value of the "name" field, while the event itself is
    // called "custom". A second field, one space for both key and value, goes with each of them.
    AnalyticsEventFile::write(kGame, "custom", {{"name", strEvent}, {" ", " "}});
}
