/*
 * Corrupts the bodies of scripted replies while their frames stay well formed. editFrameBodies
 * does the framing: it splits the output into frames, lets a callback change each body and builds
 * the frame anew from the result. Two filters rest on it, one applying a chosen damage to the
 * answer of a single matching request, the other applying seeded random damage until its budget is
 * used up. Both keep their state behind a shared pointer, so copies of a filter share it.
 */
#include "support/ReplyDamage.h"

#include <memory>
#include <random>

#include "CoreNetwork/Wire/NetFrame.h"

namespace testsupport {

namespace {

// A varint of 2^32 - 1 and one more byte: read as a count, far more than the message holds.
const Bytes kHugeCount = {0xff, 0xff, 0xff, 0xff, 0x0f, 0x7f};
const int kHeartBeatModule = 1;
const int kHeartBeatMethod = 0;
// One frame in this many is damaged.
const unsigned kMutateOdds = 3;

}  // namespace

bool damageNamed(const std::string& strName, Damage& damage)
{
    if (strName == "cut") {
        damage = Damage::kCut;
    } else if (strName == "insert") {
        damage = Damage::kInsert;
    } else if (strName == "absent") {
        damage = Damage::kAbsent;
    } else {
        return false;
    }
    return true;
}

Bytes damaged(const Bytes& body, Damage damage)
{
    switch (damage) {
    case Damage::kCut:
        // The half is rounded down: 5 bytes leave 2, and a single byte leaves none.
        return Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(body.size() / 2));
    case Damage::kInsert: {
        Bytes out = body;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(body.size() / 2), kHugeCount.begin(), kHugeCount.end());
        return out;
    }
    case Damage::kAbsent:
        break;
    }
    return Bytes{0};
}

Bytes editFrameBodies(const Bytes& bytes, const std::function<void(int module, int command, Bytes& body)>& edit)
{
    Bytes out;
    std::size_t at = 0;
    while (at + netframe::kFrameHeaderSize <= bytes.size()) {
        const std::uint32_t length = netframe::readLength(reinterpret_cast<const char*>(bytes.data() + at));
        // A length of 0 would keep the loop from advancing, and one beyond the remaining bytes
        // means a partial frame. Either way the loop stops and the rest is copied unchanged.
        if (length < netframe::kMinFrameLength || length > bytes.size() - at) break;
        const int module = bytes[at + 5];
        const int command = bytes[at + 6];
        Bytes body(bytes.begin() + static_cast<std::ptrdiff_t>(at + netframe::kFrameHeaderSize),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        edit(module, command, body);
        const Bytes frame = serverFrame(module, command, body);
        out.insert(out.end(), frame.begin(), frame.end());
        // Steps by the old length, since edit may have changed the size of the body.
        at += length;
    }
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return out;
}

ScriptedGameServer::OutputFilter damageNextReply(int module, int method, Damage damage)
{
    auto pDone = std::make_shared<bool>(false);
    return [module, method, damage, pDone](const ClientFrame& request, ServerOutput& out) {
        // The filter is spent on the first matching request, and the damage goes to each whole
        // frame of that one answer.
        if (*pDone || request.module != module || request.method != method) return;
        *pDone = true;
        out.replaceBytes(editFrameBodies(out.bytes(), [damage](int, int, Bytes& body) { body = damaged(body, damage); }));
    };
}

ScriptedGameServer::OutputFilter mutateReplies(unsigned nSeed, int nCount)
{
    struct State
    {
        std::mt19937 random;
        int nLeft;
    };
    auto pState = std::make_shared<State>(State{std::mt19937(nSeed), nCount});
    return [pState](const ClientFrame& request, ServerOutput& out) {
        // Returns before a number is drawn, so heartbeats do not shift the random sequence.
        if (request.module == kHeartBeatModule && request.method == kHeartBeatMethod) return;
        State& state = *pState;
        out.replaceBytes(editFrameBodies(out.bytes(), [&state](int, int, Bytes& body) {
            // Once the budget is used up, nothing more is drawn. Until then a frame is picked when
            // the number divides by 3.
            if (state.nLeft <= 0 || state.random() % kMutateOdds != 0) return;
            --state.nLeft;
            // Runs from 0 to the body's size inclusive, so a cut can leave the body whole and an
            // insertion can land at its end.
            const std::size_t at = state.random() % (body.size() + 1);
            const unsigned kind = state.random() % 4;
            switch (kind) {
            case 0:
                body.resize(at);
                break;
            case 1:
                // The modulo turns a position equal to the size into byte 0. An empty body stays
                // as it is, though the frame has already been counted against nCount.
                if (!body.empty()) body[at % body.size()] ^= static_cast<unsigned char>(1u << (state.random() % 8));
                break;
            case 2:
            case 3: {
                Bytes noise(1 + state.random() % 8);
                for (unsigned char& byte : noise) byte = static_cast<unsigned char>(state.random());
                // Inside the body, or after its end.
                body.insert(kind == 2 ? body.begin() + static_cast<std::ptrdiff_t>(at) : body.end(), noise.begin(),
                            noise.end());
                break;
            }
            }
        }));
    };
}

}  // namespace testsupport
