// The game windows by keyboard and screen reader: Memory Planets, Shoot the
// Saucers and its difficulty chooser.
#include "Fixture.h"

#include "app/About.h"
#include "app/RestoreBox.h"
#include "app/SplashScreen.h"
#include "games/Difficulty.h"
#include "games/MM.h"
#include "games/Shootsource.h"
#include "games/memory.h"
#include "pet/NamePet.h"
#include "platform/HelpWindow.h"
#include "platform/Language.h"
#include "platform/widgets/Access.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>
#include <functional>
#include <QTest>
#include <QTranslator>
#include <QMenu>
#include <QRegularExpression>
#include <optional>
#include <map>
#include <set>

namespace vz::test {

namespace {

// A key goes where the window system sends it: to the window's focus widget, or the window.
void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(to, key, mods);
}

// Shortcuts (access keys) only reach the active window; activation is queued.
void Activate(QWidget& window) {
    window.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &window);
}

QString NameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

}  // namespace

class GameKeysTest : public RoomTest {
protected:
    TForm1& Ready() { return RoomTest::Ready(3, 20.0f, 30, 80.0f); }  // a teenager: every game is open
};

// ---- Memory Planets ----------------------------------------------------------

enum class Input { Mouse, Digits, TabAndSpace };

struct MemoryEnd {
    std::string Sequence, Length, Guesses;
    std::vector<std::string> Boxes;
    int Happiness;
    bool StartShown, StartHasFocus, PlanetsEnabled;
    bool operator==(const MemoryEnd&) const = default;
    friend void PrintTo(const MemoryEnd& e, std::ostream* os) {
        *os << "sequence " << e.Sequence << ", length " << e.Length << ", guesses " << e.Guesses << ", boxes";
        for (const auto& b : e.Boxes) *os << " [" << b << "]";
        *os << ", happiness +" << e.Happiness << (e.StartShown ? ", Start Game shown" : "")
            << (e.StartHasFocus ? " with the focus" : "")
            << (e.PlanetsEnabled ? ", planets enabled" : "");
    }
};

class MemoryKeysTest : public GameKeysTest {
protected:
    // Opens a fresh room's game with the given rolls and plays `presses` (digits) by one input.
    MemoryEnd Play(Input how, const std::string& rolls, const std::string& presses) {
        TForm1& f = Ready();
        TMemoryForm m(f);
        for (char r : rolls) sim.ScriptRoll(5, r - '1');
        f.MemoryBut->click();
        Activate(m);
        const int happiness = Pet().Happiness;
        switch (how) {
            case Input::Mouse: QTest::mouseClick(m.Button1, Qt::LeftButton); break;
            case Input::TabAndSpace: Key(m, Qt::Key_Space); break;  // the button has the focus
            case Input::Digits:
                Key(m, Qt::Key_Return);
                EXPECT_TRUE(m.Button1->isHidden());
                break;
        }
        Picture* const planets[] = {m.blue, m.red, m.green, m.purple, m.yellow};
        for (char d : presses) {
            Picture* planet = planets[d - '1'];
            switch (how) {
                case Input::Mouse: QTest::mouseClick(planet, Qt::LeftButton); break;
                case Input::Digits: Key(m, Qt::Key(Qt::Key_0 + (d - '0'))); break;
                case Input::TabAndSpace:
                    for (int i = 0; i < 8 && m.focusWidget() != planet; ++i) Key(m, Qt::Key_Tab);
                    EXPECT_EQ(m.focusWidget(), planet);
                    Key(m, Qt::Key_Space);
                    break;
            }
        }
        MemoryEnd end{m.Sequence, m.Label2->text().toStdString(), m.Label4->text().toStdString(), {},
                      Pet().Happiness - happiness, !m.Button1->isHidden(), m.focusWidget() == m.Button1,
                      m.blue->isEnabled()};
        for (const auto& b : sim.Boxes) end.Boxes.push_back(b.Text);
        m.close();
        return end;
    }
};

