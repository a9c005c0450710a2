/*
 * Decodes UTF-8 strictly and counts characters on top of that one decoder. The byte lengths it
 * returns add up to the size of the text, so callers can walk the original string with them.
 */
#include "ccUTF8.h"

NS_CC_BEGIN

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Lead byte: sequence length and the first bits; 0 for a byte that cannot start a character.
size_t sequenceLength(unsigned char lead, unsigned int& bits)
{
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool isValidScalar(unsigned int codePoint, size_t length)
{
    // Smallest code point for each length, which rejects overlong forms: E0 80 80 decodes to 0,
    // below 0x800.
    static const unsigned int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
           (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::vector<CCUtf8Char> ccUtf8Decode(const std::string& text)
{
    std::vector<CCUtf8Char> chars;
    size_t at = 0;
    while (at < text.size()) {
        unsigned int codePoint = 0;
        const size_t length = sequenceLength(static_cast<unsigned char>(text[at]), codePoint);
        // Checking the end here keeps text[at + i] in range below.
        bool valid = length > 0 && at + length <= text.size();
        for (size_t i = 1; valid && i < length; ++i) {
            const unsigned char byte = static_cast<unsigned char>(text[at + i]);
            valid = isContinuation(byte);
            // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        if (valid && isValidScalar(codePoint, length)) {
            chars.push_back(CCUtf8Char{codePoint, length});
            at += length;
        } else {
            // Skips one byte only, so decoding resumes at the next: E4 B8 "a" yields two
            // replacements, then "a".
            chars.push_back(CCUtf8Char{kCCReplacementCharacter, 1});
            ++at;
        }
    }
    return chars;
}

unsigned int ccUtf8Length(const std::string& text)
{
    return static_cast<unsigned int>(ccUtf8Decode(text).size());
}

size_t ccUtf8LastCharLength(const std::string& text)
{
    const std::vector<CCUtf8Char> chars = ccUtf8Decode(text);
    return chars.empty() ? 0 : chars.back().byteLength;
}

NS_CC_END
