/*
 * Builds the live output panel's controls and carries the fixture's levels to the sender. setLive
 * starts the sender from a cleared set of levels, and every later touch, whether a level from the
 * channel page or a grid's current step (or an edit in that row), updates m_levels and goes
 * through send. Each start and send also remakes m_closingFrame, so endLive hands the sender the
 * closing frame of the fixture as last sent. addressChanged alone decides the footprint line and
 * whether the switch can be pressed. It runs after construction, after live ends, and on each
 * change of fixture, universe or address.
 */
#include "livepanel.h"

#include "channelpage.h"
#include "derivedpage.h"
#include "dmxaddress.h"
#include "dmxoutput.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "livetexts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace qx7 {

namespace {

// Used only in the link text to OLA's page; the sender's client port is set apart by makeSender.
constexpr int OlaWebPort = 9090;

// Each byte becomes "channel:level", with channels counted from 1 and bytes read unsigned so that
// 255 does not show as -1; bytes {0, 255} give "1:0  2:255".
QString levelsText(const QByteArray &levels)
{
    QStringList parts;
    for (qsizetype at = 0; at < levels.size(); ++at)
        parts << QStringLiteral("%1:%2").arg(at + 1).arg(static_cast<unsigned char>(levels[at]));
    return parts.join(u"  ");
}

} // namespace

LivePanel::LivePanel(const Fixture &fixture, QWidget *parent)
    : QGroupBox(Live::Text::panelTitle(), parent), m_fixture(fixture)
{
    setObjectName(QStringLiteral("livePanel"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *settings = new QHBoxLayout;
    // Each label is its box's buddy, so the label's mnemonic moves the keyboard to the box.
    const auto labelled = [&](const QString &text, QWidget *box) {
        auto *label = new QLabel(text, this);
        label->setBuddy(box);
        settings->addWidget(label);
        settings->addWidget(box);
        settings->addSpacing(8);
    };
    m_universe = new QSpinBox(this);
    m_universe->setObjectName(QStringLiteral("liveUniverse"));
    m_universe->setRange(0, Live::HighestUniverse);
    m_universe->setValue(1);
    labelled(Live::Text::universeLabel(), m_universe);
    m_address = new QSpinBox(this);
    m_address->setObjectName(QStringLiteral("liveAddress"));
    m_address->setRange(1, Live::UniverseSlots);
    labelled(Live::Text::addressLabel(), m_address);
    m_closing = new QComboBox(this);
    m_closing->setObjectName(QStringLiteral("liveClosing"));
    // closing() reads the index: entry 0 must stay the defaults and entry 1 the zeros.
    m_closing->addItems({ Live::Text::closingDefaults(), Live::Text::closingZeros() });
    labelled(Live::Text::closingLabel(), m_closing);
    m_toggle = new QPushButton(Live::Text::turnOn(), this);
    m_toggle->setObjectName(QStringLiteral("liveToggle"));
    m_toggle->setAutoDefault(false);
    settings->addWidget(m_toggle);
    settings->addStretch();
    layout->addLayout(settings, 0, 0, 1, 2);

    m_footprint = new QLabel(this);
    m_footprint->setObjectName(QStringLiteral("liveFootprint"));
    layout->addWidget(m_footprint, 1, 0);
    auto *link = new QLabel(Live::Text::olaPageLink(OlaWebPort), this);
    link->setOpenExternalLinks(true);
    link->setTextFormat(Qt::RichText);
    layout->addWidget(link, 1, 1, Qt::AlignRight);

    m_sent = new QLabel(this);
    m_sent->setObjectName(QStringLiteral("liveLevels"));
    m_sent->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_sent->setWordWrap(true);
    m_sent->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_sent, 2, 0, 1, 2);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("liveStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status, 3, 0, 1, 2);

    connect(m_toggle, &QPushButton::clicked, this, &LivePanel::toggled);
    connect(m_universe, &QSpinBox::valueChanged, this, &LivePanel::addressChanged);
    connect(m_address, &QSpinBox::valueChanged, this, &LivePanel::addressChanged);
    // While live, a new choice remakes the closing frame at once; while off, setLive makes it on
    // start.
    connect(m_closing, &QComboBox::currentIndexChanged, this, [this] {
        if (isLive())
            m_closingFrame = Live::LiveLevels::closing(m_fixture, closing());
    });
    // The sender must exist before anything calls isLive, which goes through m_sender.
    makeSender(Live::DefaultOlaPort);
    m_status->setText(Live::outputAvailable() ? Live::Text::stopped() : Live::Text::notAvailable());
    m_sent->setText(Live::Text::levelsSent() + u' ' + Live::Text::nothingSent());
    addressChanged();
}

LivePanel::~LivePanel()
{
    endLive();
}

void LivePanel::attach(ChannelPage *channels, const QList<DerivedPage *> &pages)
{
    connect(channels, &ChannelPage::liveLevelChosen, this, &LivePanel::levelChosen);
    connect(this, &LivePanel::levelsShown, channels, &ChannelPage::showLiveLevels);
    for (DerivedPage *page : pages) {
        for (LevelTableView *view : page->grids()) {
            const LevelTableModel *model = view->levelModel();
            const Grid grid = model->grid();
            // A hidden page's grid gets its selection model only once it is needed.
            const auto followCurrent = [this, grid, view] {
                connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this, grid](const QModelIndex &current) {
                        if (current.isValid())
                            stepChosen(grid, current.row());
                    });
            };
            if (view->selectionModel())
                followCurrent();
            else
                connect(view, &LevelTableView::modelAttached, this, followCurrent,
                    Qt::SingleShotConnection);
            // A level typed into the step being sent is sent too.
            connect(model, &QAbstractItemModel::dataChanged, this,
                [this, grid, view](const QModelIndex &first, const QModelIndex &last) {
                    // Only an edit whose rows span the current step is sent; edits in other rows
                    // change nothing on the wire.
                    const int step = view->currentIndex().row();
                    if (step >= first.row() && step <= last.row())
                        stepChosen(grid, step);
                });
        }
    }
}

