/*
 * Checks that getFileContents returns a file byte for byte, and that on failure it returns false
 * and leaves the caller's string empty.
 */
#include "CCFileUtils.h"
#include "testing/HarnessTest.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

class FileContentsTest : public cocos2d::testing::HarnessTest
{
protected:
    bool read(const std::string& path, std::string& contents)
    {
        return cocos2d::CCFileUtils::sharedFileUtils()->getFileContents(path, contents);
    }
};

TEST_F(FileContentsTest, EveryByteIsReadWhateverTheSize)
{
    // Covers the empty file, a single byte, both sides of the 4095 to 4096 step, and a size many
    // times larger.
    for (std::size_t size : {0u, 1u, 4095u, 4096u, 70000u}) {
        SCOPED_TRACE(size);
        std::string written(size, 'x');
        // Puts varied bytes among the x's, zero included (at index 0 and again at 1792), so
        // reading that stops at a NUL is caught.
        for (std::size_t i = 0; i < size; i += 7) written[i] = static_cast<char>(i % 256);
        const std::string path = m_harness.writablePath() + "file.bin";
        ASSERT_TRUE(cocos2d::testing::writeFile(path, written));
        // Old text must be replaced, even by an empty file.
        std::string contents = "stale";
        ASSERT_TRUE(read(path, contents));
        EXPECT_EQ(contents, written);
    }
}

// A folder or a pipe in place of a file is refused at once; a pipe must not wait for a writer.
TEST_F(FileContentsTest, WhatIsNotAPlainFileIsRefusedWithALogLine)
{
    const std::string pipe = m_harness.writablePath() + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {m_harness.writablePath(), pipe, m_harness.writablePath() + "missing"}) {
        SCOPED_TRACE(path);
        std::string contents = "stale";
        EXPECT_FALSE(read(path, contents));
        EXPECT_TRUE(contents.empty());
    }
    EXPECT_TRUE(m_harness.captureLog().contains("Get data from file(" + pipe + ") failed!"))
        << m_harness.captureLog().joined();
}

}  // namespace
