/*
 * Each widget is built twice from its row's factory, once under the Windows style from
 * QStyleFactory and once under ClassicStyle, then grabbed, and the two images must match exactly.
 * The second test skips widgets and paints a combo box's frame, arrow and label straight into an
 * image with option states set by hand. Each data row pairs a factory with a size, where an empty
 * size means the widget's own size hint.
 */
#include "classicstyle.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace qx7;

using MakeWidget = std::function<QWidget *()>;
// Registers the factory type so that QTest::addColumn and QFETCH can carry a std::function in a
// data column.
Q_DECLARE_METATYPE(MakeWidget)

// The classic style draws some bevels its own, faster way: every control must come out pixel
// for pixel as the Windows style draws it.
class TestClassicStyle : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsTheWindowsStyle_data();
    void samePixelsAsTheWindowsStyle();
    void comboBoxStates_data();
    void comboBoxStates();
};

void TestClassicStyle::samePixelsAsTheWindowsStyle_data()
{
    // A factory rather than a widget, because render calls it once per style: each style gets a
    // fresh widget, and setting one style never touches the widget the other draws.
    QTest::addColumn<MakeWidget>("make");
    QTest::addColumn<QSize>("size"); // empty: the widget's own size hint

    // The helpers capture their flags by value, so each row's factory keeps its own settings after
    // the helper returns.
    const auto lineEdit = [](const QString &text, bool enabled, bool readOnly) {
        return MakeWidget([=] {
            auto *box = new QLineEdit(text);
            box->setEnabled(enabled);
            box->setReadOnly(readOnly);
            return box;
        });
    };
    const auto button = [](bool down, bool enabled, bool isDefault, bool checked) {
        return MakeWidget([=] {
            auto *b = new QPushButton(QStringLiteral("Default"));
            b->setDown(down);
            b->setEnabled(enabled);
            b->setDefault(isDefault);
            // Only the checked row is made checkable; the other rows stay plain push buttons.
            b->setCheckable(checked);
            b->setChecked(checked);
            return b;
        });
    };
    QTest::newRow("line edit") << lineEdit(QStringLiteral("CH12"), true, false) << QSize();
    QTest::newRow("disabled line edit") << lineEdit(QStringLiteral("0"), false, false) << QSize();
    QTest::newRow("read-only line edit") << lineEdit({}, true, true) << QSize();
    // Sizes far below the size hint test drawing when the rect leaves little room inside the
    // bevel.
    QTest::newRow("tiny line edit") << lineEdit({}, true, false) << QSize(4, 4);
    QTest::newRow("wide line edit") << lineEdit(QStringLiteral("x"), true, false)
                                    << QSize(300, 41);
    QTest::newRow("button") << button(false, true, false, false) << QSize();
    QTest::newRow("pressed button") << button(true, true, false, false) << QSize();
    QTest::newRow("disabled button") << button(false, false, false, false) << QSize();
    QTest::newRow("default button") << button(false, true, true, false) << QSize();
    QTest::newRow("checked button") << button(false, true, false, true) << QSize();
    QTest::newRow("small button") << button(false, true, false, false) << QSize(5, 3);
    const auto comboBox = [](bool enabled) {
        return MakeWidget([=] {
            auto *box = new QComboBox;
            box->addItems({QStringLiteral("Red"), QStringLiteral("Shutter/Strobe")});
            box->setEnabled(enabled);
            return box;
        });
    };
    QTest::newRow("combo box") << comboBox(true) << QSize();
    QTest::newRow("disabled combo box") << comboBox(false) << QSize();
    QTest::newRow("narrow combo box") << comboBox(true) << QSize(30, 12);
    QTest::newRow("tall combo box") << comboBox(true) << QSize(120, 31);
    // Line width 2 on a sunken styled panel, against the default width in the thin sunken and
    // raised rows below.
    QTest::newRow("grid frame") << MakeWidget([] {
        auto *frame = new QFrame;
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        frame->setLineWidth(2);
        return frame;
    }) << QSize(300, 200);
    QTest::newRow("thin sunken frame") << MakeWidget([] {
        auto *frame = new QFrame;
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return frame;
    }) << QSize(120, 80);
    QTest::newRow("raised frame") << MakeWidget([] {
        auto *frame = new QFrame;
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        return frame;
    }) << QSize(120, 80);
    QTest::newRow("table view") << MakeWidget([] { return new QTableView; }) << QSize(200, 100);
    QTest::newRow("group box") << MakeWidget([] { return new QGroupBox; }) << QSize(300, 120);
    QTest::newRow("group box with a title")
        << MakeWidget([] { return new QGroupBox(QStringLiteral("Channels")); }) << QSize(90, 50);
    QTest::newRow("flat group box") << MakeWidget([] {
        auto *box = new QGroupBox;
        box->setFlat(true);
        return box;
    }) << QSize(90, 50);
    QTest::newRow("label") << MakeWidget([] {
        return new QLabel(QStringLiteral("Number of Channels："));
    }) << QSize();
    QTest::newRow("centred label") << MakeWidget([] {
        auto *label = new QLabel(QStringLiteral("Gobo"));
        label->setAlignment(Qt::AlignCenter);
        return label;
    }) << QSize(61, 27);
    QTest::newRow("spin box") << MakeWidget([] { return new QSpinBox; }) << QSize();
    QTest::newRow("editable combo box") << MakeWidget([] {
        auto *box = new QComboBox;
        box->setEditable(true);
        box->addItem(QStringLiteral("Red"));
        return box;
    }) << QSize();
}

