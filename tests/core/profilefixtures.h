#pragma once

#include "model/fixture.h"
#include "pagefixture.h"
#include "profile/userdialogs.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"

#include <QByteArrayList>
#include <QFile>
#include <QList>
#include <QStringList>

// Helpers shared by the tests of profile files.
namespace qx7::test {

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QString dataPath(const char *name)
{
    return QStringLiteral(QX7_TEST_DATA "/") + QLatin1StringView(name);
}

// The 9-channel example of the profile format, as the controller's tools wrote it.
inline QByteArray spotBytes()
{
    return readFile(dataPath("spot.LDF"));
}

// Lines of a profile without their CR LF; the part after the last line end is dropped.
inline QByteArrayList profileLines(const QByteArray &bytes)
{
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

inline QByteArray gbk(const QString &text)
{
    return Gbk::encode(text);
}

inline void fillColumn(LevelTable &table, int column, const QStringList &levels)
{
    for (int row = table.rowCount() - 1; row >= 0; --row)
        table.setCellRaw(column, row, row < levels.size() ? levels[row] : QString());
}

// The 9-channel example made as a user makes it: name, attributes, the strobe range, and the
// three derived pages entered and filled.
inline Fixture spotFixture()
{
    using namespace Qt::StringLiterals;
    Fixture f;
    f.setName(u"SPOT"_s);
    chooseAll(f,
        {Attr::Pan, Attr::Tilt, Attr::Dimmer, Attr::ShutterStrobe, Attr::Red, Attr::Green,
            Attr::Blue, Attr::Gobo, Attr::Show});
    f.openStrobeRange(3);
    f.acceptStrobeRange({u"10"_s, u"0"_s, u"250"_s});
    enterColourMix(f, Origin::PageButton);
    fillColumn(f.colourMix, 0, {u"255"_s, u"0"_s, u"0"_s});
    fillColumn(f.colourMix, 1, {u"0"_s, u"255"_s, u"0"_s});
    fillColumn(f.colourMix, 2, {u"0"_s, u"0"_s, u"255"_s});
    enterGoboShow(f, Origin::PageButton);
    fillColumn(f.gobo, 0, {u"10"_s, u"20"_s, u"30"_s});
    fillColumn(f.shows, 0, {u"1"_s, u"2"_s});
    return f;
}

// Answers the file commands' questions from a script and records what they asked and said.
class ScriptedDialogs : public UserDialogs
{
public:
    QStringList errors;
    QStringList questions;
    bool answerOk = true;
    QList<std::optional<QString>> saveNames; // answered in order; cancelled once used up
    QList<std::optional<QString>> openNames;
    QList<std::optional<int>> choices; // answered in order; cancelled once used up
    QStringList choiceQuestions;
    QList<QStringList> choiceItems;
    QStringList information;
    int saveDialogs = 0;

    void showError(const QString &message) override { errors << message; }
    bool askOkCancel(const QString &question) override
    {
        questions << question;
        return answerOk;
    }
    std::optional<QString> askSaveFileName() override
    {
        ++saveDialogs;
        return saveNames.isEmpty() ? std::nullopt : saveNames.takeFirst();
    }
    std::optional<QString> askOpenFileName() override
    {
        return openNames.isEmpty() ? std::nullopt : openNames.takeFirst();
    }
    std::optional<int> askChoice(const QString &question, const QStringList &items) override
    {
        choiceQuestions << question;
        choiceItems << items;
        return choices.isEmpty() ? std::nullopt : choices.takeFirst();
    }
    void showInformation(const QString &message) override { information << message; }
};

} // namespace qx7::test
