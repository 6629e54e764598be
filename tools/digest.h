#pragma once

#include "model/result.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace qx7 {

// One hash of a run of named outputs. Each output is hashed with its name and closed by a
// separator, so that moving bytes from one output into the next changes the digest.
class OutputDigest
{
public:
    explicit OutputDigest(bool log = false) : m_log(log) { }

    void addBytes(const char *what, QByteArrayView bytes)
    {
        m_hash.addData(QByteArrayView(what));
        m_hash.addData(QByteArrayView("\x1f", 1));
        m_hash.addData(bytes);
        m_hash.addData(QByteArrayView("\x1e", 1));
        ++m_outputs;
        if (m_log)
            std::printf("%s: %s\n", what, bytes.toByteArray().toHex().constData());
    }
    void add(const char *what, const QString &text) { addBytes(what, text.toUtf8()); }
    void add(const char *what, const QStringList &texts) { add(what, texts.join(u'\n')); }
    void add(const char *what, const Outcome &outcome) { add(what, outcome.messages()); }

    // The hash in hexadecimal digits; only the result of the outputs added so far.
    QByteArray result() const { return m_hash.result().toHex(); }
    long outputs() const { return m_outputs; }

private:
    QCryptographicHash m_hash { QCryptographicHash::Sha256 };
    bool m_log;
    long m_outputs = 0;
};

} // namespace qx7
