// The whole program driven through long random sequences of user actions:
// clicks on every visible enabled control of the visible window, texts typed
// into fields and editable lists, list rows chosen, close requests on the
// error and about windows, default error boxes dismissed. After every action
// the window set, the mode and variant shown and the texts shown must be
// consistent. Half of the runs have a screen reader start listening midway
// (the test switches the platform's accessibility on, as a screen reader
// does): from then on every field and list must be named by its caption,
// and every new result be announced with its unit.
//
// Seeded and reproducible: VELTARIN_SEED=<number> replays a failing run and
// VELTARIN_ACTIONS=<number> sets the length of each sequence.

#include "support/TestSupport.h"

#include "widgets/Fonts.h"
#include "widgets/HandlerGuard.h"
#include "app/MainWindow.h"
#include "app/AboutWindow.h"
#include "app/ErrorWindow.h"
#include "widgets/Announcer.h"
#include "widgets/SeparatorSetting.h"
#include "core/NumberText.h"

#include <QAccessible>

#include <deque>
#include <random>

using namespace testsupport;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultActions = 10000;  // the sanitizers make every action slower
#else
constexpr int kDefaultActions = 20000;
#endif

std::uint64_t SettingOr(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The mode buttons with their group boxes and the panel of each variant
// (the radio button is null in a mode without variants).
struct Variant {
    QRadioButton *radio;
    QWidget *panel;
};
struct Mode {
    QPushButton *button;
    QGroupBox *box;
    std::vector<Variant> variants;
};

std::vector<Mode> Modes()
{
    const TForm1 &f = *Form1;
    // Frame21, Frame31, Frame51, Frame61, Frame71, Frame81, Frame91, Frame101, Frame111, Frame121.
    const std::array<QWidget *, 10> p = f.Panels();
    return {
        {f.Button1, f.GroupBox1, {{f.RadioButton1, p[0]}, {f.RadioButton2, p[1]}}},
        {f.Button2, f.GroupBox2, {{nullptr, p[2]}}},
        {f.Button3, f.GroupBox3, {{nullptr, p[3]}}},
        {f.Button4, f.GroupBox4, {{f.RadioButton3, p[4]}, {f.RadioButton4, p[5]}}},
        {f.Button5, f.GroupBox5, {{f.RadioButton5, p[6]}, {f.RadioButton6, p[7]}}},
        {f.Button6, f.GroupBox6, {{f.RadioButton7, p[8]}, {f.RadioButton8, p[9]}}},
    };
}

// The result labels, known by their font.
QList<QLabel *> ResultLabels()
{
    QList<QLabel *> labels;
    const QFont resultFont = ResultFont();
    for (QLabel *label : Form1->findChildren<QLabel *>())
        if (label->font() == resultFont)
            labels.append(label);
    return labels;
}

QStringList ResultTexts()
{
    QStringList texts;
    for (const QLabel *label : ResultLabels())
        texts.append(label->text());
    return texts;
}

// What is wrong with the program's state now; empty when nothing is.
QString BrokenInvariant()
{
    const QList<QWidget *> windows{Form1, Form4, Form13};
    int visibleWindows = 0;
    for (QWidget *window : windows)
        visibleWindows += window->isVisible() ? 1 : 0;
    if (visibleWindows != 1)
        return QStringLiteral("%1 windows visible").arg(visibleWindows);
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal box is still open");

    // The main window keeps a consistent mode while hidden, too.
    const std::vector<Mode> modes = Modes();
    const Mode *current = nullptr;
    int disabled = 0;
    for (const Mode &mode : modes) {
        if (!mode.button->isEnabled()) {
            ++disabled;
            current = &mode;
        }
    }
    if (disabled != 1)
        return QStringLiteral("%1 mode buttons disabled").arg(disabled);
    for (const Mode &mode : modes)
        if (Shown(mode.box) != (&mode == current))
            return mode.box->objectName() + (Shown(mode.box) ? QStringLiteral(" visible in mode ") : QStringLiteral(" hidden in mode "))
                 + current->button->objectName();

    const Variant *variant = &current->variants.front();
    if (current->variants.size() > 1) {
        int checked = 0;
        for (const Variant &v : current->variants) {
            if (v.radio->isChecked()) {
                ++checked;
                variant = &v;
            }
        }
        if (checked != 1)
            return QStringLiteral("%1 variant buttons checked in %2").arg(checked).arg(current->box->objectName());
    }
    for (QWidget *panel : Form1->Panels())
        if (Shown(panel) != (panel == variant->panel))
            return panel->objectName() + (Shown(panel) ? QStringLiteral(" visible with ") : QStringLiteral(" hidden with "))
                 + (variant->radio ? variant->radio->objectName() : current->button->objectName());

    if (Form4->isVisible()) {
        const QString message = Form4->Label2->text();
        if (message != QString::fromUtf16(kBadNumber) && message != QString::fromUtf16(kZeroValue)
            && message != QString::fromUtf16(kZeroParameter))
            return QStringLiteral("the error window shows \"%1\"").arg(message);
    }

    // A result label shows a number the program itself could read back.
    for (const QLabel *label : ResultLabels()) {
        const QString text = label->text();
        const std::u16string_view view(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size()));
        if (!numbertext::ParseNumber(view, DecimalSeparator()))
            return QStringLiteral("result label %1 of %2 shows \"%3\"").arg(label->objectName(), label->parentWidget()->objectName(), text);
    }
    return {};
}

