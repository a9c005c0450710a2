// The routes between the features' boards: every route the code names and every route a scenario opens
// has a row in the composition root's table, and every row opens its board in the shipped world, or
// answers as its route says.

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "PanelTestSupport.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The route types a source names, as "routes::Mail".
std::set<std::string> routeTypesNamedIn(const std::string& strCode)
{
    // The word boundary keeps myroutes::Mail out. Only the first name after routes:: is captured,
    // so routes::Charge::kOver counts as routes::Charge. The text is not parsed as C++, so names
    // in comments match as well.
    static const std::regex kRouteType(R"(\broutes::([A-Za-z_]\w*))");
    std::set<std::string> types;
    for (std::sregex_iterator match(strCode.begin(), strCode.end(), kRouteType), end; match != end; ++match)
        types.insert("routes::" + (*match)[1].str());
    return types;
}

// The routes a scenario's open steps write, as "charge:recharge".
std::vector<std::string> routesOpenedIn(const std::string& strScenario)
{
    // Keeps order and repeats, since the caller also uses the size as a count of open steps.
    std::vector<std::string> opened;
    std::istringstream lines(strScenario);
    for (std::string strLine; std::getline(lines, strLine);) {
        std::istringstream words(strLine);
        std::string strStep;
        std::string strRoute;
        // The first word must be exactly "open", so indentation does not matter, while "# open x"
        // and "tap opener" are passed over. A step with no second word is skipped too.
        if (words >> strStep >> strRoute && strStep == "open") opened.push_back(strRoute);
    }
    return opened;
}

// Turns a type into the spelling used in source, such as "routes::Mail", so that it can be
// compared with the names found by the regex. If demangling fails, the raw name is returned.
std::string typeName(const std::type_info& type)
{
    int nStatus = 0;
    // __cxa_demangle allocates its result with malloc, so it has to go back through free and not
    // delete. The returned string is built from the buffer before the pointer releases it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &nStatus), std::free);
    return nStatus == 0 && demangled ? demangled.get() : type.name();
}

// What no row of the table answers: a route type named in code, a route a scenario opens (its name, or
// an argument its row cannot read), each with where it was found.
std::vector<std::string> routesWithoutRows(const std::string& strWhere, const std::string& strText,
                                           bool bScenario)
{
    std::set<std::string> rowTypes;
    for (const BoardRoutes::RouteRow& row : BoardRoutes::rows()) rowTypes.insert(typeName(*row.type));
    std::vector<std::string> faults;
    if (bScenario) {
        for (const std::string& strRoute : routesOpenedIn(strText)) {
            std::string strWhy;
            // readsNamed only checks that the text names a row and that the row can read the
            // argument; no board is opened. On failure it fills strWhy, which becomes the fault's
            // text.
            if (!BoardRoutes::readsNamed(strRoute, strWhy)) faults.push_back(strWhere + ": " + strWhy);
        }
        return faults;
    }
    // Code is checked by type name alone, while scenario steps are checked with their arguments.
    // The set names each missing type once per file, however often the file uses it.
    for (const std::string& strType : routeTypesNamedIn(strText))
        if (!rowTypes.count(strType)) faults.push_back(strWhere + ": no row opens a " + strType);
    return faults;
}

// Reads the whole file in one go. A file that cannot be opened gives an empty string, which names
// no routes.
std::string fileText(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BoardRouteNamesTest, TheCollectorFindsRoutesInCodeAndScenariosAndFlagsAPlantedUnknownOne)
{
    // Planted text covers the cases the collector must tell apart: a nested constant, a comment, a
    // type without a row, and a namespace that merely ends in "routes".
    const std::string strCode =
        "BoardRoutes::open(routes::Charge{routes::Charge::kOver});\n"
        "// routes::Mail in a comment counts too\n"
        "BoardRoutes::open(routes::NoSuchBoard{});\n"
        "myroutes::Mail is another namespace\n";
    EXPECT_EQ(routeTypesNamedIn(strCode),
              (std::set<std::string>{"routes::Charge", "routes::Mail", "routes::NoSuchBoard"}));
    EXPECT_EQ(routesWithoutRows("planted.cpp", strCode, false),
              std::vector<std::string>{"planted.cpp: no row opens a routes::NoSuchBoard"});

    // Five of these seven lines are open steps. Mail and charge:recharge are readable, and the
    // other three fail in different ways: an unknown name, an argument that is not a stage, and a
    // missing argument.
    const std::string strScenario =
        "# open commented.out\n"
        "open mail\n"
        "  open charge:recharge\n"
        "tap opener\n"
        "open no.such.route:3\n"
        "open map.stage:first\n"
        "open shop\n";
    EXPECT_EQ(
        routesOpenedIn(strScenario),
        (std::vector<std::string>{"mail", "charge:recharge", "no.such.route:3", "map.stage:first", "shop"}));
    EXPECT_EQ(
        routesWithoutRows("planted.scenario", strScenario, true),
        (std::vector<std::string>{"planted.scenario: no route is named \"no.such.route\"",
                                  "planted.scenario: \"map.stage:first\" is not map.stage:STAGE",
                                  "planted.scenario: \"shop\" is not shop:goldmonster|:stars|:mystic"}));
}

