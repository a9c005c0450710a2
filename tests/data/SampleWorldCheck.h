#ifndef TESTS_DATA_SAMPLEWORLDCHECK_H
#define TESTS_DATA_SAMPLEWORLDCHECK_H

#include <string>
#include <vector>

// Walks every catalogue table in a data folder ("<folder>/<Table>.json") and names each cell that breaks
// a rule: a JSON kind other than the one its record class reads (or, for tables whose class is not
// built, the one the rule list gives), and every id of a reference column or list that names no row of
// the table it points into. Each problem is one line: "<Table>.json row <index> (id <id>) column <name>:
// <what is wrong>". Record classes are taken as registered when it runs.
std::vector<std::string> checkSampleWorld(const std::string& strDataFolder);

#endif