// The texts a user might type: numbers of every shape in both separators,
// the range limits, junk and blanks.
class Texts {
public:
    explicit Texts(std::mt19937_64 &engine) : engine_(engine) {}

    QString Next()
    {
        static const char *const kFixed[] = {
            "", " ", "\t", "0", "-0", ",", ".", "-", "+", "1", "-1", "10", "0,5", "0.5", "1,5", "1.5", "100",
            "1E4932", "1,18973149535723E4932", "1,2E4932", "1E2500", "1E-2500", "1E-4951", "1E-4940", "1E-5000",
            "1E4999", "9E4931", "1E5000", "0E4999", "1E-20", "1E20", "3E27", "0,0001", "99999999999999999999",
            "1 000", "1,2,3", "--1", "E5", "12a", "abc", "1Е3", "0x10", "inf", "nan", " 12,5 ", "\t7\n", "2E", "2e+",
        };
        const QChar separator = DecimalSeparator();
        switch (Pick(0, 9)) {
        case 0: case 1:
            return QString::fromUtf8(kFixed[Pick(0, std::size(kFixed) - 1)]);
        case 2:  // a long run of digits
            return QString(static_cast<int>(Pick(20, 60)), QChar(u'0' + static_cast<char16_t>(Pick(1, 9))));
        case 3: case 4: {  // anything in number shape, the other separator now and then, any exponent
            QString text;
            if (Pick(0, 4) == 0)
                text += Pick(0, 1) ? u'-' : u'+';
            text += Digits(Pick(0, 4));
            if (Pick(0, 2) != 0)
                text += (Pick(0, 9) == 0 ? (separator == u',' ? u'.' : u',') : separator) + Digits(Pick(0, 6));
            if (Pick(0, 1) == 0)
                text += QStringLiteral("E%1%2").arg(Pick(0, 1) ? QStringLiteral("-") : QString()).arg(Pick(0, 5000));
            return text.isEmpty() ? QStringLiteral("7") : text;
        }
        default:  // an everyday number, as a calculation wants it
            return QString::number(Pick(1, 999)) + (Pick(0, 1) ? separator + QString::number(Pick(0, 99)) : QString());
        }
    }

    std::size_t Pick(std::size_t low, std::size_t high) { return std::uniform_int_distribution<std::size_t>(low, high)(engine_); }

private:
    QString Digits(std::size_t count)
    {
        QString digits;
        for (std::size_t k = 0; k < count; ++k)
            digits += QChar(u'0' + static_cast<char16_t>(Pick(0, 9)));
        return digits;
    }

    std::mt19937_64 &engine_;
};

template <class Control>
QList<Control *> Usable(QWidget *window)
{
    QList<Control *> usable;
    for (Control *control : window->findChildren<Control *>())
        if (Shown(control) && control->isEnabled())
            usable.append(control);
    return usable;
}

QString Describe(const QWidget *control)
{
    QString path = control->objectName();
    for (const QWidget *owner = control->parentWidget(); owner; owner = owner->parentWidget())
        if (!owner->objectName().isEmpty() && !qobject_cast<const QGroupBox *>(owner))
            path = owner->objectName() + u'.' + path;
    return path;
}