void LivePanel::showOrHide()
{
    if (isVisible()) {
        hide();
        return;
    }
    show();
    (m_toggle->isEnabled() ? static_cast<QWidget *>(m_toggle) : m_address)->setFocus();
}

void LivePanel::setPort(int port)
{
    // Asking for the same port leaves the running sender alone.
    if (port == m_sender->port())
        return;
    const bool live = isLive();
    endLive();
    makeSender(port);
    // setLive clears m_levels, so after a port change every channel starts again at its default.
    if (live)
        setLive(true);
}

void LivePanel::makeSender(int port)
{
    m_sender = std::make_unique<Live::LiveSender>(port);
    connect(m_sender.get(), &Live::LiveSender::reported, this, &LivePanel::reported);
}

QString LivePanel::statusText() const
{
    return m_status->text();
}

void LivePanel::toggled()
{
    setLive(!isLive());
}

void LivePanel::setLive(bool on)
{
    if (on == isLive())
        return;
    if (!on) {
        endLive();
        return;
    }
    // Refused without a word; addressChanged has already disabled the switch in these cases.
    if (!Live::outputAvailable()
        || !Live::footprintFits(m_address->value(), m_fixture.channelCount))
        return;
    // Live always starts from every channel at its default, not from what was touched in an
    // earlier session.
    m_levels.clear();
    const QByteArray levels = m_levels.levels(m_fixture);
    m_closingFrame = Live::LiveLevels::closing(m_fixture, closing());
    m_sender->start(m_universe->value(), m_address->value(), levels);
    m_toggle->setText(Live::Text::turnOff());
    m_universe->setEnabled(false);
    m_address->setEnabled(false);
    emit levelsShown(levels);
}

void LivePanel::endLive()
{
    if (!isLive())
        return;
    // The sender gets the closing frame to send before it ends.
    m_sender->stop(m_closingFrame);
    showOff();
}

void LivePanel::showOff()
{
    m_toggle->setText(Live::Text::turnOn());
    m_universe->setEnabled(true);
    m_address->setEnabled(true);
    addressChanged();
    // An empty array tells the channel page that nothing is being sent.
    emit levelsShown({});
}

void LivePanel::fixtureChanged()
{
    addressChanged();
    // The channel count may have grown past the room left after the address; endLive then sends
    // the closing frame before send returns early.
    if (isLive() && !Live::footprintFits(m_address->value(), m_fixture.channelCount))
        endLive(); // more channels than the universe has room for after the address
    send();
}

void LivePanel::fixtureReplaced()
{
    endLive();
    // Cleared after endLive, so the new fixture starts from its defaults.
    m_levels.clear();
    addressChanged();
}

void LivePanel::addressChanged()
{
    const int channels = m_fixture.channelCount;
    const int address = m_address->value();
    const bool fits = Live::footprintFits(address, channels);
    m_footprint->setText(fits ? Live::Text::footprint(m_universe->value(), address, channels)
                              : Live::Text::footprintTooLong(address, channels));
    // While live the switch stays enabled so live can always be turned off; while off it needs a
    // fitting footprint, at least one channel and output.
    m_toggle->setEnabled(isLive() || (fits && channels > 0 && Live::outputAvailable()));
}

void LivePanel::reported(const Live::LiveReport &report)
{
    m_status->setText(report.message);
    // Reports that are not Sending change only the status line, and the last levels sent stay
    // shown.
    if (report.state == Live::LiveReport::State::Sending)
        m_sent->setText(Live::Text::levelsSent() + u' ' + levelsText(report.levels));
}

void LivePanel::levelChosen(int row, int level)
{
    if (!isLive())
        return;
    m_levels.setLevel(row, level);
    send();
}

void LivePanel::stepChosen(Grid grid, int step)
{
    if (!isLive())
        return;
    // m_levels turns the grid's step into channel levels for the fixture as it is now.
    m_levels.chooseStep(m_fixture, grid, step);
    send();
}

void LivePanel::send()
{
    if (!isLive())
        return;
    const QByteArray levels = m_levels.levels(m_fixture);
    // Remade on every send, since the edit that led here may have changed the channels or their
    // defaults.
    m_closingFrame = Live::LiveLevels::closing(m_fixture, closing());
    m_sender->update(levels);
    emit levelsShown(levels);
}

Live::Closing LivePanel::closing() const
{
    // Any index other than 1 falls back to the defaults.
    return m_closing->currentIndex() == 1 ? Live::Closing::Zeros : Live::Closing::Defaults;
}

} // namespace qx7
