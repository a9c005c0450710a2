// The least a client start-up has to do with its data: read every file it names and parse it, JSON with
// rapidjson in place (comments allowed, as the client's tables) and XML with tinyxml2, nothing built
// from the result. Each file's text and tree are freed before the next file is read, as a program that
// only parses does: the memory the client keeps (its tables) is part of what it costs. Usage: parse_only ROOT [FILE]...; FILE relative to ROOT. No files measures the
// process floor: start, dynamic linking, exit. Exits 1 naming the first file it could not read or parse.
// Its heap is set up as the client's, so that neither side's ratio is the memory system's.

#include <fcntl.h>
#include <rapidjson/document.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "CCHugePages.h"

namespace {

// One read of the size fstat gives, a zero after the bytes: the way the client reads a table.
bool readFile(const std::string& path, std::unique_ptr<char[]>& text, std::size_t& length)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        length = static_cast<std::size_t>(st.st_size);
        text.reset(new char[length + 1]);
        std::size_t filled = 0;
        while (ok && filled < length) {
            const ssize_t count = ::read(fd, text.get() + filled, length - filled);
            ok = count > 0;
            filled += ok ? static_cast<std::size_t>(count) : 0;
        }
        text[length] = '\0';
    }
    ::close(fd);
    return ok;
}

bool endsWith(const char* text, const char* suffix)
{
    const std::size_t length = std::strlen(text);
    const std::size_t tail = std::strlen(suffix);
    return length >= tail && std::strcmp(text + length - tail, suffix) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ROOT [FILE]...\n", argv[0]);
        return 2;
    }
    cocos2d::ccSetUpStartUpHeap();
    const std::string root = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::unique_ptr<char[]> text;
        std::size_t length = 0;
        bool ok = readFile(root + argv[i], text, length);
        if (ok && endsWith(argv[i], ".json")) {
            rapidjson::Document table;
            table.ParseInsitu<rapidjson::kParseCommentsFlag>(text.get());
            ok = !table.HasParseError();
        } else if (ok) {
            tinyxml2::XMLDocument document;
            ok = document.Parse(text.get(), length) == tinyxml2::XML_SUCCESS;
        }
        if (!ok) {
            std::fprintf(stderr, "parse_only: could not read or parse %s%s\n", root.c_str(), argv[i]);
            return 1;
        }
    }
    return 0;
}
