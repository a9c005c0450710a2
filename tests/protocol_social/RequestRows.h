#pragma once

#include <functional>
#include <vector>

// One request packet computed by hand: header bytes 0-5 (big-endian total
// length, module, method) and the body from byte 8 on.
struct RequestRow
{
    const char* name;
    std::function<void()> send;
    const char* header;
    const char* body;
};

// Sends each row's request into a recording sink and compares its packet.
void expectRequestRows(const std::vector<RequestRow>& rows);
