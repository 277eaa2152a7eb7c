// One whole target conversion against a floor made of the same steps done by the
// standard library alone.

#include "core/conversion.h"
#include "core/window_tables.h"
#include "families/category_tables.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

namespace {

// The inputs cycle in turn, so each iteration converts different text, including a negative value
// and a value below one.
const std::array<std::string, 4> kInputs{"1", "123.456", "-359.68628", "0.000314159"};

// Tables, item lookups and source selection are all set up once, outside the timed loop. Both item
// names are dereferenced unchecked, so they must exist in the length table.
void WholeConversion(benchmark::State& state) {
    const vc::WindowTables tables(vc::lengthWindowTable());
    const auto source = *tables.findItem("FromMiles");
    const auto target = *tables.findItem("ToKilometers");
    const vc::QuantityFamily& family = tables.families()[source.family];
    vc::SourceSelection selection;
    vc::SelectSourceUnit(family, selection, source.unit);
    vc::ResultValue result = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& input = kInputs[i++ % kInputs.size()];
        auto conversion =
            vc::ConvertToTargetUnit(family, selection, target.unit, result, [&] { return input; });
        benchmark::DoNotOptimize(conversion);
    }
}
BENCHMARK(WholeConversion);

// A lower bound built from the same steps: parse, scale, narrow to float, then print seven
// significant digits.
void StandardLibraryFloor(benchmark::State& state) {
    const double factor = 160.9344;
    std::size_t i = 0;
    for (auto _ : state) {
        // A copy of the input is made on each iteration, adding one string copy to the floor.
        const std::string input = kInputs[i++ % kInputs.size()];
        double value = 0;
        std::from_chars(input.data(), input.data() + input.size(), value);
        const float stored = static_cast<float>(value * factor);
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       stored / 100.0f, std::chars_format::general, 7);
        std::string text(buffer.data(), end.ptr);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(StandardLibraryFloor);

} // namespace

// Supplies main, which runs both registered benchmarks.
BENCHMARK_MAIN();
