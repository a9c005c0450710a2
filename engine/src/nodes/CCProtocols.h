#ifndef ENGINE_NODES_CCPROTOCOLS_H
#define ENGINE_NODES_CCPROTOCOLS_H

// Colour and opacity, which every node has.

#include "ccTypes.h"

NS_CC_BEGIN

// The node declares colour and opacity itself: a base of its own would give every node class a second
// table of virtual functions to relocate at each start. Code that names the protocol means a node.
class CCNode;
typedef CCNode CCRGBAProtocol;

NS_CC_END

#endif
