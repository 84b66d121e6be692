#pragma once
#include "stats/AmountToString.h"
#include "stats/StringManager.h"

namespace rw {

// A 32-bit amount in the whole-number cash format.
class ValueToString : public AmountToString<float, &StringManager::FormatCash> {};

}  // namespace rw
