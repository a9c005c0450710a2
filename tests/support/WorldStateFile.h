#pragma once

// A stand-in world kept in a file, as a game server keeps its roles: the role's state (its counters,
// backpack, heroes, pieces, tasks, chests, shops, stages, guide) as a JSON object tagged with the format,
// its version and the world's name. The server run by hand (tools/scripted-server --state FILE) loads
// the world from its file and saves it after every answer that changed it; a file that is damaged, of
// another format or of another world is refused and left as it is.

#include <mutex>
#include <string>

namespace testsupport {

class StandInWorld;

// The tag and version a state file carries.
extern const char* const kWorldStateFormat;
const int kWorldStateVersion = 1;

// The state text of the world of that name.
std::string worldStateText(const StandInWorld& world, const std::string& strWorld);
// Reads a state text into the world of that name: "" when read, else what is wrong with it, the world
// left unchanged.
std::string readWorldState(const std::string& strText, const std::string& strWorld, StandInWorld& world);
// The world a state text names; "" for a text that is not a state of this format.
std::string worldOfState(const std::string& strText);

// Writes the text to the path so that the path holds either its old text or the new one whole, whatever
// stops the writer: a temporary file beside it, synced, renamed over it. "" when written, else what
// failed.
std::string writeFileWhole(const std::string& strPath, const std::string& strText);
// The file's text: false when it does not exist; strError names a file that exists and cannot be read.
bool readWholeFile(const std::string& strPath, std::string& strText, std::string& strError);

// The state file of one world.
class WorldStateFile
{
public:
    WorldStateFile(std::string strPath, std::string strWorld);

    // Loads the file into the world when it exists: "" when loaded or when there is no file yet, else one
    // line naming the file and what is wrong with it (the world and the file untouched).
    std::string load(StandInWorld& world);
    // Writes the world when its state changed since the last load or save: "" or one line naming the file
    // and what failed.
    std::string save(const StandInWorld& world);
    const std::string& path() const { return m_strPath; }

private:
    std::mutex m_mutex;
    std::string m_strPath;
    std::string m_strWorld;
    // The text the file holds as this server last read or wrote it.
    std::string m_strSaved;
};

}  // namespace testsupport
