// Inputs made to cost much: each reader must stay linear in its input and bounded in memory,
// whatever a description asks it to expand. Every case runs in a child process of its own, so
// that its peak memory is its own; the child times the read and reports how much the peak
// resident memory grew.
//
//   - QLC+: modes that each switch a channel by an alias, at two sizes four times apart: the
//     time must grow with the size, not with its square.
//   - OFL: 50 000 available channels in one file.
//   - GDTF: a small archive, whose read once reserved the format's whole size cap.
//
// Then each reader on plain, real-looking definitions of 2, 4, 8 and 16 MiB: each doubling of
// the input may cost at most about twice the time and memory.

#include "summary.h"

#include "formats/formats.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qx7;
using namespace Qt::StringLiterals;
using bench::printTarget;

// A figure of /proc/self/status in kB: VmHWM, the peak resident memory, or VmPeak, the peak
// address space (a reservation that is never touched shows only there).
qint64 statusKb(const QByteArray &key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// A QLC+ definition of `modes` modes, each of a channel of its own that a trigger channel
// switches by an alias in that mode: as many channels as modes.
QByteArray qlcAliases(int modes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FixtureDefinition>\n"
                     "<FixtureDefinition xmlns=\"http://www.qlcplus.org/FixtureDefinition\">\n"
                     " <Manufacturer>Bench</Manufacturer>\n <Model>Aliases</Model>\n"
                     " <Type>Other</Type>\n"
                     " <Channel Name=\"Fine\" Preset=\"IntensityDimmerFine\"/>\n";
    for (int m = 0; m < modes; ++m) {
        xml += " <Channel Name=\"Dimmer " + QByteArray::number(m)
            + "\" Preset=\"IntensityDimmer\"/>\n";
    }
    xml += " <Channel Name=\"Switch\">\n  <Group Byte=\"0\">Maintenance</Group>\n"
           "  <Capability Min=\"0\" Max=\"255\">Fine dimmer";
    for (int m = 0; m < modes; ++m) {
        xml += "<Alias Mode=\"M" + QByteArray::number(m) + "\" Channel=\"Dimmer "
            + QByteArray::number(m) + "\" With=\"Fine\"/>";
    }
    xml += "</Capability>\n </Channel>\n";
    for (int m = 0; m < modes; ++m) {
        xml += " <Mode Name=\"M" + QByteArray::number(m) + "\"><Channel Number=\"0\">Dimmer "
            + QByteArray::number(m) + "</Channel><Channel Number=\"1\">Switch</Channel></Mode>\n";
    }
    return xml + "</FixtureDefinition>\n";
}

// An Open Fixture Library fixture with `channels` available channels, one mode using the first.
QByteArray oflChannels(int channels)
{
    QByteArray json = R"({"$schema": "https://raw.githubusercontent.com/OpenLightingProject/)"
                      R"(open-fixture-library/master/schemas/fixture.json", "name": "Channels",)"
                      R"( "categories": ["Dimmer"], "meta": {"authors": ["bench"], )"
                      R"("createDate": "2026-12-18", "lastModifyDate": "2026-12-18"},)"
                      R"( "availableChannels": {)";
    for (int c = 0; c < channels; ++c) {
        json += (c ? ", " : "") + QByteArray("\"Dimmer ") + QByteArray::number(c)
            + R"(": {"capability": {"type": "Intensity"}})";
    }
    return json + R"(}, "modes": [{"name": "One", "channels": ["Dimmer 0"]}]})";
}

constexpr qsizetype MiB = 1024 * 1024;

