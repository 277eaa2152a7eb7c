/*
 * Declares one table accessor per category window, a list of all categories, and a dispatcher that
 * picks a table by id.
 */
#pragma once
// The tables of the nine category windows, in the order the program lists them.

#include "core/family_data.h"

#include <array>

namespace vc {

enum class CategoryId {
    Length,
    Square,
    Weight,
    Electric,
    Temperature,
    Liquid,
    TimeVel,
    Luminan,
    Data
};

// Holds every enumerator in declaration order, for code that visits each window in turn.
inline constexpr std::array kAllCategories{
    CategoryId::Length,   CategoryId::Square,      CategoryId::Weight,
    CategoryId::Electric, CategoryId::Temperature, CategoryId::Liquid,
    CategoryId::TimeVel,  CategoryId::Luminan,     CategoryId::Data};

const WindowTable& lengthWindowTable();
const WindowTable& squareWindowTable();
const WindowTable& weightWindowTable();
const WindowTable& electricWindowTable();
const WindowTable& temperatureWindowTable();
const WindowTable& liquidWindowTable();
const WindowTable& timeVelWindowTable();
const WindowTable& luminanWindowTable();
const WindowTable& dataWindowTable();

// Returns the same table as the matching named accessor.
const WindowTable& categoryTable(CategoryId id);

} // namespace vc
