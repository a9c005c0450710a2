/*
 * Writes test-only quality and king-skill rows as JSON into scoped tables, linked by one identity
 * number.
 */
#include "KingSkillRows.h"

#include <string>

#include "GameData/TableNames.h"

KingSkillRows::KingSkillRows() : m_qualities(QualityConfig), m_kingSkills(MstKingSkillClientConfig) {}

void KingSkillRows::add(int nIdentity, const char* pszSkills)
{
    const std::string strIdentity = std::to_string(nIdentity);
    m_qualities.setRow(nIdentity, R"({"quality": )" + strIdentity + R"(, "qualityIdentity": )" + strIdentity + "}");
    // Identity 97 gets row 1010197. The skills go in unescaped, so they must not contain quotes.
    m_kingSkills.setRow(1010100 + nIdentity, R"({"heroId": 10101, "quality": )" + strIdentity +
                                                 R"(, "activeSkill": ")" + pszSkills + "\"}");
}