// A QLC+ definition of about `size` bytes: channels of 16 capabilities each, and modes of 36
// of them.
QByteArray qlcOfSize(qsizetype size)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FixtureDefinition>\n"
                     "<FixtureDefinition xmlns=\"http://www.qlcplus.org/FixtureDefinition\">\n"
                     " <Manufacturer>Bench</Manufacturer>\n <Model>Large</Model>\n"
                     " <Type>Moving Head</Type>\n";
    QByteArray modes;
    int channels = 0;
    while (xml.size() + modes.size() < size - 200) {
        const QByteArray name = "Gobo " + QByteArray::number(channels);
        xml += " <Channel Name=\"" + name + "\">\n  <Group Byte=\"0\">Gobo</Group>\n";
        for (int c = 0; c < 16; ++c) {
            xml += "  <Capability Min=\"" + QByteArray::number(c * 16) + "\" Max=\""
                + QByteArray::number(c * 16 + 15) + "\">Gobo " + QByteArray::number(c)
                + "</Capability>\n";
        }
        xml += " </Channel>\n";
        if (channels % 36 == 0)
            modes += (channels ? " </Mode>\n" : "") + QByteArray(" <Mode Name=\"M")
                + QByteArray::number(channels / 36) + "\">\n";
        modes += "  <Channel Number=\"" + QByteArray::number(channels % 36) + "\">" + name
            + "</Channel>\n";
        ++channels;
    }
    return xml + modes + " </Mode>\n</FixtureDefinition>\n";
}

// An OFL fixture of about `size` bytes: channels of 8 wheel slots each, and modes of 36 of them.
QByteArray oflOfSize(qsizetype size)
{
    QByteArray json = R"({"$schema": "https://raw.githubusercontent.com/OpenLightingProject/)"
                      R"(open-fixture-library/master/schemas/fixture.json", "name": "Large",)"
                      R"( "categories": ["Moving Head"], "meta": {"authors": ["bench"], )"
                      R"("createDate": "2026-12-18", "lastModifyDate": "2026-12-18"},)"
                      R"( "availableChannels": {)";
    QByteArray modes;
    int channels = 0;
    while (json.size() + modes.size() < size - 200) {
        const QByteArray name = "Gobo " + QByteArray::number(channels);
        json += (channels ? ", \"" : "\"") + name + R"(": {"capabilities": [)";
        for (int c = 0; c < 8; ++c) {
            json += (c ? ", " : "") + QByteArray(R"({"dmxRange": [)") + QByteArray::number(c * 32)
                + ", " + QByteArray::number(c * 32 + 31)
                + R"(], "type": "WheelSlot", "slotNumber": )" + QByteArray::number(c + 1) + "}";
        }
        json += "]}";
        if (channels % 36 == 0) {
            modes += (channels ? "]}, " : "") + QByteArray(R"({"name": "M)")
                + QByteArray::number(channels / 36) + R"(", "channels": [)";
        }
        modes += (channels % 36 ? ", \"" : "\"") + name + "\"";
        ++channels;
    }
    return json + R"(}, "modes": [)" + modes + "]}]}";
}

// A GDTF description of about `size` bytes: modes of 64 channels, each a logical channel of a
// function with 16 channel sets.
QByteArray gdtfDescriptionOfSize(qsizetype size)
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<GDTF DataVersion="1.1"><FixtureType Manufacturer="Bench" Name="Large" ShortName="Large" LongName="Large" FixtureTypeID="00000000-0000-0000-0000-000000000001">
<AttributeDefinitions><FeatureGroups><FeatureGroup Name="Gobo"><Feature Name="Gobo"/></FeatureGroup></FeatureGroups>
<Attributes><Attribute Name="Gobo1" Feature="Gobo.Gobo" Pretty="G1"/></Attributes></AttributeDefinitions>
<Geometries><Geometry Name="Base"/></Geometries><DMXModes>
)";
    int mode = 0;
    while (xml.size() < size - 200) {
        xml += "<DMXMode Geometry=\"Base\" Name=\"M" + QByteArray::number(mode++)
            + "\"><DMXChannels>\n";
        for (int c = 0; c < 64 && xml.size() < size - 200; ++c) {
            xml += "<DMXChannel DMXBreak=\"1\" Default=\"0/1\" Geometry=\"Base\" Offset=\""
                + QByteArray::number(c + 1)
                + "\"><LogicalChannel Attribute=\"Gobo1\"><ChannelFunction Attribute=\"Gobo1\" "
                  "DMXFrom=\"0/1\" Name=\"Gobo\">\n";
            for (int set = 0; set < 16; ++set) {
                xml += "<ChannelSet DMXFrom=\"" + QByteArray::number(set * 16) + "/1\" Name=\"Gobo "
                    + QByteArray::number(set) + "\" WheelSlotIndex=\"0\"/>\n";
            }
            xml += "</ChannelFunction></LogicalChannel></DMXChannel>\n";
        }
        xml += "</DMXChannels></DMXMode>\n";
    }
    return xml + "</DMXModes></FixtureType></GDTF>\n";
}

