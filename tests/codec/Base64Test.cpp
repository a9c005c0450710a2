// Base64 of the chat payload: the RFC 4648 vectors, and the lenient decoder
// that ends the data at padding or at any character outside the alphabet.
#include <gtest/gtest.h>

#include "CoreData/Base64.h"

namespace {

struct Vector
{
    std::string bytes;
    std::string text;
};

TEST(Base64, RoundTripOverLengthsZeroToFive)
{
    const Vector rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {std::string("\xFF\x00\xFE\x7F\x80", 5), "/wD+f4A="},
    };
    for (const Vector& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string encoded = base64_encode(reinterpret_cast<const unsigned char*>(row.bytes.data()),
                                                  static_cast<unsigned int>(row.bytes.size()));
        EXPECT_EQ(row.text, encoded);
        EXPECT_EQ(row.bytes, base64_decode(encoded));
    }
}

TEST(Base64, LenientDecodeCases)
{
    const Vector rows[] = {
        {"foo", "Zm9v YmFy"},   // a space ends the data
        {"foo", "Zm9v\nYmFy"},  // so does a line break
        {"foob", "Zm9vYg"},     // two characters without padding
        {"fooba", "Zm9vYmE"},   // three characters without padding
        {"foo", "Zm9vY"},       // a single leftover character gives nothing
        {"fo", "Zm8=Zm8="},     // the first "=" ends the data
        {"", "-Zm9v"},          // so does any character outside the alphabet
        {"foob", "Zm9vYm-FZm9v"},  // also inside a group of four, with whole groups after it
    };
    for (const Vector& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.bytes, base64_decode(row.text));
    }
}

TEST(Base64, AlphabetIsTheStandardOne)
{
    ASSERT_EQ(64u, base64_chars.size());
    EXPECT_EQ('A', base64_chars[0]);
    EXPECT_EQ('a', base64_chars[26]);
    EXPECT_EQ('0', base64_chars[52]);
    EXPECT_EQ("+/", base64_chars.substr(62));
}

}  // namespace
