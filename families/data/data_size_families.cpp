/*
 * Defines the data size and data flow rate families of frmData. Each unit table gives sizes in one
 * base unit, and each family wraps its table with its menu names. Because both families show their
 * result undivided, the size rule for a pair reduces to source size over target size. For example,
 * Kb to Bit gives 1024 / 0.125 = 8192, and Nibble to Byte gives 0.5.
 */
#include "data_families.h"

#include <array>

namespace vc::data_window {
namespace {

// Sizes in bytes; every multiple is a power of two, short forms included.
constexpr std::array kDataSizeUnits{
    UnitItem{{"FromB", "From B", "", "B"}, {"ToB", "To B", "", "B"}, 1},
    UnitItem{{"FromBit", "From Bit", "", "Bit"}, {"ToBit", "To Bit", "", "Bit"}, 0.125},
    UnitItem{{"FromByte", "From Byte", "", "Byte"}, {"ToByte", "To Byte", "", "Byte"}, 1},
    UnitItem{{"FromChar", "From Char", "", "Char"}, {"ToChar", "To Char", "", "Char"}, 1},
    UnitItem{{"FromCharacter", "From Character", "", "Character"},
             {"ToCharacter", "To Character", "", "Character"},
             1},
    UnitItem{{"FromData", "From Data", "", "Data"}, {"ToData", "To Data", "", "Data"}, 1},
    UnitItem{{"FromGb", "From Gb", "", "Gb"}, {"ToGb", "To Gb", "", "Gb"}, 1073741824},
    UnitItem{{"FromGigabyte", "From Gigabyte", "", "Gigabyte"},
             {"ToGigabyte", "To Gigabyte", "", "Gigabyte"},
             1073741824},
    UnitItem{{"FromKb", "From Kb", "", "Kb"}, {"ToKb", "To Kb", "", "Kb"}, 1024},
    UnitItem{{"FromKilobyte", "From Kilobyte", "", "Kilobyte"},
             {"ToKilobyte", "To Kilobyte", "", "Kilobyte"},
             1024},
    UnitItem{{"FromMb", "From Mb", "", "Mb"}, {"ToMb", "To Mb", "", "Mb"}, 1048576},
    UnitItem{{"FromMegabyte", "From Megabyte", "", "Megabyte"},
             {"ToMegabyte", "To Megabyte", "", "Megabyte"},
             1048576},
    UnitItem{
        {"FromNibble", "From Nibble", "", "Nibble"}, {"ToNibble", "To Nibble", "", "Nibble"}, 0.5},
    UnitItem{{"FromTb", "From Tb", "", "Tb"}, {"ToTb", "To Tb", "", "Tb"}, 1099511627776},
    UnitItem{{"FromTerabyte", "From Terabyte", "", "Terabyte"},
             {"ToTerabyte", "To Terabyte", "", "Terabyte"},
             1099511627776},
};

// Sizes in Bps; a Byte/s has always counted ten of them.
constexpr std::array kFlowRateUnits{
    UnitItem{{"FromBaud", "From Baud", "", "Baud"}, {"ToBaud", "To Baud", "", "Baud"}, 1},
    UnitItem{{"FromBps", "From Bps", "", "Bps"}, {"ToBps", "To Bps", "", "Bps"}, 1},
    UnitItem{{"FromCps", "From Cps", "", "Cps"}, {"ToCps", "To Cps", "", "Cps"}, 10},
    UnitItem{{"FromDataFlowRate", "From Data Flow Rate", "", "Data Flow Rate"},
             {"ToDataFlowRate", "To Data Flow Rate", "", "Data Flow Rate"},
             10},
    UnitItem{
        {"FromBytes", "From Byte/s", "", "Byte/s"}, {"ToBytes", "To Byte/s", "", "Byte/s"}, 10},
};

} // namespace

// The family is a function-local static constexpr, so every call returns the same object, built at
// compile time. It writes the window's shared result slot.
const MenuFamily& dataSizeFamily() {
    static constexpr MenuFamily family{{.name = "data size",
                                        .units = kDataSizeUnits,
                                        .resultSlot = kSharedResult,
                                        .displayDivisor = kUndivided},
                                       {"mnuData1", "&Data", "mnuSource", "mnuSo", "mnuTarget"}};
    return family;
}

// This family is built the same way. Within it, Byte/s to Bps gives 10 / 1 = 10, and Baud to Cps
// gives 1 / 10 = 0.1.
const MenuFamily& dataFlowRateFamily() {
    static constexpr MenuFamily family{
        {.name = "data flow rate",
         .units = kFlowRateUnits,
         .resultSlot = kSharedResult,
         .displayDivisor = kUndivided},
        {"mnuDataFlowRate", "&Data Flow Rate", "mnuSource1", "mnuTargette", "mnuTarget1"}};
    return family;
}

} // namespace vc::data_window