TEST(BoardRouteNamesTest, EveryRouteInTheCodeAndTheScenariosHasARow)
{
    const fs::path root = GAME_SOURCE_ROOT;
    std::vector<std::string> faults;
    int nCodeFiles = 0;
    for (const char* pszFolder : {"Classes", "tools"}) {
        // A missing folder makes the iterator throw, so the test fails instead of passing over it.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / pszFolder)) {
            const std::string strExtension = entry.path().extension().string();
            if (!entry.is_regular_file() || (strExtension != ".cpp" && strExtension != ".h")) continue;
            // The path is written relative to the source root with forward slashes, so a fault
            // reads the same on every machine.
            const std::string strWhere = entry.path().lexically_relative(root).generic_string();
            for (const std::string& strFault : routesWithoutRows(strWhere, fileText(entry.path()), false))
                faults.push_back(strFault);
            ++nCodeFiles;
        }
    }
    int nOpenSteps = 0;
    // Only scenarios directly in this folder are read; unlike the code folders, it is not searched
    // in depth.
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "tests/e2e")) {
        if (entry.path().extension() != ".scenario") continue;
        const std::string strText = fileText(entry.path());
        nOpenSteps += static_cast<int>(routesOpenedIn(strText).size());
        for (const std::string& strFault : routesWithoutRows(entry.path().filename().string(), strText, true))
            faults.push_back(strFault);
    }
    // With nothing read there would be no faults either, so these two counts keep the test from
    // passing on an empty search.
    EXPECT_GT(nCodeFiles, 0);
    EXPECT_GT(nOpenSteps, 0) << "the scenarios open boards by their routes";
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(BoardRouteNamesTest, RowsHaveOneNameAndOneTypeEach)
{
    // insert() returns false in its second field when the value is already there, which marks the
    // second row of a clashing pair. Routes are opened from text by name and from code by type, so
    // both must be unique.
    std::set<std::string> names;
    std::set<std::string> types;
    for (const BoardRoutes::RouteRow& row : BoardRoutes::rows()) {
        EXPECT_TRUE(names.insert(row.pszName).second) << "two rows are named " << row.pszName;
        EXPECT_TRUE(types.insert(typeName(*row.type)).second) << "two rows open a " << typeName(*row.type);
    }
}

// What a row does in the shipped world, opened from its text.
enum class Opens
{
    kBoard,       // a board is pushed, or waits to be shown
    kAskServer,   // the route asks the server, whose reply opens the board
    kNothingDue,  // the route found nothing due to open, and says so
    kNoText,      // the route's argument cannot be written as text
};

// One route as text, its name followed by arguments after colons, and the outcome expected of it.
struct RowCase
{
    const char* pszRoute;
    Opens opens;
};

// GoogleTest finds this operator and prints the route in a failure instead of the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const RowCase& rowCase)
{
    return out << rowCase.pszRoute;
}

// Every row of the route table needs at least one entry here, or the next test fails. A row may
// have several: "arena" opens a board at once, while "arena:again" asks the server first.
const RowCase kRowCases[] = {
    {"mail", Opens::kBoard},
    {"mail.write:0", Opens::kBoard},
    {"activity", Opens::kBoard},
    {"activity:2", Opens::kBoard},
    {"weeklogin", Opens::kBoard},
    {"dailytasks:alone", Opens::kBoard},
    {"charge:quiet:recharge", Opens::kBoard},
    {"arena", Opens::kBoard},
    {"arena:again", Opens::kAskServer},
    {"battlespace", Opens::kBoard},
    {"backpack:home", Opens::kBoard},
    {"mstking:alone", Opens::kBoard},
    {"mstking.rise:10101:quality", Opens::kBoard},
    {"limitactivity:alone:0", Opens::kBoard},
    {"potential", Opens::kBoard},
    {"equipment:1", Opens::kBoard},
    {"equipment.forge", Opens::kBoard},
    {"equipment.of:1", Opens::kBoard},
    {"synthesis", Opens::kBoard},
    {"map.stage:1010", Opens::kBoard},
    {"map.enter:1010", Opens::kBoard},
    {"map.back.goldmonster", Opens::kNothingDue},
    {"team.tasks", Opens::kAskServer},
    {"friends:alone", Opens::kBoard},
    {"chat", Opens::kBoard},
    {"messages.own", Opens::kBoard},
    {"ranking", Opens::kBoard},
    {"achievements", Opens::kBoard},
    {"settings", Opens::kBoard},
    {"lottery:dailytasks", Opens::kBoard},
    {"storytasks", Opens::kBoard},
    {"equiptower", Opens::kBoard},
    {"shop:stars", Opens::kBoard},
    {"shop.exchange:2:5", Opens::kBoard},
    {"goldmonster:again", Opens::kAskServer},
    {"goldmonster.list:alone:1", Opens::kBoard},
    {"goldmonster.variation", Opens::kBoard},
    {"playerprofile", Opens::kBoard},
    {"goods.card", Opens::kNoText},
    {"vip.levelup", Opens::kBoard},
    {"story.beginplay:10000", Opens::kBoard},
    {"story.replay:1|2", Opens::kBoard},
    {"story.beforefight", Opens::kNothingDue},
    {"story.afterwin", Opens::kNothingDue},
    {"openeyes", Opens::kBoard},
    {"mstking.unlock:10102", Opens::kBoard},
    {"synthesis.recipe:3", Opens::kBoard},
};