// With a screen reader listening: what is wrong with the names of the
// fields and lists of the main window, or with the announcement of a result
// label whose text just changed; empty when nothing is. A field's name is
// its caption's text; a list (whose spoken name is its current row) is
// named by a caption label standing for it or, in a group box, by the box's
// title.
QString BrokenAccess(const QList<QLabel *> &changedResults)
{
    for (QLineEdit *field : Form1->findChildren<QLineEdit *>()) {
        if (qobject_cast<QComboBox *>(field->parentWidget()))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
        bool captioned = false;
        for (const QLabel *label : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            captioned = captioned || label->text() == name;
        if (name.isEmpty() || !captioned)
            return Describe(field) + QStringLiteral(" is named \"") + name + u'"';
    }
    for (QComboBox *list : Form1->findChildren<QComboBox *>()) {
        bool named = false;
        for (const QLabel *label : list->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            named = named || label->buddy() == list;
        if (const auto *box = qobject_cast<const QGroupBox *>(list->parentWidget()))
            named = named || (!box->title().isEmpty() && list->accessibleName() == box->title());
        if (!named)
            return Describe(list) + QStringLiteral(" has no name");
    }
    for (QLabel *label : changedResults) {
        bool announced = false;
        for (const QWidget *notice : Form1->findChildren<QWidget *>(QStringLiteral("Announcement")))
            announced = announced || (notice->isVisibleTo(Form1) && notice->accessibleName() == SpokenValue(label));
        if (!announced)
            return QStringLiteral("result label %1 of %2 was not announced as \"%3\"")
                .arg(label->objectName(), label->parentWidget()->objectName(), SpokenValue(label));
    }
    return {};
}

QString Quoted(const QString &text) { return u'"' + (text.size() > 40 ? text.left(40) + QStringLiteral("...") : text) + u'"'; }

// One random sequence; fails the running test with the seed and the last
// actions when an invariant breaks.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : seed_(seed), engine_(seed), texts_(engine_) {}

    // Runs `actions` actions; a screen reader starts listening before the
    // action `listenFrom` (none when it is `actions` or more).
    bool Go(int actions, int listenFrom)
    {
        for (int k = 0; k < actions; ++k) {
            if (k == listenFrom) {
                Note(QStringLiteral("a screen reader starts listening"));
                QAccessible::setActive(true);
            }
            const bool errorShown = Form4->isVisible();
            const QStringList results = ResultTexts();
            const QString box = DefaultErrorBoxDuring([this] { Act(); });
            errorReports_ += !errorShown && Form4->isVisible() ? 1 : 0;
            defaultBoxes_ += box.isEmpty() ? 0 : 1;
            const QList<QLabel *> labels = ResultLabels();
            QList<QLabel *> changed;
            for (qsizetype r = 0; r < labels.size() && r < results.size(); ++r)
                if (labels[r]->text() != results[r] && labels[r]->text() != u"0")
                    changed.append(labels[r]);
            resultsWritten_ += static_cast<int>(changed.size());
            if (!box.isEmpty() && !AllowedBox(box))
                return Fail(k, QStringLiteral("default error box ") + Quoted(box));
            if (QTest::currentTestFailed())
                return Fail(k, QStringLiteral("an action failed"));
            if (const QString broken = BrokenInvariant(); !broken.isEmpty())
                return Fail(k, broken);
            if (k >= listenFrom)
                if (const QString broken = BrokenAccess(changed); !broken.isEmpty())
                    return Fail(k, broken);
        }
        return true;
    }

    // What the run did: new non-zero results shown, errors reported, default
    // error boxes, restarts at a window offering nothing.
    QString Summary() const
    {
        return QStringLiteral("%1 results shown, %2 errors reported, %3 default error boxes, %4 restarts")
            .arg(resultsWritten_)
            .arg(errorReports_)
            .arg(defaultBoxes_)
            .arg(deadEnds_);
    }

private:
    static bool AllowedBox(const QString &box)
    {
        const QString title = ApplicationTitle() + u'|';
        static const QRegularExpression convert(QStringLiteral("^'.*' is not a valid floating point value\\.$"),
                                                QRegularExpression::DotMatchesEverythingOption);
        if (!box.startsWith(title))
            return false;
        const QString text = box.mid(title.size());
        return text == u"Invalid floating point operation." || text == u"Floating point division by zero."
            || text == u"Floating point overflow." || convert.match(text).hasMatch();
    }

    void Act()
    {
        QWidget *window = Form1->isVisible() ? static_cast<QWidget *>(Form1) : Form4->isVisible() ? static_cast<QWidget *>(Form4) : Form13;
        const QList<QAbstractButton *> buttons = Usable<QAbstractButton>(window);
        QList<QLineEdit *> fields;
        for (QLineEdit *field : Usable<QLineEdit>(window))
            if (!field->isReadOnly() && !qobject_cast<QComboBox *>(field->parentWidget()))
                fields.append(field);
        const QList<QComboBox *> lists = Usable<QComboBox>(window);

        if (buttons.isEmpty() && fields.isEmpty() && lists.isEmpty()) {
            // A window with no controls at all is one still to be built: start
            // again rather than wait for a way back it cannot offer.
            Note(window->objectName() + QStringLiteral(" offers nothing: start again"));
            ++deadEnds_;
            StartProgram(DecimalSeparator());
            return;
        }
        if (window != Form1 && texts_.Pick(0, 9) == 0) {
            Note(QStringLiteral("close request on ") + window->objectName());
            window->close();
            return;
        }
        const std::size_t pick = texts_.Pick(0, 99);
        if (!fields.isEmpty() && pick < 35) {
            QLineEdit *field = fields[static_cast<qsizetype>(texts_.Pick(0, fields.size() - 1))];
            const QString text = texts_.Next();
            Note(QStringLiteral("type ") + Quoted(text) + QStringLiteral(" into ") + Describe(field));
            Type(field, text);
        } else if (!lists.isEmpty() && pick < 50) {
            QComboBox *list = lists[static_cast<qsizetype>(texts_.Pick(0, lists.size() - 1))];
            if (list->isEditable() && texts_.Pick(0, 2) == 0) {
                const QString text = texts_.Next();
                Note(QStringLiteral("type ") + Quoted(text) + QStringLiteral(" into list ") + Describe(list));
                if (texts_.Pick(0, 1) == 0) {
                    list->lineEdit()->selectAll();
                    QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
                }
                TypeIntoList(list, text);
            } else if (list->count() > 0) {
                const int row = static_cast<int>(texts_.Pick(0, static_cast<std::size_t>(list->count() - 1)));
                Note(QStringLiteral("choose row %1 of ").arg(row) + Describe(list));
                Choose(list, row);
            }
        } else if (!buttons.isEmpty()) {
            // Mostly the buttons of the panel shown, so that calculations run
            // on what was typed before a mode change clears it.
            QList<QAbstractButton *> local;
            for (QAbstractButton *button : buttons)
                for (QWidget *panel : Form1->Panels())
                    if (panel->isAncestorOf(button))
                        local.append(button);
            const QList<QAbstractButton *> &from = !local.isEmpty() && texts_.Pick(0, 2) != 0 ? local : buttons;
            QAbstractButton *button = from[static_cast<qsizetype>(texts_.Pick(0, from.size() - 1))];
            Note(QStringLiteral("click ") + Describe(button));
            Click(button);
        }
    }

    void Note(const QString &action)
    {
        history_.push_back(action);
        if (history_.size() > 25)
            history_.pop_front();
    }

    bool Fail(int action, const QString &what)
    {
        QString message = QStringLiteral("after action %1 of the run with seed %2 (replay: VELTARIN_SEED=%2 and this row): %3\nlast actions:")
                              .arg(action)
                              .arg(seed_)
                              .arg(what);
        for (const QString &step : history_)
            message += QStringLiteral("\n  ") + step;
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return false;
    }

    std::uint64_t seed_;
    std::mt19937_64 engine_;
    Texts texts_;
    std::deque<QString> history_;
    int deadEnds_ = 0;
    int errorReports_ = 0;
    int defaultBoxes_ = 0;
    int resultsWritten_ = 0;
};

}  // namespace

