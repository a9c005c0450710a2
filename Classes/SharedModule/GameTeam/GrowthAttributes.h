#ifndef GAMEMODULE_GAMETEAM_GROWTHATTRIBUTES_H
#define GAMEMODULE_GAMETEAM_GROWTHATTRIBUTES_H

#include <map>
#include <string>
#include <vector>

// The combat values a hero or a king would have at a level, quality and star, worked out from the
// tables for the quality board: grown base values, the star's per-mille bonus, the skills' additions.
class GrowthAttributes
{
public:
    // base + floor((level - 1) * rate), the product in single precision.
    void setGrown(int nKey, int nBase, float fRate, int nLevel);
    // The star's bonus on 2001 (key 2501) and on 3000 to 3008 (keys 3100 to 3108).
    void setStarBonus(int nAddAttribute);
    // "key_value" entries joined by "|" added to the values; an entry that is not two numbers is logged
    // and skipped.
    void addSkillBonus(const std::string& strAttributeOfSkill);
    // Empties values, then one per asked key: hit points and seven combat values with their per-mille
    // bonus, block and focus as they are, any other key 0.
    void getValues(const std::vector<int>& keys, std::vector<int>& values) const;

private:
    int valueOf(int nKey) const;

    std::map<int, int> m_values;
};

#endif
