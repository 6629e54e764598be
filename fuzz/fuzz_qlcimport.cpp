// Any bytes imported as a QLC+ fixture definition: every mode the import takes becomes a fixture
// within the channel table's limits, the three derived pages accept it, and when it passes the
// save checks its profile opens and saves to the same bytes.
#include "fuzzcheck.h"

#include "model/fixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "profile/qlcimport.h"
#include "tables/pageentry.h"

using namespace qx7;
using namespace qx7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString fileName = QStringLiteral("fuzz.qxf");
    const QlcReadResult read = readQlcDefinition(bytes, fileName);
    if (!read.ok()) {
        require(read.error.contains(fileName), "a refusal does not name the file", read.error);
        return 0;
    }
    const QlcDefinition &definition = read.definition;
    require(!definition.modes.isEmpty(), "a definition without modes is read");
    // Every mode, but a bounded number of them: a file of thousands of tiny modes tells nothing
    // more and would only slow the fuzzer down.
    for (int m = 0; m < definition.modes.size() && m < 16; ++m) {
        const ImportResult imported = importMode(definition, m);
        if (!imported.ok())
            continue;
        Fixture fixture = imported.fixture;
        requireSoundFixture(fixture);
        requireChannelLimits(fixture);
        require(fixture.value >= 1, "an imported fixture without channels");
        require(fixture.file == ProfileFileState{}, "an import remembers a file");

        for (const PageEntry &entry : {enterColourMix(fixture, Origin::PageButton),
                                       enterGoboShow(fixture, Origin::PageButton),
                                       enterCmyWheel(fixture, Origin::PageButton)}) {
            require(entry.show && entry.message.isEmpty(), "a derived page refuses an import",
                    entry.message);
        }
        require(!fixture.hasPendingMarks(), "marks left after entering every page");
        requireSoundFixture(fixture);
        if (!ProfileWriter::validate(fixture).isEmpty())
            continue;

        const QByteArray written = ProfileWriter::buildProfile(fixture);
        const ProfileReader::ParseResult parsed = ProfileReader::parse(written);
        require(parsed.profile.has_value(), "the profile of an import is refused", parsed.error);
        Fixture reopened;
        const QStringList messages = ProfileReader::applyProfile(reopened, *parsed.profile);
        require(messages.isEmpty(), "the profile of an import opens with messages",
                messages.join(u'|'));
        require(ProfileWriter::buildProfile(reopened) == written,
                "the profile of an import saves to other bytes");
    }
    return 0;
}
