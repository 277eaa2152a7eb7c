/*
 * Dispatches each category to the accessor that builds its window table.
 */
#include "category_tables.h"

namespace vc {

// Each case returns a reference to a table that lives for the whole program.
const WindowTable& categoryTable(CategoryId id) {
    switch (id) {
    case CategoryId::Length:
        return lengthWindowTable();
    case CategoryId::Square:
        return squareWindowTable();
    case CategoryId::Weight:
        return weightWindowTable();
    case CategoryId::Electric:
        return electricWindowTable();
    case CategoryId::Temperature:
        return temperatureWindowTable();
    case CategoryId::Liquid:
        return liquidWindowTable();
    case CategoryId::TimeVel:
        return timeVelWindowTable();
    case CategoryId::Luminan:
        return luminanWindowTable();
    case CategoryId::Data:
        return dataWindowTable();
    }
    // Reached only for a CategoryId outside the nine enumerators, such as one cast from an
    // integer; it falls back to the length table.
    return lengthWindowTable();
}

} // namespace vc
