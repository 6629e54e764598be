/*
 * Tests crash-recovery copies. Recovery::encode and decode turn a RecoveredWork into JSON bytes
 * and back. RecoveryStore keeps copies and locks in a folder that several editors share.
 * FileSnapshot notices when a file has changed on disk, and ProfileCommands::saveProfile asks
 * before replacing such a file. richWork builds a work with many parts set, and the helpers
 * re-encode it with one JSON member swapped to build inputs that decode must refuse or accept. The
 * store tests run several stores on one folder to stand for editors started one after another, and
 * one test forks a child whose _exit leaves the locks of an editor that never cleaned up.
 */
#include "files.h"
#include "model/catalogue.h"
#include "pagefixture.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "profilefixtures.h"
#include "session/filesnapshot.h"
#include "session/profilecommands.h"
#include "session/recoverystore.h"
#include "session/sessionmessages.h"
#include "tables/pageentry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// A work that uses every part of a copy: an opened profile with its pages entered, a mark, a
// changed grid cell, a page left pending, the file it came from and a page other than the first.
RecoveredWork richWork()
{
    RecoveredWork work;
    const QString path = dataPath("spot.LDF");
    // Only warns, because a helper that returns a value cannot use QVERIFY. initTestCase catches a
    // failed open by checking that channels were loaded.
    if (openProfileFile(work.fixture, path).refused())
        qWarning("spot.LDF does not open");
    work.fixture.name = u"Spot \u00e9"_s;
    // Leading and trailing spaces must survive the copy as written.
    work.fixture.rows[2].label = u"  odd label "_s;
    // Set raw with its leading zeros, so the copy must keep the cell's text and not a number.
    work.fixture.gobo.setCellRaw(0, 3, u"007"_s);
    work.fixture.pendingMarks[1] = Page::GoboShow;
    work.fixture.pagePending[Page::CmyWheel] = true;
    work.fixture.strobeRanges[1] = { 5, 200, 17 };
    work.fixture.colourMixChannels[2][1] = 9;
    work.file = { .path = path, .pathSet = true, .appendExtension = false };
    // A snapshot of a real file, so the copy must carry an existing file's size, time and
    // checksum.
    work.disk = FileSnapshot::of(path);
    work.page = Page::CmyWheel;
    // Includes milliseconds, so a copy that kept only whole seconds would fail the comparison.
    work.changed = QDateTime(QDate(2026, 12, 18), QTime(1, 2, 3, 456), Qt::UTC);
    return work;
}

QJsonObject encodedObject(const RecoveredWork &work)
{
    // Parsed back into an object so that tests can edit single members before re-serialising.
    return QJsonDocument::fromJson(Recovery::encode(work)).object();
}

QByteArray bytesOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// The copy of richWork() with one member of its fixture replaced.
QByteArray withFixtureMember(const QString &key, const QJsonValue &value)
{
    QJsonObject root = encodedObject(richWork());
    QJsonObject fixture = root[u"fixture"_s].toObject();
    fixture[key] = value;
    root[u"fixture"_s] = fixture;
    return bytesOf(root);
}

QByteArray withRootMember(const QString &key, const QJsonValue &value)
{
    QJsonObject root = encodedObject(richWork());
    root[key] = value;
    return bytesOf(root);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyGivesTheWorkBack_data();
    void copyGivesTheWorkBack();
    void refusedCopies_data();
    void refusedCopies();
    void damagedCopyIsSetAside();
    void copyOfARunningEditorIsNotOffered();
    void copyGoesWhenRemoved();
    void locksOfDeadEditorsGo();
    void leftoversComeOldestFirst();
    void snapshotTellsAChangedFile();
    void saveAsksBeforeReplacingAChangedFile_data();
    void saveAsksBeforeReplacingAChangedFile();
};

void TestRecovery::copyGivesTheWorkBack_data()
{
    QTest::addColumn<RecoveredWork>("work");

    RecoveredWork fresh;
    // Only the time is set on a default work; a fixed value keeps the comparison repeatable.
    fresh.changed = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("new fixture") << fresh;
    QTest::newRow("opened and edited") << richWork();
    RecoveredWork generic = richWork();
    generic.fixture.rows[0].attribute = Attr::GenericShowingLabel;
    // A path without extension, with appendExtension set; the snapshot below is of the .LDF name
    // that does not exist.
    generic.file = { .path = u"/somewhere/unsaved"_s, .pathSet = true, .appendExtension = true };
    generic.disk = FileSnapshot::of(u"/somewhere/unsaved.LDF"_s); // known to be missing
    QTest::newRow("generic label, file gone") << generic;
}

