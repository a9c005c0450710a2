#pragma once

// Skill rows of king 10101 that the shipped tables do not carry, each under a quality identity (mapped to
// a grade of its own) that only tests use. Added to the loaded tables once and kept for the process.

const int kFiveSkills = 97;
const int kTwinSkills = 98;
const int kThreeSkills = 99;
const int kUnknownSkill = 96;

// The king whose rows these are.
const char* const kSkillRowsKing = "10101";

// Adds the quality row of the identity and king 10101's skill row of that grade listing the skills;
// nothing when the identity already has its row.
void addKingSkillRow(int nIdentity, const char* pszSkills);
