// The client on the desktop, headless: see ClientShell.h and --help.
#include <cstdio>
#include <string>

#include "ClientShell.h"

int main(int argc, char** argv)
{
    ShellOptions options;
    options.resources = GAME_RESOURCE_ROOT;
    switch (parseShellOptions(argc, argv, options)) {
    case ParseResult::kHelp:
        printShellUsage(argv[0]);
        return 0;
    case ParseResult::kError:
        printShellUsage(argv[0]);
        return 2;
    case ParseResult::kRun:
        break;
    }
    std::string strWhy;
    if (!checkResourceFolder(options, strWhy)) {
        std::fprintf(stderr, "client: %s\n", strWhy.c_str());
        return 2;
    }
    return runClientShell(options);
}
