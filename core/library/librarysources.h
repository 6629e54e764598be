#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the fixture library comes from: the QLC+ fixture library installed on the system, the
// user's own QLC+ fixture folder, the Open Fixture Library and GDTF copies that come with the
// programs, and folders the user adds (profiles and fixture definitions), remembered between
// runs.

namespace qx7 {

struct LibrarySource
{
    enum class Kind : unsigned char { QlcSystem, QlcUser, Ofl, Gdtf, Folder };

    Kind kind = Kind::Folder;
    // As the window and `ldf find` show it: the library's name ("QLC+", "OFL", "GDTF"), or a
    // folder's path (folder()).
    QString name;
    QString path;

    bool operator==(const LibrarySource &) const = default;
};

namespace LibrarySources {

// The folders where QLC+ keeps its fixture library on this platform (some may not exist).
QStringList qlcSystemFolders();
// The user's own QLC+ fixture folder on this platform.
QString qlcUserFolder();
// The Open Fixture Library copy of the programs: installed beside them
// (`../share/qx7-profile-creator/ofl`, as the build tree lays it out too), or wherever the
// system keeps shared data. Empty when there is none.
QString shippedOflFolder();
// The GDTF copy of the programs, found as the OFL copy is (`…/gdtf`).
QString shippedGdtfFolder();

// A folder the user added, named by its path.
LibrarySource folder(const QString &path);

// The folders the user added, in the order added.
QStringList userFolders();
void setUserFolders(const QStringList &folders);
// Adds a folder once (a folder already there is not added again); false when it was there.
bool addUserFolder(const QString &folder);

// Every source in the order searched: QLC+ system, QLC+ user, the shipped libraries (OFL, then
// GDTF), the user's folders. Sources that do not exist are left in: the index skips them without a
// word.
QList<LibrarySource> all();

} // namespace LibrarySources

} // namespace qx7
