#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"

namespace testsupport {

namespace recordcomparison {

template <class T>
struct IsList : std::false_type
{
};
template <class T>
struct IsList<std::vector<T>> : std::true_type
{
};

// The names of a record's field list, in its order.
std::vector<std::string> fieldNames(const char* fieldList);

template <class T>
std::string show(const T& value)
{
    std::ostringstream text;
    if constexpr (std::is_same_v<T, std::string>) {
        text << '"' << value << '"';
    } else {
        // Widened, so that an int8 field shows as a number.
        text << static_cast<long long>(value);
    }
    return text.str();
}

template <class T>
bool differ(const T& expected, const T& actual, const std::string& path, std::string& difference);

template <class R>
bool differInRecord(const R& expected, const R& actual, const std::string& path, std::string& difference)
{
    const std::string prefix = path.empty() ? "" : path + ".";
    if (expected.present != actual.present) {
        difference = prefix + "present: expected " + show(expected.present) + ", got " + show(actual.present);
        return true;
    }
    const std::vector<std::string> names = fieldNames(R::fieldNames());
    bool found = false;
    std::size_t index = 0;
    expected.fields([&](const auto&... expectedField) {
        actual.fields([&](const auto&... actualField) {
            ((found = found || differ(expectedField, actualField, prefix + names.at(index), difference),
              ++index),
             ...);
        });
    });
    return found;
}

template <class T>
bool differ(const T& expected, const T& actual, const std::string& path, std::string& difference)
{
    if constexpr (protocol::IsRecord<T>::value) {
        return differInRecord(expected, actual, path, difference);
    } else if constexpr (IsList<T>::value) {
        if (expected.size() != actual.size()) {
            difference = (path.empty() ? "list" : path) + ": expected " + std::to_string(expected.size()) +
                         " elements, got " +
                         std::to_string(actual.size());
            return true;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (differ(expected[i], actual[i], path + "[" + std::to_string(i) + "]", difference)) return true;
        }
        return false;
    } else {
        if (expected == actual) return false;
        difference = (path.empty() ? "value" : path) + ": expected " + show(expected) + ", got " + show(actual);
        return true;
    }
}

}  // namespace recordcomparison

// Compares two decoded values through the records' own field lists, element by element and into
// nested records, and names the first field that differs with both of its values:
// "roles[0].playerId: expected 300, got 0". Usable with EXPECT_TRUE.
template <class T>
::testing::AssertionResult sameValue(const T& expected, const T& actual)
{
    std::string difference;
    if (!recordcomparison::differ(expected, actual, "", difference)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "first difference at " << difference;
}

}  // namespace testsupport
