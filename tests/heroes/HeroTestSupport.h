#ifndef TESTS_HEROES_HEROTESTSUPPORT_H
#define TESTS_HEROES_HEROTESTSUPPORT_H

#include <initializer_list>
#include <string>
#include <utility>

// Role attributes, main-backpack stones and the shown tip, for the hero and king suites.
namespace herotest {
// Sets role attributes by key.
void setRole(std::initializer_list<std::pair<int, int>> values);
void setRoleText(int nKey, const std::string& strValue);
// Empties the main backpack, then puts one stack per goods id and count.
void holdItems(std::initializer_list<std::pair<int, int>> stacks);
// The text of the tip on show, "" when none; every call takes it off.
std::string takeShownTip();
// Deletes the role, backpack, tip and board singletons the suites reach.
void destroySingletons();
}  // namespace herotest

#endif
