// The client on the desktop, headless or in a window: see ClientShell.h and --help.
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "CCHugePages.h"
#include "ClientShell.h"
#include "DesktopWindow.h"

int main(int argc, char** argv)
{
    // Memory the heap is given back is kept for the next taker rather than handed to the system and
    // faulted in afresh: start-up reads each table file into memory of its own and frees it. The heap's
    // first 64 MB are taken at once in huge pages: start-up's small blocks (a record, an index, a
    // parsed file) had faulted page by page, 3,400 faults at 100 times the shipped rows.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    cocos2d::ccReserveHugeHeap(size_t(64) << 20);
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
