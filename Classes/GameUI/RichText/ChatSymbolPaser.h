#ifndef GAMEUI_RICHTEXT_CHATSYMBOLPASER_H
#define GAMEUI_RICHTEXT_CHATSYMBOLPASER_H

class CCSymbol;
class CCSymbolEditor;

// The byte form of a chat message's symbols (little-endian):
//   int16 length of what follows, then per symbol an int8 type and its fields:
//   1 text        string
//   2 goods link  int8 quality - 1, int64 goods id, int32 kind, string name
//   3 emoticon    int8 index
//   4 head        string text, int8 chat type, int64 sender id, int16 VIP, int16 value,
//                 string sender name, string receiver name, int64 receiver id
// where a string is an int16 byte count and UTF-8 bytes. Received data comes from another player's
// client: a message that is short, names an unknown type, ends inside a symbol, or whose length does
// not match the bytes exactly is dropped whole, with a log line.
class ChatSymbolPaser
{
public:
    enum SymbolType
    {
        kSymbolText = 1,
        kSymbolGoodsLink = 2,
        kSymbolPhiz = 3,
        kSymbolMsgHead = 4,
    };

    ChatSymbolPaser();
    ~ChatSymbolPaser();
    ChatSymbolPaser(const ChatSymbolPaser&) = delete;
    ChatSymbolPaser& operator=(const ChatSymbolPaser&) = delete;

    // Writes the editor's symbols; the bytes stay valid until the next call. An empty editor, or one
    // too large for the length field, gives null and 0 (the latter logged). Only text, goods link,
    // emoticon and head symbols can be written: any other kind is a programming error.
    void getSymbolData(CCSymbolEditor* pEditor, unsigned char*& pData, int& nLength);
    // Appends the symbols of the data to the editor; false, the editor unchanged, when the data is
    // malformed. Goods links take the editor's linker.
    bool paserSymbolData(CCSymbolEditor* pEditor, const unsigned char* pData, int nLength);

    // The symbol of the type byte at the cursor, read; null when the type is unknown or the symbol
    // does not fit the bytes left.
    static CCSymbol* newSymbolWithData(void*& pCursor, int& nRemaining);
    // The type byte of a symbol's exact class, 0 for a class that has none.
    static int symbolType(CCSymbol* pSymbol);

private:
    unsigned char* m_pBuffer;
    int m_nCapacity;
};

#endif
