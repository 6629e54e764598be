#include "commands.h"

#include "console.h"

#include "formats/qlc/qlcexport.h"
#include "model/fixture.h"

namespace qx7::cli {

namespace {

// Writes the profile as a QLC+ fixture definition: to `output`, or for "-" to standard output.
int exportQlc(const QString &file, const QString &output)
{
    const std::optional<Fixture> fixture = openForOutput(file, output);
    if (!fixture)
        return Failure;
    return writeOutput(output, exportQlcDefinition(*fixture));
}

} // namespace

int runExport(const Invocation &call)
{
    return exportQlc(call.files.first(), call.output);
}

} // namespace qx7::cli
