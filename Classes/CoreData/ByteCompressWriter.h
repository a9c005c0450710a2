#pragma once

#include <cstddef>
#include <string>

// Bounded writer of a request body in the varint codec of ByteCompressStream.
//
// A field that does not fit before the end of the buffer, a string longer than
// 32,767 bytes or a list of more than 32,767 elements is refused: nothing of it
// is written and the writer is marked failed. Failure is sticky, so a refused
// body is never sent half-written; getError() says why.
class ByteCompressWriter
{
public:
    enum class Error
    {
        None,
        NoRoom,
        StringTooLong,
        ListTooLong,
    };

    ByteCompressWriter(char* buffer, std::size_t capacity);

    void writeInt8(signed char value) { writeVarint(static_cast<unsigned char>(value)); }
    void writeInt16(short value) { writeVarint(static_cast<unsigned short>(value)); }
    void writeInt32(int value) { writeVarint(static_cast<unsigned int>(value)); }
    void writeInt64(long long value) { writeVarint(static_cast<unsigned long long>(value)); }
    // Writes the text up to its first NUL byte, as the static codec does.
    void writeString(const std::string& text);
    void writeString(const char* text);
    // A list's element count, written as a 16-bit varint.
    void writeCount(std::size_t count);

    bool failed() const { return m_eError != Error::None; }
    Error getError() const { return m_eError; }
    // Bytes written so far.
    std::size_t getSize() const { return m_nPosition; }

private:
    // Values below 128, most of every body, are written here without a call; longer ones and every
    // refusal go through writeLongVarint.
    void writeVarint(unsigned long long pattern)
    {
        if (pattern < 0x80 && m_eError == Error::None && m_nPosition < m_nCapacity) {
            m_pBuffer[m_nPosition++] = static_cast<unsigned char>(pattern);
            return;
        }
        writeLongVarint(pattern);
    }
    void writeLongVarint(unsigned long long pattern);
    void refuse(Error error);

    unsigned char* m_pBuffer;
    std::size_t m_nCapacity;
    std::size_t m_nPosition = 0;
    Error m_eError = Error::None;
};

const char* describeWriterError(ByteCompressWriter::Error error);
