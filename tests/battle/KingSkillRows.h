#pragma once

#include "support/ScopedTableRow.h"

// Skill rows of king 10101 that the shipped tables do not carry, each under a quality identity (mapped to
// a grade of its own) that only tests use.

const int kFiveSkills = 97;
const int kTwinSkills = 98;
const int kThreeSkills = 99;
const int kUnknownSkill = 96;

// The king whose rows these are.
const char* const kSkillRowsKing = "10101";

// The rows added to the loaded quality and king-skill tables, there while the object lives: they go
// with it, from the tables' second indexes too. Made once the tables are loaded.
class KingSkillRows
{
public:
    KingSkillRows();

    // Adds the quality row of the identity and king 10101's skill row of that grade listing the skills.
    void add(int nIdentity, const char* pszSkills);

private:
    ScopedTable m_qualities;
    ScopedTable m_kingSkills;
};
