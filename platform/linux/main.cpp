// Desktop shell of the client: finds the resource folder and starts the game.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void printUsage(const char* program)
{
    std::printf("usage: %s [--resources DIR]\n", program);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string resources = GAME_RESOURCE_ROOT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            printUsage(argv[0]);
            return 0;
        } else {
            std::fprintf(stderr, "client: unknown argument %s\n", argv[i]);
            printUsage(argv[0]);
            return 2;
        }
    }

    const char* required[] = {"data/usr/config.xml", "data/usr/language.xml"};
    int missing = 0;
    for (const char* name : required) {
        const std::string path = resources + "/" + name;
        const bool present = isFile(path);
        std::printf("client: %s %s\n", present ? "found" : "missing", path.c_str());
        missing += present ? 0 : 1;
    }
    return missing == 0 ? 0 : 1;
}
