#include "support/RecordComparison.h"

namespace testsupport {
namespace recordcomparison {

std::vector<std::string> fieldNames(const char* fieldList)
{
    std::vector<std::string> names;
    std::string name;
    for (const char* c = fieldList; ; ++c) {
        if (*c == ',' || *c == '\0') {
            names.push_back(name);
            name.clear();
            if (*c == '\0') break;
        } else if (*c != ' ') {
            name.push_back(*c);
        }
    }
    return names;
}

}  // namespace recordcomparison
}  // namespace testsupport
