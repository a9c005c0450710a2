#pragma once

#include <string>

class CCAutoState;

namespace testsupport {

// The class name of a state, without namespaces of the engine.
std::string stateClassName(CCAutoState* pState);
// One line of a state: its class name and, in brackets, what it was made with.
std::string describeState(CCAutoState* pState);

// A presentation tree as canonical text, two spaces of indent per level: each state on its line, the
// children of a serial or parallel state below it in their order, and the states hung under each event of
// a state below an "on <event>:" line, in the order they were hung. Only what has not yet run shows: a
// serial state that has run its first child no longer holds it.
std::string describeStateTree(CCAutoState* pRoot);

}  // namespace testsupport
