// Desktop shell of the client: points the engine at the resource folder, loads
// the settings, texts and data tables the game starts from, and reports them;
// on request runs frames and writes screenshots of them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameDataSetup.h"
#include "Screenshots.h"

namespace {

struct Options
{
    std::string resources = GAME_RESOURCE_ROOT;
    std::vector<ScreenshotRequest> screenshots;
};

void printUsage(const char* program)
{
    std::printf("usage: %s [--resources DIR] [--screenshot FRAME:FILE]...\n", program);
}

// 0 on success, 1 to stop with success (help), 2 on a bad argument.
int parseArguments(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            options.resources = argv[++i];
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            ScreenshotRequest request;
            if (!parseScreenshotRequest(argv[++i], request)) {
                std::fprintf(stderr, "client: --screenshot takes FRAME:FILE with FRAME from 1, not %s\n", argv[i]);
                return 2;
            }
            options.screenshots.push_back(request);
        } else if (std::strcmp(argv[i], "--help") == 0) {
            printUsage(argv[0]);
            return 1;
        } else {
            std::fprintf(stderr, "client: unknown argument %s\n", argv[i]);
            printUsage(argv[0]);
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (int nResult = parseArguments(argc, argv, options)) return nResult == 1 ? 0 : nResult;

    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath(options.resources);
    std::printf("client: resources at %s\n", options.resources.c_str());

    // Each loader logs what it could not read, naming the file and the id, and loads the rest.
    SystemConfig config;
    LocalString texts;
    GameModuleData data;
    registerAndLoadTables(data);

    std::printf("client: settings %zu, game server %s:%d, resource version %s\n",
                config.getKeyValueMap().size(), config.getServerIp().c_str(), config.getServerPort(),
                config.getVersion().c_str());
    std::printf("client: texts %zu\n", texts.getKeyValueMap().size());
    std::printf("client: data tables %zu of %zu\n", data.getLoadedTableCount(), data.getTableList().size());
    const bool tablesLoaded = data.getLoadedTableCount() == data.getTableList().size();
    const bool screenshotsWritten = runScreenshots(options.screenshots);
    return tablesLoaded && screenshotsWritten ? 0 : 1;
}