class RandomRunTest : public ProgramTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The offscreen platform warns on every raise() of a window and more;
        // tens of thousands of those would bury everything else in the log.
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QStringLiteral("This plugin does not support")))
                previous(type, context, message);
        });
    }

    void randomActions_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<bool>("screenReader");
        for (int sequence = 0; sequence < 2; ++sequence) {
            const bool screenReader = sequence == 1;  // listening from the middle of the run
            const char *const listening = screenReader ? ", screen reader" : "";
            QTest::addRow("comma %d%s", sequence, listening) << QChar(u',') << sequence << screenReader;
            QTest::addRow("point %d%s", sequence, listening) << QChar(u'.') << sequence << screenReader;
        }
    }
    void randomActions()
    {
        QFETCH(QChar, separator);
        QFETCH(int, sequence);
        QFETCH(bool, screenReader);
        StartProgram(separator.unicode());
        // Each row has its own seed; VELTARIN_SEED gives every row the same one.
        const std::uint64_t seed = SettingOr("VELTARIN_SEED", 7919 + static_cast<std::uint64_t>(sequence * 2) + (separator == u'.' ? 1 : 0));
        const int actions = static_cast<int>(SettingOr("VELTARIN_ACTIONS", kDefaultActions));
        Sequence run(seed);
        if (!run.Go(actions, screenReader ? actions / 2 : actions))
            return;
        qInfo("%d random actions, 0 invariant failures (seed %llu): %s", actions, static_cast<unsigned long long>(seed),
              qPrintable(run.Summary()));
    }
};

VELTARIN_TEST_MAIN(RandomRunTest)
#include "tst_randomrun.moc"
