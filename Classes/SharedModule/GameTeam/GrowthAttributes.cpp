/*
 * Collects attribute values in one map and reads them out with the star's bonus applied. setGrown
 * and setStarBonus overwrite their keys while addSkillBonus adds to them, so skill bonuses have to
 * come after both. getValues changes nothing in the map.
 */
#include "SharedModule/GameTeam/GrowthAttributes.h"

#include <cmath>

#include "CCConsole.h"
#include "Common/Units/Utils.h"

void GrowthAttributes::setGrown(int nKey, int nBase, float fRate, int nLevel)
{
    // Level 1 adds nothing; base 100 at rate 2.5 and level 4 gives 100 + floor(7.5) = 107.
    const float fGrown = std::floor(static_cast<float>(nLevel - 1) * fRate);
    m_values[nKey] = static_cast<int>(static_cast<double>(nBase) + static_cast<double>(fGrown));
}

void GrowthAttributes::setStarBonus(int nAddAttribute)
{
    m_values[2501] = nAddAttribute;
    for (int nKey = 3100; nKey <= 3108; ++nKey) m_values[nKey] = nAddAttribute;
}

void GrowthAttributes::addSkillBonus(const std::string& strAttributeOfSkill)
{
    Utils::StringDeque entries;
    Utils::split(strAttributeOfSkill, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) {
            cocos2d::CCLog("Skill bonus \"%s\": entry \"%s\" is not a key and a value; skipped",
                           strAttributeOfSkill.c_str(), strEntry.c_str());
            continue;
        }
        // A key not set before starts from 0 here.
        m_values[Utils::converToInt(parts[0])] += Utils::converToInt(parts[1]);
    }
}

int GrowthAttributes::valueOf(int nKey) const
{
    auto found = m_values.find(nKey);
    return found == m_values.end() ? 0 : found->second;
}

void GrowthAttributes::getValues(const std::vector<int>& keys, std::vector<int>& values) const
{
    // keys and values must be different vectors, or this would empty the request.
    values.clear();
    for (int nKey : keys) {
        int nBonusKey = 0;
        switch (nKey) {
            case 2001:
                nBonusKey = 2501;
                break;
            case 3000:
            case 3001:
            case 3002:
            case 3004:
            case 3006:
            case 3007:
            case 3008:
                nBonusKey = nKey + 100;
                break;
            case 3012:
            case 3013:
                values.push_back(valueOf(nKey));
                continue;
            default:
                values.push_back(0);
                continue;
        }
        // A bonus of 250 gives the rate 1.25, so a value of 103 becomes 128.75 and is cut to 128.
        const float fRate = static_cast<float>(valueOf(nBonusKey)) / 1000 + 1;
        values.push_back(static_cast<int>(static_cast<float>(valueOf(nKey)) * fRate));
    }
}
