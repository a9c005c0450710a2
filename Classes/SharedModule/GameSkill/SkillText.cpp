/*
 * Pulls the leading id out of each entry with two splits, so "101_2|205_1" gives 101 and 205;
 * repeated ids are kept.
 */
#include "SharedModule/GameSkill/SkillText.h"

#include "Common/Units/Utils.h"

std::vector<int> skillIdsOfText(const std::string& strSkills)
{
    std::vector<int> ids;
    Utils::StringDeque entries;
    Utils::split(strSkills, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (!parts.empty()) ids.push_back(Utils::converToInt(parts.front()));
    }
    return ids;
}
