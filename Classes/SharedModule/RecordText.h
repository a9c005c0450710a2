#ifndef GAMEMODULE_RECORDTEXT_H
#define GAMEMODULE_RECORDTEXT_H

#include <string>

// Numbers inside list-valued table texts ("11|12", "20101_3", "10_999"). Unlike the lenient reads
// that turn any text into some number, a part that is not a whole decimal number is refused, so a
// broken cell never becomes id 0 and gets looked up.
namespace RecordText {
// An optional sign and decimal digits only, within 32 bits.
bool readInt(const std::string& strText, int& nValue);
}  // namespace RecordText

#endif
