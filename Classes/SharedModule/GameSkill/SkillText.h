#ifndef SHAREDMODULE_GAMESKILL_SKILLTEXT_H
#define SHAREDMODULE_GAMESKILL_SKILLTEXT_H

#include <string>
#include <vector>

// The skill ids of a skill text as the unit tables hold it: entries joined by "|", each "id_..." (the id
// before the first "_"). Empty entries are skipped; an entry whose id is no number gives 0.
std::vector<int> skillIdsOfText(const std::string& strSkills);

#endif
