/*
 * Reads the analytics event file line by line; a file that cannot be opened gives an empty list.
 */
#include "PlatformTestSupport.h"

#include <fstream>

#include "AnalyticsEventFile.h"

std::vector<std::string> analyticsLines()
{
    std::vector<std::string> lines;
    std::ifstream file(AnalyticsEventFile::path());
    for (std::string strLine; std::getline(file, strLine);) lines.push_back(strLine);
    return lines;
}
