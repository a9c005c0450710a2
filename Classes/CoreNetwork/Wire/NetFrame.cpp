/*
 * Packs and parses the headers of the game-server connection and cuts the incoming byte stream
 * into frames. A request header is written in two stages, first when the packet is built and again
 * when it gets its sequence number and check byte. Received bytes enter FrameCutter through
 * append, and next can then be called until it stops returning kFrame.
 */
#include "CoreNetwork/Wire/NetFrame.h"

namespace netframe {

std::uint32_t readLength(const char* bytes)
{
    // Unsigned bytes keep values above 0x7F from sign-extending into the higher bits.
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

void writeLength(char* bytes, std::uint32_t length)
{
    bytes[0] = static_cast<char>((length >> 24) & 0xFF);
    bytes[1] = static_cast<char>((length >> 16) & 0xFF);
    bytes[2] = static_cast<char>((length >> 8) & 0xFF);
    bytes[3] = static_cast<char>(length & 0xFF);
}

// Each round multiplies by 101, keeps 8 bits and mixes in the next input. Sequence 1, module 1,
// method 0 and length 8 give 116, 197, 185, 245, 169 and finally 173.
unsigned char checkByte(unsigned char sequence, unsigned char module, unsigned char method,
                        std::uint32_t length)
{
    const unsigned kMultiplier = 101;
    unsigned x = sequence ^ 0x75u;
    x = ((x * kMultiplier) & 0xFF) ^ module;
    x = ((x * kMultiplier) & 0xFF) ^ method;
    x = ((x * kMultiplier) & 0xFF) ^ (length & 0xFF);
    x = ((x * kMultiplier) & 0xFF) ^ ((length >> 8) & 0xFF);
    return static_cast<unsigned char>(x * kMultiplier);
}

void writeQueuedHeader(char* packet, std::uint32_t length, int module, int method)
{
    writeLength(packet, length);
    packet[4] = static_cast<char>(module);
    packet[5] = static_cast<char>(method);
}

void writeRequestHeader(char* packet, int module, int method, unsigned char sequence)
{
    // The length survives from the queued header. Bytes 4 and 5, which held module and method
    // there, are overwritten below, so both must come from the parameters.
    const std::uint32_t length = readLength(packet);
    const unsigned char m = static_cast<unsigned char>(module);
    const unsigned char t = static_cast<unsigned char>(method);
    packet[4] = static_cast<char>(checkByte(sequence, m, t, length));
    packet[5] = static_cast<char>(sequence);
    packet[6] = static_cast<char>(m);
    packet[7] = static_cast<char>(t);
}

void FrameCutter::append(const char* data, std::size_t length)
{
    // Drop what was consumed before growing, so the buffer stays one frame large.
    if (m_readOffset > 0) {
        m_readOverBuffer.erase(m_readOverBuffer.begin(), m_readOverBuffer.begin() + m_readOffset);
        m_readOffset = 0;
    }
    m_readOverBuffer.insert(m_readOverBuffer.end(), data, data + length);
}

FrameCutter::Result FrameCutter::next(Frame& frame)
{
    const std::size_t available = getBufferedSize();
    if (available < 4) return kNeedMore;
    const char* front = m_readOverBuffer.data() + m_readOffset;
    if (m_packetLen == 0) {
        const std::uint32_t length = readLength(front);
        // Checked before anything is buffered for it.
        if (length < kMinFrameLength || length > kMaxFrameLength) return kBadLength;
        // Kept across calls, so a frame that arrives in pieces has its length checked once.
        m_packetLen = length;
    }
    if (available < m_packetLen) return kNeedMore;

    frame.module = static_cast<signed char>(front[5]);
    frame.command = static_cast<unsigned char>(front[6]);
    frame.message.assign(front + 6, front + m_packetLen);
    // With 10 bytes waiting and a length of 7, this leaves 3, and the next call returns kNeedMore.
    m_readOffset += m_packetLen;
    m_packetLen = 0;
    if (m_readOffset == m_readOverBuffer.size()) {
        m_readOverBuffer.clear();
        m_readOffset = 0;
    }
    return kFrame;
}

std::uint32_t FrameCutter::getFrontLength() const
{
    if (getBufferedSize() < 4) return 0;
    return readLength(m_readOverBuffer.data() + m_readOffset);
}

void FrameCutter::reset()
{
    m_readOverBuffer.clear();
    m_readOffset = 0;
    m_packetLen = 0;
}

}  // namespace netframe
