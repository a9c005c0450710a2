#include "CoreData/Base64.h"

const std::string base64_chars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789+/";

namespace {

const unsigned char kNotInAlphabet = 0xFF;

// Index of each byte in the alphabet, kNotInAlphabet for a byte that ends the data.
struct AlphabetIndex
{
    unsigned char index[256];
    AlphabetIndex()
    {
        for (unsigned char& entry : index) entry = kNotInAlphabet;
        for (unsigned char i = 0; i < 64; ++i) index[static_cast<unsigned char>(base64_chars[i])] = i;
    }
};

const unsigned char* alphabetIndex()
{
    static const AlphabetIndex s_index;
    return s_index.index;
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
    // Chat lines from other players come through here, up to tens of kilobytes each: the bytes go straight
    // into storage sized once, four characters at a time.
    const unsigned char* index = alphabetIndex();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::string bytes(size / 4 * 3 + 2, '\0');
    char* out = &bytes[0];
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        const unsigned a = index[in[i]], b = index[in[i + 1]], c = index[in[i + 2]], d = index[in[i + 3]];
        // Only kNotInAlphabet has bits above the six of an index.
        if (((a | b | c | d) & 0xC0) != 0) break;
        const unsigned group = (a << 18) | (b << 12) | (c << 6) | d;
        *out++ = static_cast<char>((group >> 16) & 0xFF);
        *out++ = static_cast<char>((group >> 8) & 0xFF);
        *out++ = static_cast<char>(group & 0xFF);
    }
    // The last group, cut short by the end or by the first character outside the alphabet.
    unsigned int group = 0;
    int collected = 0;
    for (; i < size && collected < 3; ++i) {
        const unsigned value = index[in[i]];
        if (value == kNotInAlphabet) break;
        group = (group << 6) | value;
        ++collected;
    }
    if (collected >= 2) {
        group <<= 6 * (4 - collected);
        *out++ = static_cast<char>((group >> 16) & 0xFF);
        if (collected == 3) *out++ = static_cast<char>((group >> 8) & 0xFF);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}