void TestRecovery::copyGivesTheWorkBack()
{
    QFETCH(RecoveredWork, work);
    const std::optional<RecoveredWork> decoded = Recovery::decode(Recovery::encode(work));
    QVERIFY(decoded);
    // Checked part by part below, so a failure names the member that did not survive.
    QVERIFY(decoded->fixture == work.fixture);
    QCOMPARE(decoded->file, work.file);
    QCOMPARE(decoded->disk, work.disk);
    QCOMPARE(decoded->page, work.page);
    QCOMPARE(decoded->changed, work.changed);

    // Through the folder: a copy left by an editor gone is what a new one restores.
    QTemporaryDir folder;
    {
        // The scope destroys this store before the next one opens, as an editor's exit would, and
        // the copy must outlive it.
        RecoveryStore gone(folder.path());
        QVERIFY(gone.write(work));
    }
    RecoveryStore next(folder.path());
    QStringList messages;
    // Problems are reported through messages; an empty list means no file was set aside.
    const QList<RecoveryStore::Leftover> left = next.takeLeftovers(messages);
    QCOMPARE(messages, QStringList());
    QCOMPARE(left.size(), 1);
    QVERIFY(left.front().work == work);
}

void TestRecovery::initTestCase()
{
    // A positive channel count shows that spot.LDF loaded, which every test built on richWork
    // relies on.
    QVERIFY(richWork().fixture.channelCount > 0);
}