// A .gdtf archive holding `description`, compressed as the real ones are.
bool writeGdtf(const QString &path, const QByteArray &description)
{
    int error = 0;
    zip_t *archive
        = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    zip_source_t *source
        = zip_source_buffer(archive, description.constData(), zip_uint64_t(description.size()), 0);
    const bool added = source && zip_file_add(archive, "description.xml", source, 0) >= 0;
    if (!added)
        zip_source_free(source);
    return zip_close(archive) == 0 && added;
}

struct Measured
{
    double ms = -1;
    double residentMb = -1; // how far the peak resident memory grew
    double addressMb = -1; // how far the peak address space grew
    bool read = false;
};

// Reads `path` in a child process: how long the read took and how far the peak memory grew.
Measured readInChild(const QString &path)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const qint64 resident = statusKb("VmHWM");
        const qint64 address = statusKb("VmPeak");
        const auto start = std::chrono::steady_clock::now();
        const Result<Import::Definition> read = Import::readDefinition(path);
        const std::chrono::duration<double, std::milli> took
            = std::chrono::steady_clock::now() - start;
        const Measured m { took.count(), double(statusKb("VmHWM") - resident) / 1024.0,
            double(statusKb("VmPeak") - address) / 1024.0, bool(read.value) };
        if (!read.value)
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(read.message()));
        [[maybe_unused]] const ssize_t written = ::write(ends[1], &m, sizeof m);
        ::_exit(0);
    }
    ::close(ends[1]);
    Measured m;
    if (child < 0 || ::read(ends[0], &m, sizeof m) != ssize_t(sizeof m))
        m = {};
    ::close(ends[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return m;
}

// The median of `runs` reads of the same file.
Measured medianOf(const QString &path, int runs)
{
    std::vector<Measured> all;
    for (int r = 0; r < runs; ++r)
        all.push_back(readInChild(path));
    std::sort(
        all.begin(), all.end(), [](const Measured &a, const Measured &b) { return a.ms < b.ms; });
    return all[all.size() / 2];
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each reader at 2, 4, 8 and 16 MiB: the time and peak memory of each size, and the largest
// step from one size to the next, judged.
bool scalingFigures(const QTemporaryDir &dir, int reads)
{
    struct Reader
    {
        const char *name;
        const char *suffix;
        QByteArray (*make)(qsizetype);
    };
    const Reader readers[] = {
        { "QLC+", "qxf", &qlcOfSize },
        { "OFL", "json", &oflOfSize },
        { "GDTF", "gdtf", &gdtfDescriptionOfSize },
    };
    // Below the 16 MiB size cap of the text formats.
    const qsizetype sizes[] = { 2 * MiB, 4 * MiB, 8 * MiB, 16 * MiB - 64 * 1024 };
    std::printf("\n  Each reader at 2, 4, 8 and 16 MiB (of XML or JSON; GDTF's description inside "
                "its archive)\n");
    bool ok = true;
    for (const Reader &reader : readers) {
        double worstTime = 0;
        double worstMemory = 0;
        double largestShare = 0;
        Measured previous;
        for (const qsizetype size : sizes) {
            const QString path = dir.filePath(QString::fromLatin1(reader.name) + u'-'
                + QString::number(size) + u'.' + QLatin1StringView(reader.suffix));
            const QByteArray bytes = reader.make(size);
            const bool written = QLatin1StringView(reader.suffix) == "gdtf"_L1
                ? writeGdtf(path, bytes)
                : write(path, bytes);
            if (!written)
                return false;
            const Measured m = medianOf(path, reads);
            std::printf("  %-6s %6.1f MiB %9.1f ms  peak +%6.1f MB resident (%.1fx the input)%s\n",
                reader.name, double(bytes.size()) / MiB, m.ms, m.residentMb,
                m.residentMb * 1024 * 1024 / double(bytes.size()), m.read ? "" : "  (refused)");
            ok = ok && m.read;
            if (previous.ms > 0) {
                worstTime = std::max(worstTime, m.ms / previous.ms);
                worstMemory = std::max(worstMemory, m.residentMb / previous.residentMb);
            }
            largestShare = std::max(largestShare, m.residentMb * MiB / double(bytes.size()));
            previous = m;
        }
        const QString name = QString::fromLatin1(reader.name);
        printTarget(qPrintable(name + u": time at twice the input"_s), ok ? worstTime : -1, 2.2,
            "x", name + u", each doubling of the input: time"_s);
        printTarget(qPrintable(name + u": peak memory at twice the input"_s), ok ? worstMemory : -1,
            2.2, "x", name + u", each doubling of the input: memory"_s);
        printTarget(qPrintable(name + u": peak memory over the input"_s), ok ? largestShare : -1,
            3.0, "x", name + u", peak memory over the input"_s);
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // "--reads N": the reads of each case (5, and 3 of each size), fewer for a quick look.
    int runs = 5;
    int sizeReads = 3;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(u"--reads"_s); at > 0 && at + 1 < arguments.size())
        runs = sizeReads = std::max(1, arguments[at + 1].toInt());
    const QString smallQlc = dir.filePath(u"aliases-small.qxf"_s);
    const QString largeQlc = dir.filePath(u"aliases-large.qxf"_s);
    const QString ofl = dir.filePath(u"channels.json"_s);
    const QByteArray small = qlcAliases(5000);
    const QByteArray large = qlcAliases(20000);
    if (!write(smallQlc, small) || !write(largeQlc, large) || !write(ofl, oflChannels(50000)))
        return 1;
    const QString gdtf = QStringLiteral(QX7_SOURCE_DIR "/tests/data/gdtf/acme-ae610-beam.gdtf");

    std::printf(
        "Readers on inputs made to cost much (medians of %d reads, each in a child)\n", runs);
    const Measured a = medianOf(smallQlc, runs);
    const Measured b = medianOf(largeQlc, runs);
    const Measured c = medianOf(ofl, runs);
    const Measured d = medianOf(gdtf, runs);
    const auto row = [](const char *what, qsizetype bytes, const Measured &m) {
        std::printf("  %-40s %8.1f KB %9.2f ms  peak +%.1f MB resident, +%.1f MB address space%s\n",
            what, bytes / 1024.0, m.ms, m.residentMb, m.addressMb, m.read ? "" : "  (refused)");
    };
    row("QLC+, 5 000 modes switched by aliases", small.size(), a);
    row("QLC+, 20 000 modes switched by aliases", large.size(), b);
    row("OFL, 50 000 available channels", QFile(ofl).size(), c);
    row("GDTF, a small archive", QFile(gdtf).size(), d);
    std::printf("\n  Against the targets\n");
    // Four times the input: a linear reader takes about four times as long.
    const double growth = a.ms > 0 && b.ms > 0 ? b.ms / a.ms : -1;
    printTarget("QLC+ aliases: 4x the input, time grows", growth, 6.0, "x",
        u"QLC+ aliases, time at 4x the input"_s);
    printTarget(
        "OFL, 50 000 available channels", c.ms, 1000.0, " ms", u"OFL, 50 000 available channels"_s);
    // What the read may take before a limit on the address space (ulimit -v) refuses it.
    const bool scaled = scalingFigures(dir, sizeReads);
    printTarget("GDTF, small archive: address space grows", d.read ? d.addressMb : -1, 64.0, " MB",
        u"GDTF, small archive, peak address space"_s);
    return scaled ? 0 : 1;
}
