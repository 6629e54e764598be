#include "model/messages.h"
#include "profilefixtures.h"
#include "session/profilecommands.h"
#include "session/savefile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Prepares the folder of one case and returns the name typed into the save dialog.
using Arrange = std::function<QString(const QString &dir)>;

enum class Command {
    FirstSave, // "Save" with no file remembered: asks for a name, would remember it
    SaveAs, // "Save Fixture As "
    SaveAgain, // "Save" to the remembered file, without asking
};

// Every entry under `dir` with its size, so that a stray temporary file or a changed file shows.
QStringList contents(const QString &dir)
{
    QStringList entries;
    QDirIterator it(
        dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QDir(dir).relativeFilePath(info.filePath()) + u' '
                + (info.isDir() ? u"folder"_s : QString::number(info.size()));
    }
    entries.sort();
    return entries;
}

// Files may grow to `bytes` only, as on a full disk: writing beyond fails with "File too large"
// instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace

Q_DECLARE_METATYPE(Arrange)

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void unsafeTargetsAreLeftAlone_data();
    void unsafeTargetsAreLeftAlone();
    void linkIsFollowedAndRightsKept();
    void attributesAreKept_data();
    void attributesAreKept();
    void anotherUsersFileIsNotTaken();
};

void TestSaveFaults::initTestCase()
{
    // The reasons come from the system in its own words; read them in English.
    std::setlocale(LC_MESSAGES, "C");
}

void TestSaveFaults::failedSaveChangesNothing_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("target"); // the file the command tries to write, in the folder
    QTest::addColumn<QString>("reason"); // what the message must give as the reason
    QTest::addColumn<bool>("fullDisk"); // the disk fills up while the profile is written
    QTest::addColumn<bool>("needsNonRoot");

    QTest::newRow("the folder is missing")
        << Arrange([](const QString &dir) { return dir + u"/missing/spot"_s; })
        << u"missing/spot.LDF"_s << u"No such file or directory"_s << false << false;

    QTest::newRow("the target is a folder") << Arrange([](const QString &dir) {
        QDir(dir).mkpath(u"spot.LDF/inside"_s);
        writeFile(dir + u"/spot.LDF/inside/kept.LDF"_s, "kept");
        return dir + u"/spot"_s;
    }) << u"spot.LDF"_s << u"directory"_s << false
                                            << false;

    QTest::newRow("a folder of the path is a file") << Arrange([](const QString &dir) {
        writeFile(dir + u"/plain"_s, "not a folder");
        return dir + u"/plain/spot.LDF"_s;
    }) << u"plain/spot.LDF"_s << u"Not a directory"_s
                                                    << false << false;

    QTest::newRow("the disk fills up") << Arrange([](const QString &dir) {
        writeFile(dir + u"/spot.LDF"_s, "the old profile");
        return dir + u"/spot.LDF"_s;
    }) << u"spot.LDF"_s << u"File too large"_s
                                       << true << false;

    QTest::newRow("the disk fills up, no old file")
        << Arrange([](const QString &dir) { return dir + u"/new"_s; }) << u"new.LDF"_s
        << u"File too large"_s << true << false;

    QTest::newRow("the folder is read-only") << Arrange([](const QString &dir) {
        QDir(dir).mkpath(u"ro"_s);
        writeFile(dir + u"/ro/spot.LDF"_s, "the old profile");
        QFile::setPermissions(dir + u"/ro"_s, QFile::ReadOwner | QFile::ExeOwner);
        return dir + u"/ro/spot"_s;
    }) << u"ro/spot.LDF"_s << u"Permission denied"_s
                                             << false << true;
}

// A save that cannot write its file leaves every file as it was, tells the user which file and
// why, and changes nothing about where "Save" writes, whichever command ran it.
void TestSaveFaults::failedSaveChangesNothing()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QFETCH(bool, fullDisk);
    QFETCH(bool, needsNonRoot);
    if (needsNonRoot && geteuid() == 0)
        QSKIP("root may write into a read-only folder; \"the disk fills up\" covers root");

    for (const Command command : { Command::FirstSave, Command::SaveAs, Command::SaveAgain }) {
        QTemporaryDir temporary;
        const QString dir = temporary.path();
        const QString typed = arrange(dir);
        const QString path = dir + u'/' + target;
        const QStringList before = contents(dir);
        QByteArray old;
        if (QFileInfo(path).isFile())
            old = readFile(path);

        Fixture f = spotFixture();
        ProfileFileState remembered;
        if (command == Command::SaveAgain)
            remembered = { typed, true, ProfileCommands::saveTarget(typed) != typed };
        const ProfileFileState file = remembered;
        ScriptedDialogs dialogs;
        dialogs.saveNames = { typed };
        bool saved = true;
        {
            std::optional<FileSizeLimit> limit;
            if (fullDisk)
                limit.emplace(1024);
            QVERIFY(!limit || limit->active());
            saved = command == Command::SaveAs
                ? ProfileCommands::saveProfileAs(f, remembered, dialogs, false)
                : ProfileCommands::saveProfile(f, remembered, dialogs);
        }
        // Give the read-only folder back its rights before anything can fail, so it is removed.
        if (needsNonRoot)
            QFile::setPermissions(
                dir + u"/ro"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QCOMPARE(dialogs.errors.size(), 1);
        // Only a file that was there can be said to be unchanged.
        static const QRegularExpression message(
            u"^(.*) could not be saved: (.+?)\\.( The file on disk was not changed\\.)?$"_s);
        const QRegularExpressionMatch match = message.match(dialogs.errors[0]);
        QVERIFY2(match.hasMatch(), qPrintable(dialogs.errors[0]));
        QCOMPARE(match.hasCaptured(3), !old.isNull());
        QCOMPARE(match.captured(1), QDir::toNativeSeparators(path));
        QVERIFY2(
            match.captured(2).contains(reason, Qt::CaseInsensitive), qPrintable(dialogs.errors[0]));
        QCOMPARE(contents(dir), before);
        if (!old.isNull())
            QCOMPARE(readFile(path), old);
        QCOMPARE(remembered, file);
    }
}

