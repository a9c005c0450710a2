#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameData/LanguageManager.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

struct TextKeyReference
{
    std::string m_strKey;
    std::string m_strPlace;  // file:line
};

// The literal first argument of a text lookup in one line of code, for each lookup the line holds.
std::vector<std::string> keysLookedUpIn(const std::string& line)
{
    std::vector<std::string> keys;
    for (const char* pszCall : {"getStringByKey(\"", "replaceString(\""}) {
        const std::string call = pszCall;
        for (std::size_t at = line.find(call); at != std::string::npos; at = line.find(call, at + 1)) {
            const std::size_t begin = at + call.size();
            const std::size_t end = line.find('"', begin);
            if (end != std::string::npos) keys.push_back(line.substr(begin, end - begin));
        }
    }
    return keys;
}

// Every text key the game's code names literally in a text lookup.
std::vector<TextKeyReference> textKeysNamedInCode()
{
    std::vector<TextKeyReference> references;
    const std::filesystem::path classes = std::filesystem::path(GAME_SOURCE_ROOT) / "Classes";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(classes)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int nLine = 1; std::getline(file, line); ++nLine) {
            for (const std::string& key : keysLookedUpIn(line)) {
                std::ostringstream place;
                place << std::filesystem::relative(entry.path(), classes).string() << ":" << nLine;
                references.push_back({key, place.str()});
            }
        }
    }
    return references;
}

// The shipped text file must hold every key the code asks for: a missing one shows the player the bare key.
TEST(TextKeyReferences, EveryKeyNamedInCodeIsInTheShippedTexts)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    LocalString texts;

    const std::vector<TextKeyReference> references = textKeysNamedInCode();
    ASSERT_FALSE(references.empty()) << "no text lookups found under Classes/: the scan is broken";
    for (const TextKeyReference& reference : references)
        EXPECT_NE(texts.valueForKey(reference.m_strKey), nullptr)
            << "text key \"" << reference.m_strKey << "\" used at " << reference.m_strPlace;
}

}  // namespace
