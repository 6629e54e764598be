// Any sequence of edits of one grid through the cell rule. Each edit does what the rule says
// (digits only, at most three; above 255 becomes "255"; emptying a cell above a filled one
// leaves "0"), and a column filled from its last row up, as opening a profile fills it, ends up
// holding exactly the levels written into it.
#include "fileproperties.h"
#include "fuzzcheck.h"

#include "model/leveltable.h"

using namespace qx7;
using namespace qx7::fuzz;

namespace {

constexpr int Columns = 3;
constexpr int Rows = 8;

// Characters the fuzzer picks from: digits, and a few that a cell must refuse.
QChar pick(uint8_t byte)
{
    static const char16_t alphabet[] = u"0123456789 a-\u4e2d\u0660";
    return QChar(alphabet[byte % (std::size(alphabet) - 1)]);
}

QString expectedText(const LevelTable &table, int column, int row, const QString &typed)
{
    const QString &old = table.cell(column, row);
    bool digitsOnly = typed.size() <= 3;
    for (QChar c : typed)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (!digitsOnly || typed == old)
        return old;
    if (!typed.isEmpty())
        return typed.toInt() > 255 ? QStringLiteral("255") : typed;
    for (int below = row + 1; below < Rows; ++below) {
        if (table.hasValue(column, below))
            return QStringLiteral("0");
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LevelTable table(Columns, Rows, {});
    size_t at = 0;
    const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    while (at < size) {
        const uint8_t op = next();
        const int column = op % Columns;
        if (op & 0x80) {
            // Opening: levels 0..255 down to a random depth, then empty rows, from the last up.
            const int filled = next() % (Rows + 1);
            QStringList levels;
            for (int r = 0; r < Rows; ++r)
                levels << (r < filled ? QString::number(next()) : QString());
            for (int r = Rows - 1; r >= 0; --r)
                table.setCell(column, r, levels[r]);
            for (int r = 0; r < Rows; ++r)
                require(table.cell(column, r) == levels[r], "a loaded column is not as read",
                    table.cell(column, r) + u'/' + levels[r]);
            continue;
        }
        const int row = next() % Rows;
        QString typed;
        for (int length = next() % 5; length > 0; --length)
            typed += pick(next());
        const QString before = table.cell(column, row);
        const QString expected = expectedText(table, column, row, typed);
        const bool changed = table.setCell(column, row, typed);
        require(table.cell(column, row) == expected, "the cell rule gave another text",
            before + u'+' + typed + u'=' + table.cell(column, row));
        require(changed == (expected != before), "setCell misreports a change");
        requireNoProblem(test::levelsProblem(table, "grid"));
    }
    return 0;
}
