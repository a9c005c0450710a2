/*
 * Reads resource files straight from disk and picks facts out of them: raw text, parsed JSON, the
 * names inside a layout tree, whether a table holds an id. Nothing is kept between calls, so each
 * call that needs a file reads it again.
 */
#include "ShippedResources.h"

#include <fstream>
#include <sstream>

#include "CSJsonReader.h"
#include "TestPaths.h"

namespace shippedresources {

const std::filesystem::path kRoot(GAME_RESOURCE_ROOT);

std::string readText(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on disk; a file that cannot be opened gives an empty
    // text.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::set<std::string> namesIn(const CSJson::Value& node)
{
    std::set<std::string> names;
    if (node.isObject()) {
        if (node.isMember("name") && node["name"].isString()) names.insert(node["name"].asString());
        // Goes down every member whatever its key, so names at any depth are found; repeated names
        // collapse in the set.
        for (const std::string& key : node.getMemberNames()) {
            const std::set<std::string> inner = namesIn(node[key]);
            names.insert(inner.begin(), inner.end());
        }
    } else if (node.isArray()) {
        for (CSJson::Value::UInt i = 0; i < node.size(); ++i) {
            const std::set<std::string> inner = namesIn(node[i]);
            names.insert(inner.begin(), inner.end());
        }
    }
    return names;
}

CSJson::Value parse(const std::filesystem::path& path)
{
    CSJson::Value document;
    CSJson::Reader().parse(readText(path), document, false);
    return document;
}

bool tableHasRow(const char* pszTable, const char* pszKey, int nId)
{
    const CSJson::Value rows = parse(kRoot / "data" / (std::string(pszTable) + ".json"));
    // Text cells never match, so a key written "7" is not id 7.
    for (CSJson::Value::UInt i = 0; i < rows.size(); ++i)
        if (rows[i][pszKey].isInt() && rows[i][pszKey].asInt() == nId) return true;
    return false;
}

std::string allSheets()
{
    std::string strSheets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / "android"))
        if (entry.path().extension() == ".plist") strSheets += readText(entry.path());
    return strSheets;
}

}  // namespace shippedresources