void TestRecovery::refusedCopies_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid"); // the edges that are still a work, beside those that are not

    // The truncated rows are cut from this valid encoding, so only their length is wrong.
    const QByteArray good = Recovery::encode(richWork());
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("truncated") << good.left(good.size() / 2) << false;
    // Even one missing byte makes the JSON unreadable and the copy refused.
    QTest::newRow("last byte missing") << good.chopped(1) << false;
    QTest::newRow("not JSON") << "\x00\x01garbage"_ba << false;
    QTest::newRow("a JSON array") << "[1,2,3]"_ba << false;
    // A JSON object that lacks the copy's format and version members.
    QTest::newRow("foreign JSON") << R"({"name":"spot","channelCount":3})"_ba << false;
    QTest::newRow("another format") << withRootMember(u"format"_s, u"something-else"_s) << false;
    // A version newer than the decoder accepts.
    QTest::newRow("newer version") << withRootMember(u"version"_s, 2) << false;
    // PageCount is one past the last page.
    QTest::newRow("page out of range") << withRootMember(u"page"_s, PageCount) << false;
    QTest::newRow("no time") << withRootMember(u"changed"_s, u"yesterday"_s) << false;
    QTest::newRow("fixture missing") << withRootMember(u"fixture"_s, QJsonValue()) << false;
    // One above MaxChannels is refused, while MaxChannels itself is accepted further down.
    QTest::newRow("37 channels") << withFixtureMember(u"channelCount"_s, MaxChannels + 1) << false;
    // The count must be an integer JSON number: 2.5 and the text "3" are both refused.
    QTest::newRow("fractional count") << withFixtureMember(u"channelCount"_s, 2.5) << false;
    QTest::newRow("count as text") << withFixtureMember(u"channelCount"_s, u"3"_s) << false;
    QTest::newRow("name not text") << withFixtureMember(u"name"_s, 5) << false;
    QTest::newRow("marks short") << withFixtureMember(u"pendingMarks"_s, QJsonArray { 0, 1 })
                                 << false;

    // Taken once; each changed() call edits its own copy of one member and leaves the rest of the
    // work as richWork made it.
    const QJsonObject fixture = encodedObject(richWork())[u"fixture"_s].toObject();
    // Applies an edit that changes the JSON value in place and returns the whole re-encoded copy.
    const auto changed = [&fixture](const QString &key, auto edit) {
        QJsonValue value = fixture[key];
        edit(value);
        return withFixtureMember(key, value);
    };
    // Sets the attribute of row 0 only; -1 is accepted as a generic showing its label, -2 is
    // refused.
    const auto rowAttribute = [](int attribute) {
        return [attribute](QJsonValue &rows) {
            QJsonArray array = rows.toArray();
            QJsonObject row = array[0].toObject();
            row[u"attribute"_s] = attribute;
            array[0] = row;
            rows = array;
        };
    };
    // AttributeCount is one past the last attribute, which is accepted at the end of the table.
    QTest::newRow("attribute beyond catalogue")
        << changed(u"rows"_s, rowAttribute(AttributeCount)) << false;
    QTest::newRow("attribute below -1") << changed(u"rows"_s, rowAttribute(-2)) << false;
    // A row value must be a level, so text with a letter in it is refused.
    QTest::newRow("value not a level") << changed(u"rows"_s, [](QJsonValue &rows) {
        QJsonArray array = rows.toArray();
        QJsonObject row = array[0].toObject();
        row[u"value"_s] = u"12a"_s;
        array[0] = row;
        rows = array;
    }) << false;
    // Replaces the text of the first cell in the first column of grid 1.
    const auto cell = [](const QString &text) {
        return [text](QJsonValue &grids) {
            QJsonArray all = grids.toArray();
            QJsonArray columns = all[1].toArray();
            QJsonArray cells = columns[0].toArray();
            cells[0] = text;
            columns[0] = cells;
            all[1] = columns;
            grids = all;
        };
    };
    // Up to three digits or empty is accepted ("999", ""), while four digits or a sign is refused.
    QTest::newRow("cell of four digits") << changed(u"grids"_s, cell(u"1000"_s)) << false;
    QTest::newRow("cell not digits") << changed(u"grids"_s, cell(u"-1"_s)) << false;
    // The grid's shape is checked: grid 0 with its last column removed is refused.
    QTest::newRow("grid a column short") << changed(u"grids"_s, [](QJsonValue &grids) {
        QJsonArray all = grids.toArray();
        QJsonArray columns = all[0].toArray();
        columns.removeLast();
        all[0] = columns;
        grids = all;
    }) << false;
    // A strobe range holding 256 is refused.
    QTest::newRow("strobe above 255") << changed(u"strobeRanges"_s, [](QJsonValue &ranges) {
        QJsonArray all = ranges.toArray();
        all[0] = QJsonArray { 0, 256, 0 };
        ranges = all;
    }) << false;
    // The first channel of the first binding row is set one past MaxChannels.
    QTest::newRow("binding beyond channels") << changed(
        u"goboShowChannels"_s, [](QJsonValue &binding) {
            QJsonArray rows = binding.toArray();
            QJsonArray row = rows[0].toArray();
            row[0] = MaxChannels + 1;
            rows[0] = row;
            binding = rows;
        }) << false;

    // Keeps the file member but empties its path, so the copy claims a remembered file that has no
    // name.
    QJsonObject root = encodedObject(richWork());
    QJsonObject file = root[u"file"_s].toObject();
    file[u"path"_s] = QString();
    root[u"file"_s] = file;
    QTest::newRow("remembered file without a name") << bytesOf(root) << false;
    root = encodedObject(richWork());
    QJsonObject disk = root[u"disk"_s].toObject();
    // A checksum this short is refused.
    disk[u"checksum"_s] = u"abc"_s;
    root[u"disk"_s] = disk;
    QTest::newRow("checksum cut short") << bytesOf(root) << false;

    QTest::newRow("36 channels") << withFixtureMember(u"channelCount"_s, MaxChannels) << true;
    QTest::newRow("generic showing its label") << changed(u"rows"_s, rowAttribute(-1)) << true;
    QTest::newRow("last attribute") << changed(u"rows"_s, rowAttribute(AttributeCount - 1)) << true;
    QTest::newRow("cell 999") << changed(u"grids"_s, cell(u"999"_s)) << true;
    QTest::newRow("cell emptied") << changed(u"grids"_s, cell(QString())) << true;
}

void TestRecovery::refusedCopies()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // Each row passes only if decode's success matches the expected validity.
    QCOMPARE(Recovery::decode(bytes).has_value(), valid);
}

