#pragma once

#include "formats/chart/chartreader.h"
#include "model/fixture.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace qx7 {

// "From DMX chart . . ." (Ctrl+Shift+N): a box for a chart as a manual prints it, pasted or
// typed, and beside it the channel table its import makes, following every edit of the text:
// per channel the line it came from, the attribute guessed, how sure the guess is (a line no
// word matched is marked), its label and default. An attribute chosen in the table replaces the
// guess for that channel as long as its line stays. Ctrl+Return (or "Import") asks the window
// for the import, which replaces the work as any import does.
class ChartWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ChartWindow(QWidget *parent = nullptr);

    // Shows the window, with the clipboard's text in the box when it looks like a chart and the
    // box is empty.
    void showWithClipboard();

    QPlainTextEdit *textBox() const { return m_text; }
    QTableWidget *preview() const { return m_preview; }
    // The fixture the preview shows, with the attributes chosen in it, and the import's report.
    const Fixture &fixture() const { return m_fixture; }
    const QStringList &report() const { return m_report; }
    // Chooses `attribute` for the preview's row, as the row's box does; a choice the fixture's
    // limits refuse is shown below the table and changes nothing.
    void chooseAttribute(int row, int attribute);
    // The preview made now rather than after the pause that follows typing.
    void updatePreview();

signals:
    // Ctrl+Return or "Import" with a chart of at least one channel.
    void importRequested(const Fixture &fixture, const QStringList &report);

private:
    void requestImport();
    void showRows();
    // The key a chosen attribute is kept under: the channel's number and its line's words, so
    // that edits of other lines keep it.
    static QString overrideKey(const Import::Chart::ChartChannel &channel);

    QPlainTextEdit *m_text = nullptr;
    QComboBox *m_modes = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_import = nullptr;
    QTimer *m_typing = nullptr;
    Import::Chart::ParsedChart m_chart;
    Fixture m_fixture;
    QStringList m_report;
    bool m_hasFixture = false;
    QHash<QString, int> m_chosen; // attribute chosen per channel (overrideKey)
    QString m_refusal; // the last choice the fixture refused
};

} // namespace qx7
