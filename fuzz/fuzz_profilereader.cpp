// Any bytes opened as a profile: the reader answers with a profile or a reason, and what opens
// is a fixture the editor could have made. Once it passes the save checks, its profile opens
// again without a word, saves to the same bytes, and gives the same fixture (up to what a
// profile cannot carry, see throughProfile).
#include "fuzzcheck.h"
#include "throughprofile.h"

#include "model/fixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"

using namespace qx7;
using namespace qx7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ProfileReader::ParseResult parsed = ProfileReader::parse(bytes);
    if (!parsed.profile) {
        require(!parsed.error.isEmpty(), "refused without a reason");
        return 0;
    }
    Fixture opened;
    ProfileReader::applyProfile(opened, *parsed.profile);
    requireSoundFixture(opened);
    require(opened.value == parsed.profile->channels.size(), "count not taken from the file");
    require(!opened.hasPendingMarks(), "opening left a page to enter");
    if (!ProfileWriter::validate(opened).isEmpty())
        return 0;

    const QByteArray written = ProfileWriter::buildProfile(opened);
    const ProfileReader::ParseResult again = ProfileReader::parse(written);
    require(again.profile.has_value(), "a saved profile is refused", again.error);
    Fixture reopened;
    const QStringList messages = ProfileReader::applyProfile(reopened, *again.profile);
    require(messages.isEmpty(), "a saved profile opens with messages", messages.join(u'|'));
    require(ProfileWriter::validate(reopened).isEmpty(), "a saved profile fails the checks",
            ProfileWriter::validate(reopened));
    require(ProfileWriter::buildProfile(reopened) == written, "a resave changes the bytes");
    const Fixture expected = test::throughProfile(opened);
    require(reopened == expected, "a saved profile opens to another fixture",
            test::difference(expected, reopened));
    return 0;
}
