/*
 * Converts between bytes and spaced hex text for test vectors. Parsing pairs digits through one
 * pending high half, and reports bad input as a failure of the running test without stopping it,
 * so callers still get a result back.
 */
#include "support/Hex.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Bytes fromHex(const std::string& hex)
{
    Bytes bytes;
    // Below zero means no digit is waiting for its partner. Spaces do not reset it, so "A C" also
    // gives 0xAC.
    int high = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        const int digit = hexDigit(c);
        if (digit < 0) {
            ADD_FAILURE() << "not a hex digit '" << c << "' in \"" << hex << "\"";
            return Bytes();
        }
        if (high < 0) {
            high = digit;
        } else {
            // For "AC" this is 10 * 16 + 12 = 172.
            bytes.push_back(static_cast<unsigned char>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        // The unpaired digit is dropped and the bytes before it are still returned: "AC 0" gives
        // {0xAC}.
        ADD_FAILURE() << "odd number of hex digits in \"" << hex << "\"";
    }
    return bytes;
}

std::string toHex(const void* data, std::size_t length)
{
    static const char kDigits[] = "0123456789ABCDEF";
    const unsigned char* p = static_cast<const unsigned char*>(data);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0) text += ' ';
        text += kDigits[p[i] >> 4];
        text += kDigits[p[i] & 0x0F];
    }
    return text;
}

std::string toHex(const Bytes& bytes)
{
    return toHex(bytes.data(), bytes.size());
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace testsupport
