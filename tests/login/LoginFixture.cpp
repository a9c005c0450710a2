/*
 * Builds the world each login test runs in and the attribute records the tests feed to the module.
 * The constructor loads the tables and hooks the recorders into the login, role and analytics
 * singletons; the destructor unhooks them again. fullRole() chooses the values and
 * makeAttributes() turns them into the protocol record.
 */
#include "LoginFixture.h"

#include "GameData/GameData.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "support/GameWorld.h"
#include "TestPaths.h"

USING_NS_CC;

LoginFixture::LoginFixture()
{
    testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    m_pLogin = Singleton<LoginManager>::instance();
    m_pLogin->m_loginEvents.addNotifyInterface(&m_events);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(&m_events);
    // Cleared last, so that log checks in a test do not see lines written while the tables load.
    m_harness.captureLog().clear();
}

LoginFixture::~LoginFixture()
{
    // The singletons were given the addresses of members of this fixture, so these must be
    // withdrawn before the members are destroyed.
    m_pLogin->m_loginEvents.removeNotifyInterface(&m_events);
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(&m_events);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    m_harness.drainPool();
}

namespace {
// Each cell is marked present and the order of the pairs is kept.
template <class Cell, class Value>
std::vector<Cell> makeCells(const std::vector<std::pair<int, Value>>& values)
{
    std::vector<Cell> cells;
    for (const auto& value : values) {
        Cell cell;
        cell.present = 1;
        cell.key = value.first;
        cell.value = value.second;
        cells.push_back(cell);
    }
    return cells;
}
}  // namespace

UserProtocol::AttributesVO makeAttributes(const AttributeValues& values)
{
    UserProtocol::AttributesVO attributes;
    attributes.present = 1;
    attributes.intAttributes = makeCells<UserProtocol::IkIvVO>(values.ints);
    attributes.longAttributes = makeCells<UserProtocol::IkLvVO>(values.longs);
    attributes.stringAttributes = makeCells<UserProtocol::IkSvVO>(values.texts);
    attributes.target.present = 1;
    attributes.target.targetId = values.owner;
    attributes.target.targetType = values.kind;
    return attributes;
}

AttributeValues fullRole(long long llPlayerId, int nLevel)
{
    AttributeValues values;
    values.ints = {{2006, nLevel}, {2016, 0}, {1800, 500}, {1801, 20},  {2012, 30},
                   {2014, 60},     {2004, 0}, {2000, 90},  {2001, 100}, {2021, 1}};
    values.longs = {{1005, llPlayerId}};
    // The owner repeats the player id of attribute 1005, so the record is addressed to the role it
    // describes.
    values.owner = llPlayerId;
    return values;
}
