#pragma once

// What the scripted game server expects in the body of each request, written by hand from the
// protocol's declarations: the fields in order, each a word:
//   i        an integer of any width (an unsigned base-128 varint, negatives as two's complement)
//   i=N      that integer
//   s        a string (a 16-bit varint count, then the bytes)
//   s=TEXT   that string (s= alone: the empty one)
//   [i] [s]  a list of integers or strings (a 16-bit varint count, then the elements)
//   [i=N,M]  a list of exactly those integers, in that order
// A body must hold its fields exactly: none missing, no byte left over.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

// "" when the body fits the shape, else what does not ("field 3 (i=10001) is 10002").
std::string checkBodyShape(const std::string& strShape, const Bytes& body);
// The same, giving each field's value as text (a list: its element count) in values.
std::string readBodyFields(const std::string& strShape, const Bytes& body, std::vector<std::string>& values);

typedef std::map<std::pair<int, int>, std::string> RequestShapes;

// The shapes of every request the default script answers, for the scripted account and role.
const RequestShapes& defaultRequestShapes();

// The shape with the field kinds alone, as the protocol lists them: the values the scripted world
// expects go ("s=player i=10001 [i=1,2] s~hi" becomes "s i [i] s"). Another server hands out its own
// login key, player ids and records.
std::string fieldListShape(const std::string& strShape);
RequestShapes fieldListShapes(const RequestShapes& shapes);

// Checks each request that has a shape; requests without one pass (their answers may come from other
// files of the script).
ScriptedGameServer::RequestCheck requestShapeCheck(const RequestShapes& shapes);

}  // namespace testsupport
