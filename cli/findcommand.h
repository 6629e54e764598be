#pragma once

#include <QString>
#include <QStringList>

namespace qx7::cli {

struct FindRequest
{
    QStringList words;
    bool all = false; // modes of more than MaxChannels channels too
    bool json = false;
    // Folders searched instead of the library's sources (no cache); empty: the library.
    QStringList folders;
};

// `ldf find`: one line per matching mode, best first: source, maker, model, mode, channel count
// and file, tab-separated; with --json one document. Failure when nothing matches.
int find(const FindRequest &request);

} // namespace qx7::cli
