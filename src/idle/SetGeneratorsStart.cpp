/*
 * Ties generator objects to their data by index and sums the production of the purchased ones.
 */
#include "idle/SetGeneratorsStart.h"

#include "idle/Generator.h"
#include "idle/GeneratorData.h"

namespace rw {

void SetGeneratorsStart::ActivateGenerators() {
    if (!generators) return;
    // Stops at the shorter of the two lists.
    for (size_t i = 0; i < objects.size() && i < generators->size(); ++i) {
        (*generators)[i].generatorNumber = static_cast<int32_t>(i);
        // This points into the vector, so growing or reallocating it later requires another
        // ActivateGenerators call.
        objects[i]->generatorData = &(*generators)[i];
        objects[i]->SetEnabled(true);
    }
}

Generator* SetGeneratorsStart::At(int32_t number) const {
    if (number < 0 || static_cast<size_t>(number) >= objects.size()) return nullptr;
    return objects[static_cast<size_t>(number)];
}

double SetGeneratorsStart::TotalProductionPerSecond() const {
    double total = 0;
    if (!generators) return total;
    for (const GeneratorData& data : *generators) {
        if (data.purchased) total += data.productionPerSecond;
    }
    return total;
}

}  // namespace rw
