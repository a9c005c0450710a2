#pragma once

// Replies of the scripted server damaged on their way, as a broken or hostile network delivers them:
// the frames a responder wrote are taken apart, their bodies changed, and framed again with their new
// lengths, so the client reads whole frames whose contents are wrong.

#include <functional>
#include <string>

#include "support/ScriptedGameServer.h"

namespace testsupport {

enum class Damage
{
    kCut,     // the body's first half only: the message ends inside its value
    kInsert,  // bytes put into the middle of the body that read as a huge count
    kAbsent,  // an absent record (one zero byte) in place of the body
};

// "cut", "insert" or "absent"; false for any other word.
bool damageNamed(const std::string& strName, Damage& damage);

Bytes damaged(const Bytes& body, Damage damage);

// Gives edit the body of every whole frame in bytes and frames the results again; bytes after the last
// whole frame stay as they are.
Bytes editFrameBodies(const Bytes& bytes, const std::function<void(int module, int command, Bytes& body)>& edit);

// Damages the frames written in answer to the next request of that module and method.
ScriptedGameServer::OutputFilter damageNextReply(int module, int method, Damage damage);

// Damages reply bodies with a fixed seed: each frame written in answer to a request (heartbeats aside,
// whose number depends on time) is, by chance, cut at a random point, given a flipped bit, given random
// bytes inside or appended; at most nCount frames in all. The same seed damages the same frames the
// same way.
ScriptedGameServer::OutputFilter mutateReplies(unsigned nSeed, int nCount);

}  // namespace testsupport
