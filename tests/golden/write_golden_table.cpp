// Writes the golden table of unit pairs to standard output, from the family tables as they
// stand. The golden table test holds the tables to tests/golden/unit_pairs.tsv; when a
// change to a family table is meant, regenerate the file from the build directory's tool:
//
//     cmake --build build --target write_golden_table
//     build/tests/golden/write_golden_table > tests/golden/unit_pairs.tsv
//
// and review its diff line by line before committing it: each changed line is a pair that
// now converts, is named or shows differently, and nothing else checks that it should.

#include "golden_table.h"

#include <iostream>

int main() {
    std::cout << vc::golden::formatTable(vc::golden::liveRows());
    return std::cout.flush() ? 0 : 1;
}
