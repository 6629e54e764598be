#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace qx7::fuzz {

// A broken property aborts with what broke, so that libFuzzer keeps the input as a crash.
inline void require(bool holds, const char *what, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s %s\n", what, qPrintable(detail));
    std::abort();
}

inline void requireNoProblem(const QString &problem)
{
    require(problem.isEmpty(), "", problem);
}

} // namespace qx7::fuzz