TEST_F(MemoryKeysTest, AGamePlayedByKeysEndsAsTheMouseGameDoes) {
    struct Case { const char* what; std::string rolls, presses; MemoryEnd expected; };
    const std::string ok = "Success!", wrong = "Hmm, that's not it.", out = "Uh oh, you're out of guesses. Try again!";
    const Case cases[] = {
        {"repeated", "1352", "135", {"1352", "4", "3", {ok}, 0, false, false, true}},
        {"wrong at once", "224", "1", {"224", "3", "2", {wrong}, 0, false, false, true}},
        {"four mistakes", "555123", "1111", {"123", "3", "Game over!", {wrong, wrong, wrong, wrong, out}, 0, true, true, false}},
        {"five planets", "123451", "123" "1234" "12345", {"123451", "6", "3", {ok, ok, ok}, 1, false, false, true}},
    };
    for (const Case& c : cases) {
        const std::pair<Input, const char*> inputs[] = {
            {Input::Mouse, "mouse"}, {Input::Digits, "digits"}, {Input::TabAndSpace, "Tab and Space"}};
        for (const auto& [how, name] : inputs) EXPECT_EQ(Play(how, c.rolls, c.presses), c.expected) << c.what << " by " << name;
    }
}

TEST_F(MemoryKeysTest, PlanetKeysWaitForStartGameAndF1OpensHelp) {
    TForm1& f = Ready();
    TMemoryForm m(f);
    f.MemoryBut->click();
    Activate(m);
    sim.ClearRecords();
    for (Qt::Key k : {Qt::Key_1, Qt::Key_5}) Key(m, k);
    EXPECT_TRUE(sim.Sounds.empty());  // no planet lit, as a click on a disabled planet
    EXPECT_EQ(m.Entered, "");
    Key(m, Qt::Key_F1);
    EXPECT_EQ(sim.HelpRequests.size(), 1u);
}

// ---- Shoot the Saucers and its chooser ----------------------------------------

class SaucerKeysTest : public GameKeysTest {
protected:
    std::unique_ptr<TDifficultyForm> chooser = std::make_unique<TDifficultyForm>();
};

TEST_F(SaucerKeysTest, NewGameAndEachLevelAreChosenByKeys) {
    TForm1& f = Ready();
    TSaucerForm s(f, *chooser);
    f.SaucerBut->click();
    struct Case { std::vector<Qt::Key> keys; int time, interval; };
    const Case cases[] = {
        {{Qt::Key_1}, 100, 1500},
        {{Qt::Key_2}, 50, 1250},
        {{Qt::Key_3}, 40, 750},
        {{Qt::Key_Space}, 100, 1500},  // the chooser opens on Easy
        {{Qt::Key_Tab, Qt::Key_Return}, 50, 1250},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}, 40, 750},
    };
    for (const Case& c : cases) {
        Activate(s);
        Key(s, Qt::Key_N, Qt::AltModifier);  // "&New Game"
        ASSERT_FALSE(chooser->isHidden());
        Activate(*chooser);
        for (Qt::Key k : c.keys) Key(*chooser, k);
        EXPECT_TRUE(chooser->isHidden());
        EXPECT_EQ(s.TimeLeft, c.time);
        EXPECT_EQ(s.MoveTimer->Interval(), c.interval);
        EXPECT_TRUE(s.MoveTimer->Enabled());
        EXPECT_EQ(sim.CursorSlot, CrCrosshair);
    }
    // A screen reader presses a level as it would a button.
    s.Game1Click();
    for (QWidget* w : chooser->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a->role() == QAccessible::Button && a->text(QAccessible::Name) == "Medium")
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(s.TimeLeft, 50);
    Activate(s);
    Key(s, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(sim.HelpRequests.size(), 1u);
}

// A click on the room a game holds brings the game back, and with it the box
// the game waits on: the chooser, not the saucer window, takes the keys.
TEST_F(SaucerKeysTest, AClickOnTheHeldRoomGivesTheChooserBackTheKeys) {
    TForm1& f = Ready();
    f.show();
    TSaucerForm s(f, *chooser);
    f.SaucerBut->click();
    s.Game1Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    f.activateWindow();  // the window system raises the clicked room
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get())) << "active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    Key(*QApplication::activeWindow(), Qt::Key_2);
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(s.TimeLeft, 50);
    // Where the window system leaves the keyboard with the saucer window, its keys still choose.
    s.Game1Click();
    Activate(s);
    Key(s, Qt::Key_3);
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(s.TimeLeft, 40);
    s.close();
    f.hide();
}

// ---- every window ----------------------------------------------------------------

