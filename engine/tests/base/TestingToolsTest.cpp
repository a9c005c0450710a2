/*
 * Tests the test helpers themselves: the PNG writer and the harness's temporary writable folder.
 * The PNG is read back as raw bytes and checked at the fixed offsets of its chunks.
 */
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace {

class TestingToolsTest : public cocos2d::testing::HarnessTest
{
};

// Reads four bytes, most significant first, so offset + 4 must not exceed the size. The cast to
// unsigned char stops bytes from 0x80 up from being sign-extended.
unsigned int bigEndianAt(const std::string& bytes, size_t offset)
{
    unsigned int value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

TEST_F(TestingToolsTest, WritePngProducesAHeaderWithTheSize)
{
    const std::string path = m_harness.writablePath() + "img/hero.png";
    ASSERT_TRUE(cocos2d::testing::writePng(path, 120, 77));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 8 bytes of signature, 25 for IHDR (length 4, type 4, data 13, checksum 4) and 12 for an
    // empty IEND. There is no image data.
    ASSERT_EQ(bytes.size(), 8u + 25u + 12u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndianAt(bytes, 16), 120u);
    EXPECT_EQ(bigEndianAt(bytes, 20), 77u);
    // A chunk's checksum covers its type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, so the stored value follows at 29.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);
    EXPECT_EQ(bigEndianAt(bytes, 29), static_cast<unsigned int>(crc));
    EXPECT_EQ(bytes.substr(37, 4), "IEND");
}

TEST(TestingToolsStandaloneTest, EachHarnessHasItsOwnWritableFolderRemovedAfterwards)
{
    // Declared outside the block so that the path outlives the first harness, whose destructor
    // removes the folder.
    std::string firstPath;
    {
        cocos2d::testing::Harness first;
        firstPath = first.writablePath();
        ASSERT_TRUE(cocos2d::testing::writeFile(firstPath + "file.txt", "x"));
    }
    EXPECT_FALSE(std::ifstream(firstPath + "file.txt").good());
    cocos2d::testing::Harness second;
    EXPECT_NE(second.writablePath(), firstPath);
}

}  // namespace
