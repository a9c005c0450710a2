/*
 * Splits a field list into the names that differInRecord pairs by position with fields.
 */
#include "support/RecordComparison.h"

#include "Common/Units/FieldSplit.h"

namespace testsupport {
namespace recordcomparison {

std::vector<std::string> fieldNames(const char* fieldList)
{
    return splitNameList(fieldList);
}

}  // namespace recordcomparison
}  // namespace testsupport
