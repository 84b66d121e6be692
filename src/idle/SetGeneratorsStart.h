#pragma once
#include <vector>

#include "platform/Component.h"

namespace rw {

class Generator;
struct GeneratorData;

// The parent of the generator objects, holding every generator's data in generator order.
class SetGeneratorsStart : public platform::Component {
public:
    std::vector<GeneratorData>* generators = nullptr;
    std::vector<Generator*> objects;  // the children's generators, in the same order

    // Gives the i-th generator object the i-th data, numbers it and enables it.
    void ActivateGenerators();
    Generator* At(int32_t number) const;
    // Coins per second of every bought generator.
    double TotalProductionPerSecond() const;
};

}  // namespace rw
