/*
 * Passes float and double values to the conversions in Json, while the header handles the other
 * types itself.
 */
#include "platform/JsonWriter.h"

#include "platform/Json.h"

namespace rw::platform {

nlohmann::json JsonWriter::ToJson(float value) { return Json::FromFloat(value); }

nlohmann::json JsonWriter::ToJson(double value) { return Json::FromDouble(value); }

}  // namespace rw::platform
