#pragma once

// What the benchmark programs share: a figure printed against its target, and added to the
// closing table of `make bench`.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace qx7::bench {

// The file named by QX7_BENCH_SUMMARY, to which judged figures are added for the closing table
// of `make bench`; none when unset.
inline std::FILE *summaryFile()
{
    static std::FILE *file = [] {
        const QByteArray path = qgetenv("QX7_BENCH_SUMMARY");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
    }();
    return file;
}

// Prints a figure against its target (a negative value: not measured); `summary` also adds it
// to the closing table.
inline void printTarget(
    const char *what, double value, double limit, const char *unit, const QString &summary = {})
{
    const bool measured = value >= 0;
    const char *verdict = !measured ? "-" : value <= limit ? "met" : "MISSED";
    if (measured) {
        std::printf(
            "  %-44s %10.2f%s  target <= %.2f%s  %s\n", what, value, unit, limit, unit, verdict);
    } else {
        std::printf("  %-44s %10s   target <= %.2f%s\n", what, "not measured", limit, unit);
    }
    if (std::FILE *file = summaryFile(); file && !summary.isEmpty()) {
        const QByteArray text = measured ? QByteArray::number(value, 'f', 2) + unit
                                         : QByteArrayLiteral("not measured");
        std::fprintf(file, "%s\t%s\t<= %.2f%s\t%s\n", qPrintable(summary), text.constData(), limit,
            unit, verdict);
        std::fflush(file);
    }
}

} // namespace qx7::bench