class GameNamesTest : public GameKeysTest {
protected:
    // Every visible widget of the window has a name; one that takes the focus is a button with a Press action.
    void CheckNames(QWidget& window, const char* state) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            seen.insert(w);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << state << ": " << w->metaObject()->className() << " at " << w->x() << "," << w->y();
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) {
                EXPECT_EQ(a->role(), QAccessible::Button) << state << ": " << NameOf(w).toStdString();
                ASSERT_NE(a->actionInterface(), nullptr);
                EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            }
        }
    }
    std::set<QWidget*> seen;
};

TEST_F(GameNamesTest, EveryVisibleControlHasANameInEveryState) {
    TForm1& f = Ready();
    TMemoryForm m(f);
    f.MemoryBut->click();
    CheckNames(m, "memory, ready");
    m.Button1->click();
    CheckNames(m, "memory, playing");
    EXPECT_EQ(NameOf(m.green), "Green planet");
    EXPECT_EQ(NameOf(m.Label2), "3");  // a value is read as shown
    m.close();

    TDifficultyForm chooser;
    TSaucerForm s(f, chooser);
    f.SaucerBut->click();
    CheckNames(s, "saucers, idle");
    s.Game1Click();
    CheckNames(chooser, "chooser");
    chooser.EasyClick();
    CheckNames(s, "saucers, running");
    sim.Advance(25200);  // the bonus saucer shows
    CheckNames(s, "saucers, bonus");
    s.BackgroundPicMouseDown(Qt::RightButton, {20, 20});
    CheckNames(s, "saucers, missile");
    EXPECT_EQ(NameOf(s.Label8), s.Label8->text());
    for (QWidget* w : std::initializer_list<QWidget*>{m.yellow, s.BonusPic, s.Missile, s.MissileReady})
        EXPECT_TRUE(seen.count(w)) << NameOf(w).toStdString() << " was never checked";
}

// The colour that covers most of the widget's shown part in its window, as painted.
QColor ColourBehind(QWidget* w) {
    const QRect shown = w->visibleRegion().boundingRect();
    const QImage shot = w->window()->grab(shown.translated(w->mapTo(w->window(), QPoint(0, 0)))).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
    auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

TEST_F(GameNamesTest, EveryLabelReadsAtFourAndAHalfToOne) {
    auto check = [](QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            const QColor behind = ColourBehind(label);  // painting polishes the label's palette first
            const QColor text = label->palette().color(label->foregroundRole());
            EXPECT_GE(ContrastRatio(text, behind), 4.5) << window.windowTitle().toStdString() << ", "
                << label->text().toStdString() << ": " << text.name().toStdString() << " on " << behind.name().toStdString();
        }
    };
    TForm1& f = Ready();
    TMemoryForm m(f);
    f.MemoryBut->click();
    m.Button1->click();
    check(m);
    m.close();

    TDifficultyForm chooser;
    TSaucerForm s(f, chooser);
    f.SaucerBut->click();
    s.Game1Click();
    check(chooser);
    chooser.HardClick();
    sim.Advance(1000);
    for (QLabel* value : {s.Label6, s.Label8, s.Label12})
        EXPECT_EQ(value->palette().color(value->foregroundRole()), QColor(Qt::yellow));  // the values stay yellow
    check(s);
}

}  // namespace vz::test

namespace vz::test {

// ---- every text of every window, on a light desktop and on a dark one ----------

namespace {

// The colours Qt's GTK platform theme takes from Adwaita-dark.
QPalette AdwaitaDark() {
    QPalette p;
    const QColor bg(0x35, 0x35, 0x35), fg(0xee, 0xee, 0xec), base(0x2d, 0x2d, 0x2d);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, bg);
        p.setColor(group, QPalette::WindowText, fg);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, bg);
        p.setColor(group, QPalette::Text, Qt::white);
        p.setColor(group, QPalette::Button, bg);
        p.setColor(group, QPalette::ButtonText, fg);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(0x1b, 0x1b, 0x1b));
        p.setColor(group, QPalette::ToolTipText, fg);
        p.setColor(group, QPalette::PlaceholderText, QColor(0x91, 0x91, 0x90));
        for (auto role : {QPalette::Light, QPalette::Midlight}) p.setColor(group, role, QColor(0x4a, 0x4a, 0x4a));
        for (auto role : {QPalette::Dark, QPalette::Mid, QPalette::Shadow}) p.setColor(group, role, QColor(0x1b, 0x1b, 0x1b));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x91, 0x91, 0x90));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x91, 0x91, 0x90));
    p.setColor(QPalette::Disabled, QPalette::Window, bg);
    p.setColor(QPalette::Disabled, QPalette::Base, bg);
    p.setColor(QPalette::Disabled, QPalette::Button, bg);
    return p;
}

