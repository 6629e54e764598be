// The translation files against the sources and against themselves: scripts/update-translations
// run into a temporary copy finds nothing new, changed or removed; every translation keeps the
// placeholders of its source and has as many plural forms as its language; no two accelerators
// of one context clash.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
    bool numerus = false;
    QStringList translations; // one, or one per plural form
};

QString where(const Entry &entry)
{
    QString text = entry.context + u" \""_s + entry.source + u'"';
    if (!entry.comment.isEmpty())
        text += u" ("_s + entry.comment + u')';
    return text;
}

QList<Entry> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name"_s)
            context = xml.readElementText();
        else if (name == u"message"_s) {
            entry = Entry { context, {}, {}, {}, xml.attributes().value(u"numerus"_s) == u"yes"_s,
                {} };
        } else if (name == u"source"_s)
            entry.source = xml.readElementText();
        else if (name == u"comment"_s)
            entry.comment = xml.readElementText();
        else if (name == u"translation"_s) {
            entry.type = xml.attributes().value(u"type"_s).toString();
            if (!entry.numerus)
                entry.translations << xml.readElementText();
            else {
                while (xml.readNextStartElement())
                    entry.translations << xml.readElementText();
            }
            entries << entry;
        }
    }
    if (xml.hasError())
        qFatal("%s is not well-formed: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

// %1 … %99 and %n, as QString::arg and tr's plural forms read them (%L1 is %1 written locally).
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured(1);
    found.sort();
    return found;
}

// The letter after a single '&', lower-cased; nothing without one ("&&" is an ampersand).
QString accelerator(const QString &text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'&')
            continue;
        if (text[at + 1] == u'&') {
            ++at;
            continue;
        }
        return text[at + 1].toLower();
    }
    return {};
}

// Qt Test cuts a long message short: the findings go to the log one a line, the failure names
// how many.
bool noFindings(const QStringList &findings, const QString &heading)
{
    if (findings.isEmpty())
        return true;
    qWarning().noquote() << heading;
    for (const QString &finding : findings)
        qWarning().noquote() << "  " << finding;
    return false;
}

} // namespace

class TestTsFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upToDateWithTheSources_data();
    void upToDateWithTheSources();
    void placeholdersAndPluralForms_data();
    void placeholdersAndPluralForms();
    void acceleratorsDoNotClash_data();
    void acceleratorsDoNotClash();

private:
    void addLanguages();

    QTemporaryDir m_updated;
};

void TestTsFiles::initTestCase()
{
    QVERIFY(m_updated.isValid());
    QProcess update;
    update.setWorkingDirectory(QStringLiteral(QX7_SOURCE_DIR));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(QX7_LUPDATE));
    update.setProcessEnvironment(environment);
    update.start(
        QStringLiteral("sh"), { QStringLiteral("scripts/update-translations"), m_updated.path() });
    QVERIFY(update.waitForFinished(120000));
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
        update.readAllStandardError().constData());
}

// Each language with the number of plural forms Qt gives it.
void TestTsFiles::addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pluralForms");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << 1;
    QTest::newRow("de") << QStringLiteral("de") << 2;
}

void TestTsFiles::upToDateWithTheSources_data()
{
    addLanguages();
}

// A text added or changed in the sources enters the updated copy unfinished, one removed stays
// there as vanished: each one is named, so that the list is the work left to the translator.
void TestTsFiles::upToDateWithTheSources()
{
    QFETCH(QString, language);
    const QString name = QStringLiteral("qx7_%1.ts").arg(language);
    QStringList behind;
    for (const Entry &entry : readTs(QDir(m_updated.path()).filePath(name))) {
        if (!entry.type.isEmpty())
            behind << entry.type + u": "_s + where(entry);
        else if (entry.translations.contains(QString()))
            behind << u"empty: "_s + where(entry);
    }
    QVERIFY2(noFindings(behind,
                 u"translations/"_s + name
                     + u" is behind the sources; run scripts/update-translations and translate:"_s),
        qPrintable(QString::number(behind.size()) + u" entries behind, listed above"_s));
}

void TestTsFiles::placeholdersAndPluralForms_data()
{
    addLanguages();
}

void TestTsFiles::placeholdersAndPluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, pluralForms);
    const QList<Entry> entries
        = readTs(QStringLiteral(QX7_SOURCE_DIR "/translations/qx7_%1.ts").arg(language));
    QVERIFY(!entries.isEmpty());
    QStringList wrong;
    for (const Entry &entry : entries) {
        if (!entry.type.isEmpty())
            continue; // named by upToDateWithTheSources
        if (entry.numerus && entry.translations.size() != pluralForms)
            wrong << QStringLiteral("%1 plural forms, not %2: ")
                         .arg(entry.translations.size())
                         .arg(pluralForms)
                    + where(entry);
        const QStringList wanted = placeholders(entry.source);
        for (const QString &translation : entry.translations) {
            if (placeholders(translation) != wanted)
                wrong << u"placeholders "_s + placeholders(translation).join(u',') + u" for "_s
                        + wanted.join(u',') + u": "_s + where(entry) + u" -> \""_s + translation
                        + u'"';
        }
    }
    QVERIFY2(noFindings(wrong, u"Placeholders or plural forms differ from the source:"_s),
        qPrintable(QString::number(wrong.size()) + u" entries wrong, listed above"_s));
}

void TestTsFiles::acceleratorsDoNotClash_data()
{
    addLanguages();
}

// A context is one window or one family of messages: sources whose accelerators differ there
// keep them different in translation, and a text keeps one exactly when its source has one.
void TestTsFiles::acceleratorsDoNotClash()
{
    QFETCH(QString, language);
    QHash<QString, QList<Entry>> contexts;
    for (const Entry &entry :
        readTs(QStringLiteral(QX7_SOURCE_DIR "/translations/qx7_%1.ts").arg(language))) {
        if (entry.type.isEmpty())
            contexts[entry.context] << entry;
    }
    QStringList wrong;
    for (const QList<Entry> &entries : std::as_const(contexts)) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const Entry &one = entries[i];
            const QString own = accelerator(one.translations.value(0));
            if (accelerator(one.source).isEmpty() != own.isEmpty())
                wrong << u"an accelerator where the source has none, or none where it has one: "_s
                        + where(one) + u" -> \""_s + one.translations.value(0) + u'"';
            for (qsizetype j = i + 1; j < entries.size(); ++j) {
                const Entry &other = entries[j];
                if (own.isEmpty() || accelerator(one.source) == accelerator(other.source))
                    continue;
                if (own == accelerator(other.translations.value(0)))
                    wrong << u"&"_s + own + u" twice: "_s + where(one) + u" and "_s + where(other);
            }
        }
    }
    QVERIFY2(noFindings(wrong, u"Accelerators:"_s),
        qPrintable(QString::number(wrong.size()) + u" entries wrong, listed above"_s));
}

QTEST_GUILESS_MAIN(TestTsFiles)
#include "test_tsfiles.moc"
