#pragma once
#include "stats/AmountToString.h"
#include "stats/StringManager.h"

namespace rw {

// A 64-bit amount in the cash format.
class DoubleValueToString : public AmountToString<double, &StringManager::FormatCashDouble> {};

}  // namespace rw
