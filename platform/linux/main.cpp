// The client on the desktop, headless or in a window: see ClientShell.h and --help.
#include <cstdio>
#include <memory>
#include <string>

#include "CCHugePages.h"
#include "ClientShell.h"
#include "DesktopWindow.h"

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
    // Start-up's small blocks (a record, an index, a parsed file) had faulted page by page: 4,500 faults
    // at 100 times the shipped rows, 600 on a heap reserved huge. Set up once the client is to run, not
    // for a usage message.
    cocos2d::ccSetUpStartUpHeap();
    std::string strWhy;
    if (!checkResourceFolder(options, strWhy)) {
        std::fprintf(stderr, "client: %s\n", strWhy.c_str());
        return 2;
    }
    std::unique_ptr<DesktopWindow> pWindow;
    if (options.window) {
        pWindow = DesktopWindow::open(static_cast<int>(options.width), static_cast<int>(options.height), strWhy);
        if (!pWindow) {
            std::fprintf(stderr, "client: --window: %s\n", strWhy.c_str());
            return 2;
        }
    }
    return runClientShell(options, nullptr, pWindow.get());
}
