// Any bytes imported as a DMX chart: see chartImportProblem for what must hold.
#include "fileproperties.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    qx7::fuzz::requireNoProblem(qx7::test::chartImportProblem(bytes));
    return 0;
}
