#pragma once
#include "core/PlayerData.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

namespace rw {

// The stored form of the player record: every field under its own name. Reading leaves the fields
// the stored record lacks (an older save) as they are, and keeps the record's wiring.
void ReadFields(const platform::JsonReader& reader, PlayerData& record);
void WriteFields(platform::JsonWriter& writer, const PlayerData& record);

}  // namespace rw
