#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the fixture library comes from: the QLC+ fixture library installed on the system, the
// user's own QLC+ fixture folder, the Open Fixture Library copy that comes with the programs, and
// folders the user adds (profiles and fixture definitions), remembered between runs.

namespace qx7 {

struct LibrarySource
{
    enum class Kind : unsigned char { QlcSystem, QlcUser, Ofl, Folder };

    Kind kind = Kind::Folder;
    QString name; // as the window and `ldf find` show it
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

// The folders the user added, in the order added.
QStringList userFolders();
void setUserFolders(const QStringList &folders);
// Adds a folder once (a folder already there is not added again); false when it was there.
bool addUserFolder(const QString &folder);

// Every source in the order searched: QLC+ system, QLC+ user, the shipped library, the user's
// folders. Sources that do not exist are left in: the index skips them without a word.
QList<LibrarySource> all();

} // namespace LibrarySources

} // namespace qx7