void TestRecovery::damagedCopyIsSetAside()
{
    QTemporaryDir folder;
    const QByteArray good = Recovery::encode(richWork());
    const QString damaged = folder.filePath(u"a.qx7work"_s);
    // Only the first 100 bytes are written, which decode refuses.
    QVERIFY(writeFile(damaged, good.left(100)));
    // One set aside before keeps its name: the next one gets another.
    QVERIFY(writeFile(damaged + u".damaged"_s, "earlier"_ba));
    QVERIFY(writeFile(folder.filePath(u"b.qx7work"_s), good));

    RecoveryStore store(folder.path());
    QStringList messages;
    const QList<RecoveryStore::Leftover> left = store.takeLeftovers(messages);
    // Only the readable copy is offered; the damaged one produces a message.
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.front().path, folder.filePath(u"b.qx7work"_s));
    QCOMPARE(messages.size(), 1);
    // The message names the damaged file with native separators; QVERIFY2 prints the message if
    // the check fails.
    QVERIFY2(
        messages.front().contains(QDir::toNativeSeparators(damaged)), qPrintable(messages.front()));
    // The damaged copy is renamed to a.qx7work.2.damaged because a.qx7work.damaged is taken, and
    // the earlier file keeps its content.
    QVERIFY(!QFileInfo::exists(damaged));
    QCOMPARE(readFile(folder.filePath(u"a.qx7work.2.damaged"_s)), good.left(100));
    QCOMPARE(readFile(damaged + u".damaged"_s), "earlier"_ba);

    // Set aside once is never offered again.
    store.releaseLeftover(left.front().path);
    RecoveryStore again(folder.path());
    messages.clear();
    // The released copy b is offered again, and no message appears because .damaged files are not
    // read as copies.
    QCOMPARE(again.takeLeftovers(messages).size(), 1);
    QCOMPARE(messages, QStringList());
}

void TestRecovery::copyOfARunningEditorIsNotOffered()
{
    QTemporaryDir folder;
    // Held in a unique_ptr so its editor can be ended part way through the test.
    auto running = std::make_unique<RecoveryStore>(folder.path());
    QVERIFY(running->write(richWork()));
    QStringList messages;
    RecoveryStore other(folder.path());
    // A live store's copy is locked, so another store offers nothing while leaving the file in
    // place.
    QCOMPARE(other.takeLeftovers(messages).size(), 0);
    QVERIFY(QFileInfo::exists(running->copyPath()));

    // Once its editor is gone, one other editor takes it; a third does not see it meanwhile.
    const QString copy = running->copyPath();
    running.reset();
    // Taking a leftover claims it, so the third store below cannot see it.
    const QList<RecoveryStore::Leftover> taken = other.takeLeftovers(messages);
    QCOMPARE(taken.size(), 1);
    RecoveryStore third(folder.path());
    QCOMPARE(third.takeLeftovers(messages).size(), 0);
    // "Later" gives it back for the next start; a discard removes it for good.
    other.releaseLeftover(copy);
    // After release the third store can take it.
    QCOMPARE(third.takeLeftovers(messages).size(), 1);
    third.dropLeftover(copy);
    QVERIFY(!QFileInfo::exists(copy));
    // Dropping removes both the copy and its lock, leaving the folder empty.
    QCOMPARE(filesIn(folder.path()), QStringList());
    QCOMPARE(messages, QStringList());
}

void TestRecovery::copyGoesWhenRemoved()
{
    QTemporaryDir folder;
    const QString nested = folder.filePath(u"data/recovery"_s);
    // The folder is two levels below one that exists, so the store must create it.
    RecoveryStore store(nested);
    // The profile held open makes the folder first, as the editor's start does.
    store.holdOpen(dataPath("spot.LDF"));
    QVERIFY(store.write(richWork()));
    QVERIFY(QFileInfo::exists(store.copyPath()));
    const QFileDevice::Permissions others = QFileDevice::ReadOther | QFileDevice::ReadGroup
        | QFileDevice::ExeOther | QFileDevice::ExeGroup;
    // The created folder grants no read or execute to group or others.
    QCOMPARE(QFileInfo(nested).permissions() & others, QFileDevice::Permissions());
    RecoveredWork later = richWork();
    later.fixture.name = u"later"_s;
    // A second write replaces the copy, and the decoded name shows the newer work.
    QVERIFY(store.write(later));
    QCOMPARE(Recovery::decode(readFile(store.copyPath()))->fixture.name, u"later"_s);
    store.remove();
    QVERIFY(!QFileInfo::exists(store.copyPath()));
    // Neither a temporary file of the atomic write nor the copy's lock stays behind.
    store.holdOpen(QString());
    QCOMPARE(filesIn(nested), QStringList());
    QVERIFY(store.write(later));
    // Writing again makes the copy and its lock: two files.
    QCOMPARE(filesIn(nested).size(), 2);
}