void TestClassicStyle::samePixelsAsTheWindowsStyle()
{
    QFETCH(MakeWidget, make);
    QFETCH(QSize, size);

    // The unique_ptr owns the factory's style. QVERIFY catches a null return, which QStyleFactory
    // gives when no style has that name.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    ClassicStyle classic;
    // The widget lives only inside this lambda, so it is destroyed before either style it was set
    // to. grab() renders it without showing a window.
    const auto render = [&](QStyle *style) {
        const std::unique_ptr<QWidget> widget(make());
        widget->setStyle(style);
        // For example, the "tiny line edit" row is forced to 4x4, while the "line edit" row takes
        // whatever sizeHint() gives under that style.
        widget->resize(size.isEmpty() ? widget->sizeHint() : size);
        return widget->grab().toImage();
    };
    // The Windows image is checked for null first, so a failed grab cannot pass as two equal null
    // images.
    const QImage expected = render(windows.get());
    QVERIFY(!expected.isNull());
    QCOMPARE(render(&classic), expected);
}

void TestClassicStyle::comboBoxStates_data()
{
    // The state travels as an int and is cast back to QStyle::StateFlag when the option is built.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("arrowActive");

    QTest::newRow("with the keyboard") << int(QStyle::State_HasFocus) << false;
    QTest::newRow("under the mouse") << int(QStyle::State_MouseOver) << true;
    QTest::newRow("arrow pressed") << int(QStyle::State_Sunken) << true;
    // State_On marks the popup as open, with focus held as it is while the list shows.
    QTest::newRow("list open") << int(QStyle::State_On | QStyle::State_HasFocus) << false;
}

// States a widget shows only under the user's hands, drawn straight through both styles.
void TestClassicStyle::comboBoxStates()
{
    QFETCH(int, state);
    QFETCH(bool, arrowActive);

    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ClassicStyle classic;
    QComboBox box;
    box.addItem(QStringLiteral("Red"));
    const auto render = [&](QStyle *style) {
        QStyleOptionComboBox option;
        // initFrom copies the box's palette, font, direction and widget state. The fixed 90x20
        // rect then gives both styles the same geometry whatever size the box has.
        option.initFrom(&box);
        option.rect = QRect(0, 0, 90, 20);
        option.currentText = QStringLiteral("Red");
        option.frame = true;
        option.subControls = QStyle::SC_All;
        // Using |= keeps the flags from initFrom and adds Enabled and the row's state.
        option.state |= QStyle::State_Enabled | QStyle::StateFlag(state);
        // Only the hover and pressed rows mark the arrow as the active sub-control; the focus and
        // open-list rows leave none active.
        option.activeSubControls = arrowActive ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
        // A white fill makes pixels that neither style paints equal in both images.
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The complex control draws the frame and arrow, and CE_ComboBoxLabel draws the current
        // text on top, in that order.
        style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &box);
        style->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, &box);
        return image;
    };
    // QCOMPARE on two QImages fails on any differing pixel.
    QCOMPARE(render(&classic), render(windows.get()));
}

QTEST_MAIN(TestClassicStyle)
#include "test_classicstyle.moc"
