/*
 * Checks that the guide script, the list of event names in the header and the screens' source code
 * agree on the names that start and end each guide step. One test starts the script, walks its
 * groups and steps, and rebuilds from them a table that must equal the index written out by hand
 * here. The other never runs the script: it reads the source tree as text and looks for names
 * spelled as literals and for script names whose constant no screen mentions. The tests share only
 * the header's two name lists, so they can run in either order.
 */
#include "GameGuider/GuideEventNames.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "GameGuider/GuiderStep.h"
#include "ScriptWorld.h"
#include "TestPaths.h"

namespace {

// The index of the script's names: the groups and steps (group.step, 0 the group itself) that start and
// end on each.
struct IndexRow
{
    // Becomes the key of the expected map, so it has to match the script's text character for
    // character.
    const char* name;
    // Comma-separated keys without spaces, ordered by group and then by step, because the rebuilt
    // string is compared as a whole. Empty means that nothing starts on the name.
    const char* starts;
    // Same format as the starts, for the triggers that end on the name.
    const char* ends;
};

// The order of the rows is free, since they go into a map, but the order of keys inside a string
// is not. In the first row, "1.0,1.1" says that group 1 and its first step both start on that
// name. A change to the script that inserts a group shifts the numbers of all later groups, and
// their keys here must follow.
const IndexRow kIndex[] = {
    {"BeginPlayMode::onNextRound", "1.0,1.1", ""},
    {"BeginPlayMode::onSkillButtonSelected", "", "1.0,1.1"},
    {"GameSystemBar::beginGuider-MapButton", "2.0,2.1", ""},
    {"GameSystemBar::btnMapCallBack-MapButton", "",
     "2.0,2.1,5.0,5.1,20.0,20.1,21.0,21.1,22.0,22.1,23.0,23.1"},
    {"WorldMap::onEnter-MonsterList[0]", "2.2", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[0]", "", "2.2"},
    {"SiteInfoComponent::onEnter-SiteInfoComponentUIButton",
     "2.3,3.2,5.3,8.2,9.2,12.2,15.2,16.2,19.3,21.3,22.3,23.3", ""},
    {"SiteInfoComponent::onUIButton-SiteInfoComponentUIButton", "",
     "2.3,3.2,5.3,8.2,9.2,12.2,15.2,16.2,19.3,21.3,22.3,23.3"},
    {"SiteFormatComponent::onEnter-ChallengeUIButton", "2.4,3.3,8.3,9.3,15.3,21.4,22.4,23.4", ""},
    {"SiteFormatComponent::onBtnFightClick-ChallengeUIButton", "",
     "2.4,3.3,8.3,9.3,15.3,16.4,21.4,22.4,23.4"},
    {"PlayFightMode::onNextRound_1", "2.5", ""},
    {"PlayFightMode::onSkillButtonSelected", "", "2.5,2.6,3.4,3.5"},
    {"PlayFightMode::onNextRound_2", "2.6", ""},
    {"ResultButtonBar::assistGuider-ButtonComfirm",
     "2.7,3.6,6.0,6.1,8.4,9.4,13.0,13.1,15.4,16.5,21.5,22.5,23.5", ""},
    {"ResultButtonBar::buttonLogical-ButtonComfirm", "",
     "2.7,3.6,6.0,6.1,8.4,9.4,13.0,13.1,15.4,16.5,21.5,22.5,23.5"},
    {"WorldMap::setEnable-MonsterList[1]", "3.0,3.1", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[1]", "", "3.0,3.1"},
    {"PlayFightMode::onNextRound_3", "3.4", ""},
    {"PlayFightMode::onNextRound_4", "3.5", ""},
    {"Map::onEnter-UIButton", "3.7", ""},
    {"FramePanel::onCloseButton-MapUIButton", "", "3.7"},
    {"MainUIView::newSystemUIActionOver-LuckyUIButton", "4.0,4.1", ""},
    {"MainUIView::onUIButton-LuckyUIButton", "", "4.0,4.1"},
    {"LuckyDrawItem::onEnter-LuckDrawUIButton", "4.2", ""},
    {"LuckyDrawItem::onClickEnter-LuckDrawUIButton", "", "4.2"},
    {"LuckDrawDetailView::onEnter-LuckDrawUIButton", "4.3", ""},
    {"LuckDrawDetailView::drawOne-LuckDrawUIButton", "", "4.3"},
    {"LuckDrawResultView::showButtonCallback-SubmitUIButton", "4.4", ""},
    {"LuckDrawResultView::submitCallback-SubmitUIButton", "", "4.4"},
    {"LuckyDraw::doEnable-CloseUIButton", "4.5", ""},
    {"FramePanel::onCloseButton-LuckyDrawUIButton", "", "4.5,4.6"},
    {"LuckyDraw::showModuleList-CloseUIButton", "4.6", ""},
    {"GameSystemBar::assistGuider-MapUIButton", "5.0,5.1", ""},
    {"WorldMap::onEnter-MonsterList[2]", "5.2,21.2", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[2]", "", "5.2,21.2"},
    {"SiteFormatComponent::onEnter-Image_Guide", "5.4", ""},
    {"SiteFormatComponent::onUpdatePositionView--UpdatePosition", "", "5.4,16.3"},
    {"SiteFormatComponent::onUpdatePositionView-onChallenge", "5.5,12.4,16.4", ""},
    {"SiteFormatComponent::onBtnFightClick-onChallenge", "", "5.5,12.4"},
    {"GameSystemBar::onEnter-Navigation", "6.2,9.5,13.2,16.6,21.6,22.6,23.6", ""},
    {"GameSystemBar::callBackSetVisble-Navigation", "", "6.2,9.5,13.2,16.6,21.6,22.6,23.6"},
    {"GameSystemBar::assistGuider-UpgradeTeamUIButton", "7.0,7.1", ""},
    {"GameSystemBar::onUIButton-TeamUIButton", "", "7.0,7.1,11.0,11.1,14.0,14.1"},
    {"TeamSummon::onEnter-GuideHead", "7.2,14.2", ""},
    {"NewTeamPanel::itemCellTouched-GuideHead", "", "7.2,14.2"},
    {"RoleAttributePanel::onOpen-BtnUpgrade", "7.3", ""},
    {"RoleAttributePanel::upgradePet-UpgradeButton", "", "7.3"},
    {"UpgradeQualityBoard::playActionEndCallBack-UpgradeButton", "7.4", ""},
    {"UpgradeQualityBoard::onButton-SubmitButton", "", "7.4"},
    {"Team::showGuide-UIButton", "7.5,11.4,14.5", ""},
    {"FramePanel::onCloseButton-UIButton", "", "7.5,14.5"},
    {"WorldMap::setEnable-MonsterList[3]", "8.0,8.1", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[3]", "", "8.0,8.1"},
    {"WorldMap::onEnter-MonsterList[4]", "9.0,9.1", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[4]", "", "9.0,9.1"},
    {"GameSystemBar::callBackSetVisble-TaskButton", "10.0,10.1", ""},
    {"GameSystemBar::onUIButton-TaskButton", "", "10.0,10.1"},
    {"TaskView::onEnter-BtnRevice", "10.2", ""},
    {"TaskDetailView::onReviceReward-BtnRevice", "", "10.2"},
    {"GainRewarAct::showFirework-UIbutton", "10.3,17.3", ""},
    {"GainRewarAct::btnConfirm-UIbutton", "", "10.3,17.3"},
    {"Task::showGuide-CloseUIButton", "10.4", ""},
    {"FramePanel::onCloseButton-TaskUIButton", "", "10.4"},
    {"GameSystemBar::assistGuider-TeamUIButton", "11.0,11.1", ""},
    {"TeamSummon::onEnter-UIButton", "11.2", ""},
    {"SummonItemCell::summonCallback-UIButton", "", "11.2"},
    {"SummonDialog::onTouchCheck", "11.3", ""},
    {"SummonDialog::submitCallBack-UIButton", "", "11.3"},
    {"Team::onCloseButton", "", "11.4"},
    {"WorldMap::setEnable-MonsterList[5]", "12.0,12.1,22.2", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[5]", "", "12.0,12.1,22.2"},
    {"SiteFormatComponent::onEnter-Image_Guide_2", "12.3", ""},
    {"SiteFormatComponent::onUpdatePositionView--UpdatePosition_Front", "", "12.3"},
    {"GameSystemBar::assistGuider-EquipTeamUIButton", "14.0,14.1", ""},
    {"TeamPlayerPanel::onEnter-EquipTabButton", "14.3", ""},
    {"TeamPlayerPanel::onSelectItem-EquipTabButton", "", "14.3"},
    {"TeamPlayerPanel::onSelectItem-pLoadButton", "14.4", ""},
    {"TeamPlayerPanel::onUIButton-pLoadButton", "", "14.4"},
    {"WorldMap::setEnable-MonsterList[6]", "15.0,15.1", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[6]", "", "15.0,15.1"},
    {"WorldMap::onEnter-MonsterList[7]", "16.0,16.1,23.2", ""},
    {"WorldMap::onGetPositionInfo-MonsterList[7]", "", "16.0,16.1,23.2"},
    {"SiteFormatComponent::onEnter-ImageGuider_pos", "16.3", ""},
    {"GameSystemBar::assistGuider-DaliyTaskUIButton", "17.0,17.1", ""},
    {"GameSystemBar::onUIButton-DaliyTaskUIButton", "", "17.0,17.1"},
    {"DialyTaskCell::onEnter-ButtonGet", "17.2", ""},
    {"DailyTaskView::getReward-ButtonGet", "", "17.2"},
    {"DialyTaskCell::onEnter-ButtonGo", "17.4", ""},
    {"DialyTaskCell::onButton-ButtonGo", "", "17.4"},
    {"GameSystemBar::systemGuider-ArenaButton", "18.0,18.1", ""},
    {"GameSystemBar::onUIButton-ArenaButton", "", "18.0,18.1"},
    {"ArenaMainView::onEnter-DefendButton", "18.2", ""},
    {"ArenaMainView::triggerDefendHandler-DefendButton", "", "18.2"},
    {"WorldMap::initChapter-EliteToggle", "19.0,19.1", ""},
    {"WorldMap::onEliteTypeCallBack-EliteToggle", "", "19.0,19.1"},
    {"WorldMap::onTypeMenuChange-Elite", "19.2", ""},
    {"WorldMap::ccTouchEnded-Elite", "", "19.2"},
    {"GameSystemBar::onEnter-MapButton", "20.0,20.1,21.0,21.1,22.0,22.1,23.0,23.1", ""},
};

// Maps a name to its start keys (first) and its end keys (second). The keys are std::string, so
// names with equal text meet in one entry wherever their characters are stored.
typedef std::map<std::string, std::pair<std::string, std::string>> NameUse;

// Puts a comma only between keys: an empty list given "1.0" becomes "1.0", and adding "1.1" makes
// it "1.0,1.1", the format used in the index.
void addUse(std::string& strList, const std::string& strKey)
{
    strList += (strList.empty() ? "" : ",") + strKey;
}

// Copies the names into strings so that duplicates collapse by text; a set of the raw pointers
// would compare addresses instead.
std::set<std::string> namesOf(const char* const* ppszFirst, std::size_t nCount)
{
    return std::set<std::string>(ppszFirst, ppszFirst + nCount);
}

class GuideEventNamesTest : public ScriptWorld
{
};

// Rebuilds the index from the running script and compares both maps in full, so a missing, added
// or moved name fails as surely as a misspelled one.
TEST_F(GuideEventNamesTest, TheScriptUsesExactlyTheIndexedNamesAtTheIndexedPlaces)
{
    NameUse expected;
    // A name listed in two rows would overwrite the earlier row, which leaves the map one entry
    // short and trips the size check that follows.
    for (const IndexRow& row : kIndex) expected[row.name] = {row.starts, row.ends};
    // Stops the test before the script starts, because a comparison with a damaged index would say
    // nothing about the script.
    ASSERT_EQ(expected.size(), 98u);

    startScript();
    // Holds pointers on purpose: lookup compares addresses, not text. A trigger passes only if it
    // hands out the very pointer stored in the header's list, whereas an equal string at another
    // address counts as 0.
    const std::set<const char*> headerNames(std::begin(GuideEvent::kScriptNames),
                                            std::end(GuideEvent::kScriptNames));
    NameUse used;
    int nGroup = 0;
    for (const GuiderGroup* pGroup : guider()->getGroups()) {
        // Raised before use, so groups are numbered from 1 in the order the guider returns them,
        // as in the index.
        ++nGroup;
        // The group goes in first and takes position 0, which leaves its steps numbered from 1.
        std::vector<const GuiderTrigger*> triggers = {pGroup};
        triggers.insert(triggers.end(), pGroup->getSteps().begin(), pGroup->getSteps().end());
        for (std::size_t s = 0; s < triggers.size(); ++s) {
            // For the second group, position 0 gives "2.0", the group itself, and position 3 gives
            // "2.3", its third step.
            const std::string strKey = std::to_string(nGroup) + "." + std::to_string(s);
            // Indexing creates an entry with two empty strings the first time a name is seen, so a
            // side that is never used stays empty and matches the "" in the index.
            addUse(used[triggers[s]->getStartName()].first, strKey);
            addUse(used[triggers[s]->getEndName()].second, strKey);
            // An EXPECT lets the loop continue, so one run reports every trigger with a foreign
            // pointer, each with its key.
            EXPECT_EQ(headerNames.count(triggers[s]->getStartName()), 1u)
                << strKey << " spells its start itself";
            EXPECT_EQ(headerNames.count(triggers[s]->getEndName()), 1u) << strKey << " spells its end itself";
        }
    }
    EXPECT_EQ(used, expected);

    const std::set<std::string> scriptNames =
        namesOf(GuideEvent::kScriptNames, std::size(GuideEvent::kScriptNames));
    const std::set<std::string> unusedNames =
        namesOf(GuideEvent::kUnusedNames, std::size(GuideEvent::kUnusedNames));
    // The sets drop repeats, so these sizes also fail when a name appears twice within one list.
    // They must be updated together with the header and the index.
    EXPECT_EQ(scriptNames.size(), 98u);
    EXPECT_EQ(unusedNames.size(), 100u);
    std::set<std::string> all = scriptNames;
    all.insert(unusedNames.begin(), unusedNames.end());
    // The union reaches 98 + 100 = 198 only if the lists have nothing in common; one shared name
    // would give 197.
    EXPECT_EQ(all.size(), 198u) << "no name is both used and unused";
}

// Every posting takes its name from the header, and every name the script waits for is posted somewhere:
// a name nothing posts would stall the guide at its step.
TEST(GuideEventContract, ScreensPostTheNamesFromTheHeader)
{
    const std::filesystem::path root = std::filesystem::path(GAME_SOURCE_ROOT) / "Classes";
    // Takes in the unused names as well, so those may not be spelled as literals in the sources
    // either.
    std::set<std::string> names;
    for (const char* pszName : GuideEvent::kScriptNames) names.insert(pszName);
    for (const char* pszName : GuideEvent::kUnusedNames) names.insert(pszName);

    std::string strHeader;
    std::vector<std::string> literals;
    // Joined text of the scanned files that may count as posting a name. The script's own step
    // files stay out, otherwise each name would be found where the script waits for it.
    std::string strPosters;
    // The iteration order is unspecified, which does no harm: the literals must be empty and the
    // joined text is only searched for substrings.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string strExt = entry.path().extension().string();
        if (!entry.is_regular_file() || (strExt != ".cpp" && strExt != ".h")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string strRelative = std::filesystem::relative(entry.path(), root).string();
        // Skipped ahead of both checks, since the header's own text would otherwise count as stray
        // literals or as postings.
        if (strRelative == "GameGuider/GuideEventNames.h") continue;
        // The search includes the surrounding quotes, so only a whole literal matches: a name
        // ending in Image_Guide is not reported for a literal ending in Image_Guide_2.
        for (const std::string& strName : names)
            if (text.str().find("\"" + strName + "\"") != std::string::npos)
                literals.push_back(strRelative + ": \"" + strName + "\"");
        // The script itself names them too; it posts nothing.
        if (strRelative.rfind("GameGuider/Steps/", 0) != 0) strPosters += text.str();
    }
    // Comparing with an empty vector, rather than testing for emptiness, makes a failure print
    // each offending file and name.
    EXPECT_EQ(literals, std::vector<std::string>{})
        << "spell guide event names through GameGuider/GuideEventNames.h";

    std::vector<std::string> unposted;
    // Only script names need a poster; the unused ones may go without.
    for (const char* pszName : GuideEvent::kScriptNames) {
        std::string strIdentifier(pszName);
        std::string strConstant;
        // Turns the name into the identifier to search for: "WorldMap::onEnter-MonsterList[0]"
        // becomes WorldMap_onEnter_MonsterList0.
        for (std::size_t i = 0; i < strIdentifier.size(); ++i) {
            const char c = strIdentifier[i];
            // A pair of colons yields one underscore, and the extra increment skips the second
            // colon. The bounds test comes first so that the look-ahead stays inside the string.
            if (c == ':' && i + 1 < strIdentifier.size() && strIdentifier[i + 1] == ':') {
                strConstant += '_';
                ++i;
            } else if (c == '-') {
                // Each hyphen gives its own underscore, so the "--" before UpdatePosition becomes
                // two.
                strConstant += '_';
            } else if (c != '[' && c != ']') {
                // Brackets vanish and their contents stay, so "[0]" leaves just 0.
                strConstant += c;
            }
        }
        // The round and the position names go out through their lists.
        const bool bListed = (strConstant.rfind("PlayFightMode_onNextRound_", 0) == 0 &&
                              strPosters.find("kFightRounds") != std::string::npos) ||
                             (strConstant.rfind("WorldMap_onGetPositionInfo_", 0) == 0 &&
                              strPosters.find("kMapPositionInfo") != std::string::npos);
        // A listed name is accepted once its list's identifier occurs in the joined text:
        // PlayFightMode_onNextRound_3 needs only kFightRounds there. Any other name must have its
        // own constant mentioned.
        if (!bListed && strPosters.find(strConstant) == std::string::npos) unposted.push_back(pszName);
    }
    EXPECT_EQ(unposted, std::vector<std::string>{}) << "script names no screen posts";
}

}  // namespace
