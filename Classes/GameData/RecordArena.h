#ifndef GAMEDATA_RECORDARENA_H
#define GAMEDATA_RECORDARENA_H

#include <cstddef>
#include <new>

// Memory for the records of one table, cut from a few large blocks instead of one heap allocation per
// record, and given back all at once. The table holds the arena, and every record made in it holds it
// until the record is destroyed: a record retained after its table has gone stays valid, and the blocks
// go with the last holder. A destroyed record's place is not reused (a table's records live as long as
// the table, as a rule). Not for use from several threads, as the records' counts are not either: every
// arena is made, and its records given back, on the thread that loads the tables.
// A room has no header naming its arena: give() finds the arena from the room's address in the list of
// every arena's blocks (see RecordArena.cpp). A header of 8 bytes had been 0.9 MB of the records at 100
// times the shipped rows.
// At 1,000 rows per table, with a heap allocation per record, the tables' teardown alone had been 12% of
// a load (freeing tens of thousands of small blocks); with the arena it is under 5%.
class RecordArena
{
public:
    // Held once, by its maker.
    RecordArena();
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // The maker lets go.
    void release();
    // Room for nBytes aligned for any record; holds the arena until give() returns it.
    void* take(std::size_t nBytes);
    // Returns the room of a record taken from some arena.
    static void give(void* pRoom);

private:
    // Starts each block taken from the heap, which holds the rooms after it.
    struct Block
    {
        Block* m_pPrevious;
        std::size_t m_nBytes;
    };
    static constexpr std::size_t kFirstBlock = 2048;

    ~RecordArena();
    void drop();
    // Makes [pBegin, pEnd) the room for the rooms taken next, listed as this arena's.
    void useBlock(char* pBegin, char* pEnd);

    // The last block taken from the heap; null while the records fit in m_firstBlock.
    Block* m_pLast;
    char* m_pNext;
    char* m_pEnd;
    std::size_t m_nNextBlock;
    std::size_t m_nHolds;
    // Most tables have a few rows, which fit here. With the first block and a list of the blocks in
    // allocations of their own, an arena had cost three allocations instead of one: at the shipped size,
    // taking rooms went from 60 to 23 thousand instructions a load (callgrind).
    alignas(void*) char m_firstBlock[kFirstBlock];
};

// A Record made in an arena: used and destroyed as a Record, its memory goes back to the arena.
template <class Record>
class ArenaRecord final : public Record
{
public:
    using Record::Record;

    static void* operator new(std::size_t nBytes, RecordArena& arena) { return arena.take(nBytes); }
    static void operator delete(void* pRoom) { RecordArena::give(pRoom); }
    // When the record's constructor throws.
    static void operator delete(void* pRoom, RecordArena&) { RecordArena::give(pRoom); }

    static_assert(alignof(Record) <= alignof(void*), "records are placed at pointer alignment");
};

#endif
