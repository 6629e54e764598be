// Any bytes opened as a profile: the reader answers with a profile or a reason, and whatever it
// accepts and the save checks pass is written back to bytes that read the same.
#include "model/fixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace qx7;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProfileReader::ParseResult parsed = ProfileReader::parse(bytes);
    if (!parsed.profile) {
        if (parsed.error.isEmpty())
            std::abort();
        return 0;
    }
    Fixture fixture;
    ProfileReader::applyProfile(fixture, *parsed.profile);
    if (!ProfileWriter::validate(fixture).isEmpty())
        return 0;
    const QByteArray written = ProfileWriter::buildProfile(fixture);
    const ProfileReader::ParseResult again = ProfileReader::parse(written);
    if (!again.profile)
        std::abort();
    Fixture reread;
    ProfileReader::applyProfile(reread, *again.profile);
    if (ProfileWriter::buildProfile(reread) != written)
        std::abort();
    return 0;
}
