#include "CoreData/Base64.h"

const std::string base64_chars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789+/";

namespace {

// Index of c in the alphabet, or -1 for a character that ends the data.
int alphabetIndex(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64_encode(unsigned char const* bytes, unsigned int length)
{
    std::string text;
    text.reserve((static_cast<std::size_t>(length) + 2) / 3 * 4);
    for (unsigned int i = 0; i < length; i += 3) {
        const unsigned int left = length - i;
        unsigned int group = static_cast<unsigned int>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned int>(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        text += base64_chars[(group >> 18) & 0x3F];
        text += base64_chars[(group >> 12) & 0x3F];
        text += left > 1 ? base64_chars[(group >> 6) & 0x3F] : '=';
        text += left > 2 ? base64_chars[group & 0x3F] : '=';
    }
    return text;
}

std::string base64_decode(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    unsigned int group = 0;
    int collected = 0;
    for (unsigned char c : text) {
        const int index = alphabetIndex(c);
        if (index < 0) {
            break;
        }
        group = (group << 6) | static_cast<unsigned int>(index);
        if (++collected == 4) {
            bytes += static_cast<char>((group >> 16) & 0xFF);
            bytes += static_cast<char>((group >> 8) & 0xFF);
            bytes += static_cast<char>(group & 0xFF);
            group = 0;
            collected = 0;
        }
    }
    if (collected >= 2) {
        group <<= 6 * (4 - collected);
        bytes += static_cast<char>((group >> 16) & 0xFF);
        if (collected == 3) {
            bytes += static_cast<char>((group >> 8) & 0xFF);
        }
    }
    return bytes;
}
