#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The frame formats of the game-server connection, described here only.
//
// Request, as a request class hands it to the controller (writeQueuedHeader):
// 4-byte big-endian total length L (header included), module id, method id,
// two bytes left for the wire header, then the body.
// Request, as sent (writeRequestHeader): the same length, check byte,
// sequence number, module id, method id, then the body.
// Reply or push, as received: 4-byte big-endian total length L, one byte the
// client does not read, module id (signed), command id, then the body.
// Commands below 100 answer the request on the wire; 100 and above are pushes.
namespace netframe {

const int kRequestHeaderSize = 8;
const int kFrameHeaderSize = 7;
// A frame must at least hold its module and command bytes.
const std::uint32_t kMinFrameLength = kFrameHeaderSize;
// The largest message the game receives is a fight playback: two formations
// of at most nine units over a bounded number of rounds, each action a few
// dozen bytes, far below 256 KiB. Sixteen times that still refuses a length
// that only a broken or hostile stream carries, before anything is buffered.
const std::uint32_t kMaxFrameLength = 4 * 1024 * 1024;
const int kFirstPushCommand = 100;

std::uint32_t readLength(const char* bytes);
void writeLength(char* bytes, std::uint32_t length);

// The check byte of a request: 8-bit arithmetic over sequence, module, method
// and the low 16 bits of the total length.
unsigned char checkByte(unsigned char sequence, unsigned char module, unsigned char method,
                        std::uint32_t length);

// Writes the header of a request packet as the request classes build it.
void writeQueuedHeader(char* packet, std::uint32_t length, int module, int method);

// Writes the wire header of a request packet (length already in bytes 0-3)
// from the given module and method, so a packet can be sent again unchanged
// after a reconnect with a new sequence number.
void writeRequestHeader(char* packet, int module, int method, unsigned char sequence);

struct Frame
{
    int module = 0;
    unsigned char command = 0;
    // From the command byte to the end of the frame.
    std::vector<char> message;
};

// Cuts server frames out of a byte stream, whatever the read boundaries.
class FrameCutter
{
public:
    enum Result
    {
        kNeedMore,
        kFrame,
        kBadLength,
    };

    void append(const char* data, std::size_t length);
    // Takes the next complete frame off the front of the buffer. kBadLength
    // leaves the buffer as it is; the connection is then dropped with it.
    Result next(Frame& frame);
    void reset();

    // The length of the frame being assembled, 0 while none has been read.
    std::uint32_t getPacketLength() const { return m_packetLen; }
    std::size_t getBufferedSize() const { return m_readOverBuffer.size() - m_readOffset; }
    // The length field at the front of the buffer, 0 when fewer than 4 bytes wait.
    std::uint32_t getFrontLength() const;

private:
    std::vector<char> m_readOverBuffer;
    std::size_t m_readOffset = 0;
    std::uint32_t m_packetLen = 0;
};

}  // namespace netframe