// The ground a text is painted on: the colour covering most of the widget's inside
// (its frame left out), close shades of a gradient counted as one; their average.
QColor GroundBehind(QWidget* w) {
    QRect inside = w->visibleRegion().boundingRect();
    if (inside.width() > 8 && inside.height() > 8) inside.adjust(3, 3, -3, -3);
    const QImage shot = w->window()->grab(inside.translated(w->mapTo(w->window(), QPoint(0, 0)))).toImage();
    struct Sum { long r = 0, g = 0, b = 0, n = 0; };
    std::map<QRgb, Sum> shades;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            Sum& s = shades[qRgb(qRed(c) & 0xf0, qGreen(c) & 0xf0, qBlue(c) & 0xf0)];
            s.r += qRed(c), s.g += qGreen(c), s.b += qBlue(c), ++s.n;
        }
    const Sum& most = std::max_element(shades.begin(), shades.end(),
                                       [](auto& a, auto& b) { return a.second.n < b.second.n; })->second;
    return QColor(int(most.r / most.n), int(most.g / most.n), int(most.b / most.n));
}

// Whether the widget shows a text, and which.
QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* status = dynamic_cast<StatusLine*>(w)) return QString::fromStdString(status->SimpleText());
    return QString();
}

// A text a label or button of the window shows, the room it has and the room it needs.
struct ShownText {
    QWidget* widget;
    QString text;  // without its access key's mark
    QRect room, needed;
    bool Whole() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

std::vector<ShownText> ShownTexts(QWidget& window) {
    window.grab();  // measured as painted: a text too long for its box is drawn smaller
    std::vector<ShownText> shown;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString text = TextOf(w);
        if (text.trimmed().isEmpty() || !w->isVisible() || w->width() == 0 || w->height() == 0) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
        const QFontMetrics fm(w->font());
        const auto* label = qobject_cast<QLabel*>(w);
        if (label && label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) continue;
        text.remove(QLatin1Char('&'));
        QRect room = label ? label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                            -label->margin())
                           : w->rect().adjusted(2, 2, -2, -2);  // a button's own frame
        const int flags = (label && label->wordWrap()) ? int(Qt::TextWordWrap) : 0;
        shown.push_back({w, text, room, fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, text)});
    }
    return shown;
}

std::string Cut(const ShownText& t, const char* state) {
    return std::string(state) + ", \"" + t.text.toStdString() + "\" needs " + std::to_string(t.needed.width()) +
           " x " + std::to_string(t.needed.height()) + " in " + std::to_string(t.room.width()) + " x " +
           std::to_string(t.room.height()) + " (" + t.widget->font().family().toStdString() + " " +
           std::to_string(t.widget->font().pointSizeF()) + " pt)";
}

}  // namespace

// Every window of the game in each state a player sees, handed to `check` in turn.
class EveryWindowTest : public GameKeysTest {
protected:
    void ForEveryWindow(const std::function<void(QWidget&, const char*)>& check) {
        TForm1& f = Ready();
        f.StatusBar1->SetSimpleText(Tr("Care", "I'm not hungry!"));  // as the pet says it
        f.Cheat->show();
        check(f, "the room");
        f.RSPButton->click();
        sim.Advance(500);
        check(f, "rock, scissors, paper");
        f.rsp.RockButClick();
        sim.Advance(450);
        check(f, "the countdown");
        sim.Advance(30000);
        f.hide();

        TMMForm mm(f);
        f.MasterMButton->click();
        check(mm, "Master Mind");
        mm.Secret = {0, 1, 2, 3};
        for (int c : {0, 1, 2, 3}) mm.ColourClick(c);
        mm.Button1Click();
        check(mm, "Master Mind, won");
        mm.close();

        TMemoryForm m(f);
        f.MemoryBut->click();
        check(m, "Memory Planets, before the game");
        m.Button1->click();
        check(m, "Memory Planets");
        m.close();

        TDifficultyForm chooser;
        TSaucerForm s(f, chooser);
        f.SaucerBut->click();
        s.Game1Click();
        check(chooser, "the chooser");
        chooser.HardClick();
        sim.Advance(1000);
        check(s, "Shoot the Saucers");
        s.close();

        TInputName name(f);
        check(name, "the name dialog");
        TAboutBox about;
        check(about, "the about box");
        HelpWindow help;
        help.Open((dir.path() + "/zibble.hlp").toStdString(), 0);
        check(help, "the help");
        for (QWidget* w : std::initializer_list<QWidget*>{&name, &about, &help}) w->hide();
    }
};

