#include "commands.h"

#include "console.h"

#include "formats/json/profilejson.h"
#include "model/fixture.h"

namespace qx7::cli {

namespace {

// Makes a profile from a JSON document as "Save" would write the fixture it describes.
int build(const QString &file, const QString &output)
{
    if (outputIsInput(file, output))
        return Failure;
    const Result<QByteArray> read = readInput(file, ProfileJson::MaxBytes);
    if (!read.value) {
        warn(read.messages());
        return Failure;
    }
    Result<Fixture> described = ProfileJson::fixtureFromJson(*read.value, shownName(file));
    if (!described.value) {
        warn(described.messages());
        return Failure;
    }
    return saveTo(*described.value, output);
}

} // namespace

int runBuild(const Invocation &call)
{
    return build(call.files.first(), call.output);
}

} // namespace qx7::cli