// What a node is, for comparing before and after: its type, and where a link leads.
QString nodeOf(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return u"missing"_s;
    const QFileInfo info(path);
    return QString::number(status.st_mode & S_IFMT, 8) + u' ' + info.symLinkTarget();
}

void TestSaveFaults::unsafeTargetsAreLeftAlone_data()
{
    QTest::addColumn<Arrange>("arrange"); // makes the node, returns the path to save to
    QTest::addColumn<NodeKind>("kind");

    const auto fifo = [](const QString &dir) {
        const QString path = dir + u"/fifo.LDF"_s;
        ::mkfifo(QFile::encodeName(path).constData(), 0644);
        return path;
    };
    QTest::newRow("a FIFO") << Arrange(fifo) << NodeKind::Fifo;
    QTest::newRow("a link to a FIFO") << Arrange([fifo](const QString &dir) {
        QFile::link(fifo(dir), dir + u"/link.LDF"_s);
        return dir + u"/link.LDF"_s;
    }) << NodeKind::Fifo;
    // A pipe's link leads to no name ("pipe:[123]"): it is still said to be a FIFO.
    QTest::newRow("a pipe by /proc/self/fd") << Arrange([](const QString &) {
        static int ends[2] = { -1, -1 };
        if (ends[0] < 0 && ::pipe(ends) != 0)
            return QString();
        return u"/proc/self/fd/"_s + QString::number(ends[1]);
    }) << NodeKind::Fifo;
    QTest::newRow("a link to a device") << Arrange([](const QString &dir) {
        QFile::link(u"/dev/null"_s, dir + u"/null.LDF"_s);
        return dir + u"/null.LDF"_s;
    }) << NodeKind::Device;
    QTest::newRow("a socket") << Arrange([](const QString &dir) {
        const QString path = dir + u"/socket.LDF"_s;
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::close(fd);
        return path;
    }) << NodeKind::Socket;
}

// A node that is no regular file is refused by name and stays as it was; nothing is left behind.
void TestSaveFaults::unsafeTargetsAreLeftAlone()
{
    QFETCH(Arrange, arrange);
    QFETCH(NodeKind, kind);
    QTemporaryDir temporary;
    const QString path = arrange(temporary.path());
    const QString node = nodeOf(path);
    QVERIFY2(node != u"missing"_s && !QFileInfo(path).isFile(), qPrintable(node));
    const QStringList before = contents(temporary.path());

    const std::optional<Refusal> refused = saveFileAtomically(path, "profile");
    QVERIFY(refused);
    QCOMPARE(refused->message(), Msg::saveTargetNotFile(path, kind));
    QCOMPARE(nodeOf(path), node);
    QCOMPARE(contents(temporary.path()), before);
    QVERIFY(QFileInfo(u"/dev/null"_s).exists() && !QFileInfo(u"/dev/null"_s).isFile());
}