void TestRecovery::locksOfDeadEditorsGo()
{
    QTemporaryDir folder;
    const QString profile = dataPath("spot.LDF");
    // An editor killed with a profile open and its work saved leaves two locks and no copy.
    const pid_t child = ::fork();
    if (child == 0) {
        RecoveryStore killed(folder.path());
        killed.holdOpen(profile);
        const bool written = killed.write(richWork());
        QFile::remove(killed.copyPath());
        ::_exit(written && killed.holdsOpen() ? 0 : 1);
    }
    int status = 0;
    // Waits so the folder is read after the child has finished; the status carries the child's
    // result.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList dead = filesIn(folder.path());
    QCOMPARE(dead.size(), 2);

    // A running editor's locks stay, the one of its copy and the one of its open profile.
    RecoveryStore running(folder.path());
    QVERIFY(running.write(richWork()));
    // Adds three files: the copy, its lock and the open profile's lock.
    running.holdOpen(dataPath("typical.LDF"));
    QStringList live = filesIn(folder.path());
    // Leaves only the running editor's files, for comparison after the next store starts.
    live.removeIf([&dead](const QString &name) { return dead.contains(name); });
    QCOMPARE(live.size(), 3);

    RecoveryStore starting(folder.path());
    QStringList messages;
    // The dead editor left no copy and the running one's copy is locked, so nothing is offered.
    QCOMPARE(starting.takeLeftovers(messages).size(), 0);
    QCOMPARE(messages, QStringList());
    // Starting a store removed the dead editor's two locks and kept every live one.
    QCOMPARE(filesIn(folder.path()), live);
    // A profile held by a running editor counts as held elsewhere, one held by a dead editor does
    // not.
    QVERIFY(starting.heldElsewhere(dataPath("typical.LDF")));
    QVERIFY(!starting.heldElsewhere(profile));
}

void TestRecovery::leftoversComeOldestFirst()
{
    QTemporaryDir folder;
    RecoveredWork first = richWork();
    RecoveredWork second = richWork();
    second.fixture.name = u"second"_s;
    // Sixty seconds later than the first work.
    second.changed = first.changed.addSecs(60);
    // Written in the other order, under names that sort the other way too.
    QVERIFY(writeFile(folder.filePath(u"a.qx7work"_s), Recovery::encode(second)));
    QVERIFY(writeFile(folder.filePath(u"b.qx7work"_s), Recovery::encode(first)));
    RecoveryStore store(folder.path());
    QStringList messages;
    const QList<RecoveryStore::Leftover> left = store.takeLeftovers(messages);
    QCOMPARE(left.size(), 2);
    // Leftovers are ordered by change time, not by file name or write order.
    QCOMPARE(left[0].work.changed, first.changed);
    QCOMPARE(left[1].work.fixture.name, u"second"_s);
}