TEST(BoardRouteNamesTest, EveryRowHasACaseOfWhatItOpens)
{
    for (const BoardRoutes::RouteRow& row : BoardRoutes::rows()) {
        const std::string strName = row.pszName;
        const bool bCase =
            std::any_of(std::begin(kRowCases), std::end(kRowCases), [&strName](const RowCase& c) {
                const std::string strRoute = c.pszRoute;
                // Cuts the route at its first colon, so "mstking.rise:10101:quality" gives
                // "mstking.rise". Without a colon find() returns npos and the whole text is kept.
                // The match is exact, so an entry for "mail.write" does not stand in for "mail".
                return strRoute.substr(0, strRoute.find(':')) == strName;
            });
        EXPECT_TRUE(bCase) << "the row " << strName << " has no case below";
    }
}

// PanelTest supplies the world, so only the parameter interface is added here; TestWithParam would
// bring in a second Test base.
class BoardRouteRowTest : public PanelTest, public ::testing::WithParamInterface<RowCase>
{
protected:
    // A pushed board may be shown, queued or held back as the delayed one, so all three places are
    // counted. Looking at the shown boards alone would miss one that has to wait.
    int boardsUp() const
    {
        return static_cast<int>(m_ctrl->getShownBoards().size() + m_ctrl->getWaitingBoards().size()) +
               (m_ctrl->getDelayUIBoard() ? 1 : 0);
    }
};

TEST_P(BoardRouteRowTest, OpensItsBoardOrAnswersAsItsRouteSays)
{
    const RowCase& rowCase = GetParam();
    // The count is compared with this starting value and not with zero, so boards that are already
    // up do not matter.
    const int nBefore = boardsUp();
    std::string strWhy;
    const bool bOpened = BoardRoutes::openNamed(rowCase.pszRoute, strWhy);
    switch (rowCase.opens) {
        case Opens::kBoard:
            EXPECT_TRUE(bOpened) << strWhy;
            EXPECT_GT(boardsUp(), nBefore) << "a board is pushed at once";
            // The second check, three frames later, catches a board that is pushed but closes
            // again as soon as it runs.
            stepAndPeak(3);
            EXPECT_GT(boardsUp(), nBefore) << "and stays up";
            break;
        case Opens::kAskServer:
            // Sending the request counts as success, so the call returns true although the number
            // of boards stays the same.
            EXPECT_TRUE(bOpened) << strWhy;
            EXPECT_EQ(boardsUp(), nBefore) << "only the reply opens the board";
            break;
        case Opens::kNothingDue:
            // Having nothing due is reported as a refusal with its own wording, which tells it
            // apart from an unknown name or an argument that cannot be read.
            EXPECT_FALSE(bOpened);
            EXPECT_NE(strWhy.find("found nothing due to open"), std::string::npos) << strWhy;
            EXPECT_EQ(boardsUp(), nBefore);
            break;
        case Opens::kNoText:
            EXPECT_FALSE(bOpened);
            // The row refuses any text with the same "is not" wording that a badly written
            // argument gets.
            EXPECT_NE(strWhy.find("is not"), std::string::npos) << strWhy;
            EXPECT_EQ(boardsUp(), nBefore);
            break;
    }
}

// Makes a separate test of each entry, with a fresh fixture, so a board opened by one route cannot
// change the count for the next.
INSTANTIATE_TEST_SUITE_P(EveryRow, BoardRouteRowTest, ::testing::ValuesIn(kRowCases));

}  // namespace
