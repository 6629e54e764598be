#include "makers.h"

#include "searchtext.h"

#include <QFileInfo>
#include <QHash>

#include <array>

namespace qx7::Makers {

namespace {

struct Known
{
    const char16_t *shown;
    // Keys (key() of the spellings) that are this maker besides the shown name's own.
    std::array<const char16_t *, 2> keys;
    // Names searched besides the shown one, as people type them.
    std::array<const char16_t *, 2> aliases;
};

// Makers whose spellings key() does not join by itself, or whose shown name is not the one most
// files use. Seen in the QLC+, OFL and GDTF libraries; add a row when a library shows another.
const auto Table = std::to_array<Known>({
    { u"ADJ", { u"americandj", u"adjproducts" }, { u"American DJ" } },
    { u"Chauvet", { u"chauvetdj" }, { u"Chauvet DJ", u"Chauvet Professional" } },
    { u"Robe", {}, { u"Robe lighting" } },
    { u"Clay Paky", {}, { u"Claypaky" } },
    { u"GLP", { u"germanlightproducts" }, { u"German Light Products" } },
    { u"Martin", {}, { u"Martin Professional" } },
    { u"Elation", {}, { u"Elation Professional" } },
    { u"ETC", { u"electronictheatrecontrols" }, { u"Electronic Theatre Controls" } },
    { u"High End Systems", { u"highend" }, { u"High End" } },
    { u"SGM", { u"sgmlight" }, { u"SGM Light" } },
    { u"5 Star Systems", { u"5star" }, { u"5Star" } },
    { u"Ibiza", { u"ibizalight" }, { u"Ibiza Light" } },
    { u"Portman", { u"portmanlights" }, { u"Portman Lights" } },
    { u"Prolights", {}, { u"Pro-Lights" } },
    { u"Kino Flo", {}, { u"KinoFlo" } },
    { u"Vari-Lite", {}, { u"Varilite" } },
    { u"PR Lighting", {}, {} },
    { u"JB-Lighting", {}, {} },
    { u"Cameo", {}, {} },
    { u"beamZ", {}, {} },
    { u"lightmaXX", {}, {} },
    { u"Minuit Une", {}, {} },
    { u"Fun Generation", {}, {} },
});

// Trailing words that name the company's form, not the maker: "Robe lighting s.r.o." is Robe.
// "Light" and "Systems" are left out: "JB Systems" and "JB-Lighting" are two makers.
const auto CompanyForms = std::to_array<QStringView>({ u"lighting", u"professional", u"inc", u"ltd",
    u"gmbh", u"llc", u"corp", u"co", u"sro", u"srl", u"spa", u"bv", u"ag" });

struct Entry
{
    QString shown;
    QStringList aliases;
};

const QHash<QString, Entry> &table()
{
    static const QHash<QString, Entry> byKey = [] {
        QHash<QString, Entry> out;
        for (const Known &known : Table) {
            Entry entry { QString::fromUtf16(known.shown), {} };
            for (const char16_t *alias : known.aliases) {
                if (alias)
                    entry.aliases << QString::fromUtf16(alias);
            }
            out.insert(key(entry.shown), entry);
            for (const char16_t *other : known.keys) {
                if (other)
                    out.insert(QString::fromUtf16(other), entry);
            }
        }
        return out;
    }();
    return byKey;
}

} // namespace

QString key(QStringView maker)
{
    QStringList words = queryWords(maker);
    // "s.r.o." comes as three words.
    if (words.size() >= 4 && words.sliced(words.size() - 3).join(QString()) == u"sro")
        words.resize(words.size() - 3);
    while (words.size() > 1
        && std::ranges::find(CompanyForms, QStringView(words.back())) != CompanyForms.end())
        words.removeLast();
    return words.join(QString());
}

QString knownName(const QString &key)
{
    const auto found = table().constFind(key);
    return found != table().cend() ? found->shown : QString();
}

QStringList knownAliases(const QString &key)
{
    const auto found = table().constFind(key);
    return found != table().cend() ? found->aliases : QStringList();
}

QString fromGdtfFileName(const QString &fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    const qsizetype at = base.indexOf(u'@');
    return at > 0 ? base.first(at).replace(u'_', u' ').simplified() : QString();
}

QString withoutMaker(const QString &model, const QString &maker)
{
    if (maker.isEmpty() || model.size() <= maker.size() + 1
        || !model.startsWith(maker, Qt::CaseInsensitive) || model[maker.size()] != u' ')
        return model;
    return model.sliced(maker.size() + 1).trimmed();
}

} // namespace qx7::Makers
