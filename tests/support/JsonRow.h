#ifndef TESTS_SUPPORT_JSONROW_H
#define TESTS_SUPPORT_JSONROW_H

#include <string>

#include "CSJsonValue.h"

// One JSON row object from its text, as a record's constructor takes it.
CSJson::Value jsonRow(const std::string& strJson);

#endif