// The desktop's look: Qt's own style with its light palette, the same style with
// Adwaita-dark's colours, and the real Adwaita-dark style (package adwaita-qt6).
enum class Desktop { Light, DarkPalette, AdwaitaDarkStyle };
std::string DesktopName(Desktop d) {
    return d == Desktop::Light ? "Light" : d == Desktop::DarkPalette ? "DarkPalette" : "AdwaitaDarkStyle";
}

class DarkDesktopTest : public EveryWindowTest, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        savedStyle_ = QApplication::style()->name();
        if (GetParam() == Desktop::DarkPalette) QApplication::setPalette(AdwaitaDark());
        if (GetParam() == Desktop::AdwaitaDarkStyle) {
            QStyle* style = QStyleFactory::create(QStringLiteral("Adwaita-Dark"));
            ASSERT_NE(style, nullptr) << "no Adwaita-Dark style: the package adwaita-qt6 is part of the test setup";
            QApplication::setStyle(style);
            ASSERT_LT(QApplication::palette().color(QPalette::Window).lightness(), 100) << "the style is not dark";
        }
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(saved_);
    }

    // Every text shown in the window stands out from the ground painted behind it.
    // A control switched off is exempt, as it is from the contrast rule; the window
    // is the active one, as when it is read (a style may dim a window behind).
    void Check(QWidget& window, const char* state) {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        for (QWidget* w : window.findChildren<QWidget*>()) {
            const QString text = TextOf(w);
            if (text.trimmed().isEmpty() || !w->isVisible() || !w->isEnabled() || w->width() == 0 || w->height() == 0)
                continue;
            const QColor behind = GroundBehind(w);  // painting polishes the palette first
            const QColor colour = w->palette().color(w->foregroundRole());
            ++checked;
            EXPECT_GE(ContrastRatio(colour, behind), 4.5)
                << state << ", " << text.toStdString() << ": " << colour.name().toStdString() << " on "
                << behind.name().toStdString();
        }
    }
    int checked = 0;

private:
    QPalette saved_;
    QString savedStyle_;
};

TEST_P(DarkDesktopTest, EveryTextOfEveryWindowReadsAtFourAndAHalfToOne) {
    ForEveryWindow([this](QWidget& w, const char* state) { Check(w, state); });
    EXPECT_GT(checked, 30);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DarkDesktopTest,
                         ::testing::Values(Desktop::Light, Desktop::DarkPalette, Desktop::AdwaitaDarkStyle),
                         [](const auto& info) { return DesktopName(info.param); });

// A desktop font of its own (a theme such as qt6ct sets the application's font):
// every text of a fixed window is still shown whole.
class DesktopFontTest : public EveryWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        saved_ = QApplication::font();
        QFont desktop(QStringLiteral("DejaVu Sans"));
        desktop.setPointSize(GetParam());
        QApplication::setFont(desktop);
    }
    void TearDown() override { QApplication::setFont(saved_); }

    void Check(QWidget& window, const char* state) {
        window.show();
        QApplication::processEvents();
        for (const ShownText& t : ShownTexts(window)) {
            ++checked;
            EXPECT_TRUE(t.Whole()) << Cut(t, state);
        }
    }
    int checked = 0;

private:
    QFont saved_;
};

TEST_P(DesktopFontTest, EveryTextOfAFixedWindowIsShownWhole) {
    ForEveryWindow([this](QWidget& w, const char* state) {
        if (!dynamic_cast<HelpWindow*>(&w)) Check(w, state);  // the help alone is resizable
    });
    EXPECT_GT(checked, 30);
}