// Through a link the file it leads to is replaced and the link stays; the replaced file keeps
// its permissions and, for root, its owner and group. A new file gets what the umask allows.
void TestSaveFaults::linkIsFollowedAndRightsKept()
{
    QTemporaryDir temporary;
    const QString file = temporary.filePath(u"real.LDF"_s);
    const QString link = temporary.filePath(u"link.LDF"_s);
    QVERIFY(writeFile(file, "old"));
    QVERIFY(QFile::link(file, link));
    const QByteArray encoded = QFile::encodeName(file);
    QCOMPARE(::chmod(encoded.constData(), 0440), 0);
    const bool root = geteuid() == 0;
    if (root)
        QCOMPARE(::chown(encoded.constData(), 1234, 4321), 0);

    QCOMPARE(saveFileAtomically(link, "new"), std::nullopt);
    QCOMPARE(QFileInfo(link).symLinkTarget(), file);
    QCOMPARE(readFile(file), QByteArray("new"));
    struct stat status = {};
    QCOMPARE(::stat(encoded.constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0440));
    if (root) {
        QCOMPARE(status.st_uid, uid_t(1234));
        QCOMPARE(status.st_gid, gid_t(4321));
    }
    QCOMPARE(contents(temporary.path()), (QStringList { u"link.LDF 3"_s, u"real.LDF 3"_s }));

    const mode_t oldMask = ::umask(027);
    const QString fresh = temporary.filePath(u"fresh.LDF"_s);
    const std::optional<Refusal> refused = saveFileAtomically(fresh, "new");
    ::umask(oldMask);
    QCOMPARE(refused, std::nullopt);
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
}

// A POSIX ACL as the kernel stores it in system.posix_acl_access: the owner may read and write,
// user 1234 and the group may read, nobody else anything.
QByteArray accessAcl()
{
    QByteArray acl;
    const auto add32 = [&acl](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            acl += char((value >> shift) & 0xff);
    };
    const auto entry = [&](quint16 tag, quint16 permissions, quint32 id) {
        add32(quint32(tag) | quint32(permissions) << 16);
        add32(id);
    };
    add32(2); // the format's version
    entry(0x01, 6, quint32(-1)); // the owner
    entry(0x02, 4, 1234); // one user
    entry(0x04, 4, quint32(-1)); // the group
    entry(0x10, 4, quint32(-1)); // the mask
    entry(0x20, 0, quint32(-1)); // others
    return acl;
}

void TestSaveFaults::attributesAreKept_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("extended attribute") << QByteArray("user.qx7.origin") << QByteArray("lib\0x");
    QTest::newRow("POSIX ACL") << QByteArray("system.posix_acl_access") << accessAcl();
}

// The replaced file's extended attributes and ACL are the new file's, on a file system that has
// them.
void TestSaveFaults::attributesAreKept()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QTemporaryDir temporary;
    const QString file = temporary.filePath(u"kept.LDF"_s);
    QVERIFY(writeFile(file, "old"));
    const QByteArray encoded = QFile::encodeName(file);
    QCOMPARE(::chmod(encoded.constData(), 0640), 0);
    if (::setxattr(
            encoded.constData(), name.constData(), value.constData(), size_t(value.size()), 0)
        != 0) {
        const int error = errno;
        if (error == ENOTSUP || error == EOPNOTSUPP)
            QSKIP("the temporary folder's file system has no such attributes");
        QFAIL(std::strerror(error));
    }
    QCOMPARE(saveFileAtomically(file, "new"), std::nullopt);
    QCOMPARE(readFile(file), QByteArray("new"));
    QByteArray after(256, '\0');
    const ssize_t size
        = ::getxattr(encoded.constData(), name.constData(), after.data(), size_t(after.size()));
    QVERIFY2(size >= 0, std::strerror(errno));
    QCOMPARE(after.first(size), value);
    struct stat status = {};
    QCOMPARE(::stat(encoded.constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
}

// Root's 0644 file in a folder anyone may write: a user who may not write the file is refused,
// and the file stays root's, unchanged. Root passes every permission check, so the save runs in
// a child process that has become user and group 65534.
void TestSaveFaults::anotherUsersFileIsNotTaken()
{
    if (::geteuid() != 0)
        QSKIP("making a file of another user takes root");
    QTemporaryDir temporary;
    QCOMPARE(::chmod(QFile::encodeName(temporary.path()).constData(), 0777), 0);
    const QString file = temporary.filePath(u"root.LDF"_s);
    QVERIFY(writeFile(file, "old"));
    const QByteArray encoded = QFile::encodeName(file);
    QCOMPARE(::chmod(encoded.constData(), 0644), 0);
    const QStringList before = contents(temporary.path());

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        if (::access(QFile::encodeName(temporary.path()).constData(), W_OK | X_OK) != 0)
            ::_exit(4); // a folder above the temporary one is closed to the user
        const std::optional<Refusal> refused = saveFileAtomically(file, "theirs");
        const bool told = refused && refused->reason == Reason::SaveFailed
            && refused->message()
                == Msg::saveFailed(
                    file, Msg::fileNotWritable(QString::fromLocal8Bit(std::strerror(EACCES))));
        ::_exit(told ? 0 : refused ? 1 : 2);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 4)
        QSKIP("user 65534 cannot reach the temporary folder");
    // 1: refused with another message; 2: saved; 3: could not become the user.
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readFile(file), QByteArray("old"));
    struct stat after = {};
    QCOMPARE(::stat(encoded.constData(), &after), 0);
    QCOMPARE(after.st_uid, uid_t(0));
    QCOMPARE(contents(temporary.path()), before);
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "test_savefaults.moc"
