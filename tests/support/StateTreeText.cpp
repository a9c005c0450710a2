/*
 * Turns a tree of states into indented text by depth-first recursion. describeInto writes a
 * state's own line, then its children through describeChildren, which calls back into it, then the
 * states hung on its triggers. The tree is only read, and all calls append to one string.
 */
#include "support/StateTreeText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"

namespace testsupport {

namespace {

void describeInto(CCAutoState* pState, int nDepth, std::string& text);

void describeChildren(cocos2d::CCArray* pChildren, int nDepth, std::string& text)
{
    if (!pChildren) return;
    for (unsigned int i = 0; i < pChildren->count(); ++i) {
        describeInto(static_cast<CCAutoState*>(pChildren->objectAtIndex(i)), nDepth, text);
    }
}

void describeInto(CCAutoState* pState, int nDepth, std::string& text)
{
    const std::string indent(static_cast<size_t>(nDepth) * 2, ' ');
    text += indent + describeState(pState) + "\n";
    if (CCSerialState* pSerial = dynamic_cast<CCSerialState*>(pState)) {
        describeChildren(pSerial->getChildStates(), nDepth + 1, text);
    } else if (CCParallelState* pParallel = dynamic_cast<CCParallelState*>(pState)) {
        describeChildren(pParallel->getChildStates(), nDepth + 1, text);
    }
    // Event lines sit one level below the state and their states two: at depth 0 that is 2 and 4
    // spaces. A trigger without a state still gets its event line.
    cocos2d::CCArray* pTriggers = pState->getStateEventSlot()->getTriggers();
    for (unsigned int i = 0; i < pTriggers->count(); ++i) {
        StateEventTrigger* pTrigger = static_cast<StateEventTrigger*>(pTriggers->objectAtIndex(i));
        text += indent + "  on " + pTrigger->getEventName() + ":\n";
        if (pTrigger->getState()) describeInto(pTrigger->getState(), nDepth + 2, text);
    }
}

}  // namespace

std::string stateClassName(CCAutoState* pState)
{
    if (!pState) return "null";
    int nStatus = 0;
    // The demangled name is a malloc'd buffer the caller must free. On failure it is null, so the
    // raw name is used and free does nothing.
    char* pszName = abi::__cxa_demangle(typeid(*pState).name(), nullptr, nullptr, &nStatus);
    std::string name = nStatus == 0 && pszName ? pszName : typeid(*pState).name();
    free(pszName);
    return name;
}

std::string describeState(CCAutoState* pState)
{
    if (!pState) return "null";
    return stateClassName(pState) + "(" + pState->getStateArguments() + ")";
}

std::string describeStateTree(CCAutoState* pRoot)
{
    std::string text;
    if (pRoot) describeInto(pRoot, 0, text);
    return text;
}

}  // namespace testsupport