INSTANTIATE_TEST_SUITE_P(TenAndTwelvePoints, DesktopFontTest, ::testing::Values(10, 12),
                         [](const auto& info) { return std::to_string(info.param) + "pt"; });

// The game in another language: German, French, Spanish, and a pseudo-language
// whose every text is two fifths longer than the English and bracketed, so that
// a text shown without brackets was never marked for translation.
class PseudoLanguage final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return QLatin1Char('[') + text + QString(int(text.size() * 0.4 + 0.5), QLatin1Char('e')) + QLatin1Char(']');
    }
};

// A language of the game, or none for the pseudo-language.
using Spoken = std::optional<LanguageChoice>;

class LanguageTest : public EveryWindowTest, public ::testing::WithParamInterface<Spoken> {
protected:
    void SetUp() override {
        if (Pseudo()) {
            QCoreApplication::installTranslator(&pseudo_);
            return;
        }
        ASSERT_EQ(UseLanguage(*GetParam()), QLatin1String(LanguageKey(int(*GetParam()))));
        ASSERT_NE(QTr("Care", "I'm not hungry!"), QStringLiteral("I'm not hungry!")) << "no translation was loaded";
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&pseudo_);
        UseLanguage(LanguageChoice::English);
    }
    bool Pseudo() const { return !GetParam(); }

    // In the pseudo-language: whether a text was marked. A text with no words needs
    // none, nor a name: the pet's, the game's, a language's own, a web address.
    static bool Marked(const QString& text) {
        const QString t = text.trimmed();
        for (int choice = 1; choice < kLanguageChoices; ++choice)
            if (t == LanguageName(LanguageChoice(choice))) return true;
        return !t.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))) || t == QLatin1String("Zorg") ||
               t.startsWith(QLatin1String("Virtual Zibble")) || t.contains(QLatin1String("://")) ||
               (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')));
    }

    // `fixed`: a window of fixed size, whose texts must fit the boxes it was laid out with.
    void Check(QWidget& window, const char* state, bool fixed = true) {
        window.show();
        QApplication::processEvents();
        for (const ShownText& t : ShownTexts(window)) {
            ++checked;
            if (fixed) {
                EXPECT_TRUE(t.Whole()) << Cut(t, state);
            }
            if (Pseudo()) {
                EXPECT_TRUE(Marked(TextOf(t.widget))) << state << ": not marked: " << t.text.toStdString();
            }
        }
        if (!Pseudo()) return;
        for (QListWidget* list : window.findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                EXPECT_TRUE(Marked(list->item(i)->text())) << state << ": not marked: " << list->item(i)->text().toStdString();
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            for (const QString& said : {w->toolTip(), w->accessibleName(), w->accessibleDescription()})
                EXPECT_TRUE(said.isEmpty() || Marked(said)) << state << ": not marked: " << said.toStdString();
        }
        for (QMenu* menu : window.findChildren<QMenu*>())
            for (QAction* item : menu->actions())
                EXPECT_TRUE(item->isSeparator() || Marked(item->text()))
                    << state << ": a menu item not marked: " << item->text().toStdString();
    }
    int checked = 0;

private:
    PseudoLanguage pseudo_;
};

TEST_P(LanguageTest, EveryTextOfEveryWindowIsTranslatedAndShownWhole) {
    ForEveryWindow([this](QWidget& w, const char* state) {
        Check(w, state, !dynamic_cast<HelpWindow*>(&w));  // the help alone is resizable
    });
    EXPECT_GT(checked, 30);
    TRestoreBox restore(*form);  // its list names the backup the start kept
    restore.Open();
    Check(restore, "the restore box", false);
    restore.hide();
    if (Pseudo()) {
        form->study.InfoButtonClick();  // the report, a sentence made of parts
        ASSERT_FALSE(sim.Boxes.empty());
        for (const auto& box : sim.Boxes)
            EXPECT_TRUE(Marked(QString::fromStdString(box.Text))) << "a box not marked: " << box.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Values(Spoken(), Spoken(LanguageChoice::German), Spoken(LanguageChoice::French),
                                           Spoken(LanguageChoice::Spanish)),
                         [](const auto& info) {
                             return info.param ? std::string(LanguageKey(int(*info.param))) : std::string("pseudo");
                         });

}  // namespace vz::test
