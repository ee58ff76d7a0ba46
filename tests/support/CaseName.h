// Every table of test cases names its cases. A case prints as its name wherever
// the test framework shows a parameter (the test listing, a failure), not as the
// bytes of its record: write QV_PRINTS_CASE_NAME(Case) beside the case's struct.
#pragma once

#include <ostream>

namespace qv::test {

template <class Case>
void PrintCaseName(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace qv::test

#define QV_PRINTS_CASE_NAME(Case)                                           \
    [[maybe_unused]] inline void PrintTo(const Case& c, std::ostream* os) { \
        ::qv::test::PrintCaseName(c, os);                                   \
    }