void TestRecovery::snapshotTellsAChangedFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"x.LDF"_s);
    QVERIFY(writeFile(path, "abcdef"_ba));
    // A snapshot of a six-byte file that exists.
    const FileSnapshot seen = FileSnapshot::of(path);
    QVERIFY(seen.known && seen.exists);
    QVERIFY(seen.matches(path));

    // The same bytes written again, later: not someone else's work.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Only the modification time moves forward, and the same bytes still match.
    QVERIFY(file.setFileTime(seen.modified.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(seen.matches(path));
    // Other bytes of the same size and time: the checksum tells.
    QVERIFY(writeFile(path, "abcdeX"_ba));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(seen.modified.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(!seen.matches(path));
    QVERIFY(QFile::remove(path));
    // A file deleted since the snapshot no longer matches.
    QVERIFY(!seen.matches(path));
    // Known to be missing: still missing matches, a file appearing does not.
    const FileSnapshot missing = FileSnapshot::of(path);
    QVERIFY(missing.known && !missing.exists);
    QVERIFY(missing.matches(path));
    QVERIFY(writeFile(path, "new"_ba));
    QVERIFY(!missing.matches(path));
    // A default snapshot, taken of nothing, matches any file, so it never causes the question.
    QVERIFY(FileSnapshot().matches(path));
}

void TestRecovery::saveAsksBeforeReplacingAChangedFile_data()
{
    QTest::addColumn<bool>("savedFirst"); // else opened
    QTest::addColumn<QString>("change");
    QTest::addColumn<OverwriteAnswer>("answer");
    QTest::addColumn<bool>("asked");

    // Every case runs twice: once with the file state made by a first save and once by opening.
    for (const bool savedFirst : { false, true }) {
        const char *how = savedFirst ? "first saved" : "opened";
        const auto row
            = [how](const char *what) -> QTestData & { return QTest::addRow("%s, %s", how, what); };
        row("unchanged") << savedFirst << u"none"_s << OverwriteAnswer::Cancel << false;
        row("same bytes again") << savedFirst << u"same"_s << OverwriteAnswer::Cancel << false;
        row("changed, overwrite") << savedFirst << u"other"_s << OverwriteAnswer::Overwrite << true;
        row("changed, cancel") << savedFirst << u"other"_s << OverwriteAnswer::Cancel << true;
        row("changed, save as") << savedFirst << u"other"_s << OverwriteAnswer::SaveAs << true;
        row("deleted, overwrite") << savedFirst << u"deleted"_s << OverwriteAnswer::Overwrite
                                  << true;
        row("deleted, cancel") << savedFirst << u"deleted"_s << OverwriteAnswer::Cancel << true;
    }
}

void TestRecovery::saveAsksBeforeReplacingAChangedFile()
{
    QFETCH(bool, savedFirst);
    QFETCH(QString, change);
    QFETCH(OverwriteAnswer, answer);
    QFETCH(bool, asked);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"x.LDF"_s);
    Fixture fixture = spotFixture();
    ProfileFileState file;
    KnownFiles known;
    ScriptedDialogs dialogs;
    if (savedFirst) {
        // Given without extension; the check on target() below shows .LDF was appended.
        dialogs.saveNames = { dir.filePath(u"x"_s) };
        QVERIFY(ProfileCommands::saveProfile(fixture, file, dialogs, &known));
    } else {
        QVERIFY(writeFile(path, spotBytes()));
        QVERIFY(ProfileCommands::openChosenProfile(fixture, file, dialogs, path, &known));
    }
    QCOMPARE(file.target(), path);
    const QByteArray before = readFile(path);
    const QByteArray someoneElses = "someone else's work"_ba;
    if (change == u"other"_s) {
        QVERIFY(writeFile(path, someoneElses));
    } else if (change == u"same"_s) {
        QVERIFY(writeFile(path, before));
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(
            QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    } else if (change == u"deleted"_s) {
        QVERIFY(QFile::remove(path));
    }
    const QByteArray onDisk = readFile(path);

    // Renames the profile so the bytes about to be saved differ from the ones on disk.
    QVERIFY(!fixture.setName(u"EDITED"_s).refused());
    const QByteArray ours = ProfileWriter::buildProfile(fixture);
    // One scripted answer to the overwrite question, and y as the name if Save As is chosen.
    dialogs.overwriteAnswers = { answer };
    dialogs.saveNames = { dir.filePath(u"y"_s) };
    // Clears the record of questions asked during the first save or open.
    dialogs.asked.clear();
    const bool saved = ProfileCommands::saveProfile(fixture, file, dialogs, &known);

    QCOMPARE(dialogs.errors, QStringList());
    // Without a question, saving simply replaces the file with the new bytes.
    if (!asked) {
        QCOMPARE(dialogs.asked, QStringList());
        QVERIFY(saved);
        QCOMPARE(readFile(path), ours);
        return;
    }
    const QString name = QDir::toNativeSeparators(path);
    QCOMPARE(dialogs.overwriteQuestions,
        QStringList { change == u"deleted"_s ? Msg::vanishedQuestion(name)
                                             : Msg::changedOnDiskQuestion(name) });
    switch (answer) {
    case OverwriteAnswer::Overwrite:
        QVERIFY(saved);
        QCOMPARE(readFile(path), ours);
        break;
    case OverwriteAnswer::Cancel:
        QVERIFY(!saved);
        // Cancel leaves the disk as the other writer left it, a deleted file stays deleted, and
        // the target is unchanged.
        QCOMPARE(readFile(path), onDisk);
        QCOMPARE(QFileInfo::exists(path), change != u"deleted"_s);
        QCOMPARE(file.target(), path);
        // Nothing was learnt of the file: the next "Save" asks again.
        dialogs.overwriteAnswers = { OverwriteAnswer::Cancel };
        QVERIFY(!ProfileCommands::saveProfile(fixture, file, dialogs, &known));
        // The second question was recorded.
        QCOMPARE(dialogs.overwriteQuestions.size(), 2);
        return;
    case OverwriteAnswer::SaveAs:
        QVERIFY(saved);
        // Save As leaves the other writer's file untouched, writes to y.LDF and moves the target
        // there.
        QCOMPARE(readFile(path), someoneElses);
        QCOMPARE(file.target(), dir.filePath(u"y.LDF"_s));
        QCOMPARE(readFile(file.target()), ours);
        break;
    }
    // What was just written is what the editor now knows: the next "Save" does not ask.
    dialogs.asked.clear();
    QVERIFY(ProfileCommands::saveProfile(fixture, file, dialogs, &known));
    QCOMPARE(dialogs.asked, QStringList());
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "test_recovery.moc"
