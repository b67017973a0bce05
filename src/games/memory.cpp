/*
 * Plays Memory Planets in its own window: five planets, each tied to a digit from 1 to 5, a
 * picture pair and a sound, must be repeated in the order of a growing sequence held as a digit
 * string. Showing the window seeds three digits, and Start plays them. Each click flashes a
 * planet, joins Entered and is judged one place at a time by CompareSequences, which replays the
 * sequence one longer after a full match, or unchanged after a mistake. Clicks and a close can
 * arrive during the pauses of a playback or a flash, so IsPlaying and IsFlashing turn them away
 * meanwhile.
 */
#include "games/memory.h"

#include "platform/Front.h"
#include "app/Zibble.h"
#include "platform/Language.h"
#include "platform/Resources.h"
#include "platform/widgets/Controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QtGlobal>

namespace vz {

namespace {
// Indexed by digit minus 1: the planet picture's resource name (the lit picture adds "HI"), its
// sound and its spoken name.
const char* const kNames[] = {"BLUE", "RED", "GREEN", "PURPLE", "YELLOW"};
const char* const kSounds[] = {"one.wav", "two.wav", "three.wav", "four.wav", "five.wav"};
const char* const kSpoken[] = {QT_TRANSLATE_NOOP("Memory", "Blue planet"), QT_TRANSLATE_NOOP("Memory", "Red planet"),
                               QT_TRANSLATE_NOOP("Memory", "Green planet"), QT_TRANSLATE_NOOP("Memory", "Purple planet"),
                               QT_TRANSLATE_NOOP("Memory", "Yellow planet")};

// Shown in place of the guesses left when none are.
QString GameOver() { return QTr("Memory", "Game over!"); }

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, const char* colour) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    if (colour) label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    label->move(x, y);
    label->setMinimumWidth(80);
    // A value set later ("3", "Game over!") is not cut at its foot.
    label->setMinimumHeight(label->fontMetrics().boundingRect(QRect(), 0, GameOver()).height());
    return label;
}
}  // namespace

TMemoryForm::TMemoryForm(TForm1& form) : GameWindow(QTr("Memory", "Memory Planets"), 381, 234), f(form) {
    LaunchFrom(*f.MemoryBut, [this] { MemoryButClick(); });
    FixGround(Client, QColor(212, 208, 200));  // "Guesses left:" and its value, in no colour of their own, read on it
    setWindowIcon(form.windowIcon());
    Help1 = AddHelp(QTr("Memory", "&Help", "menu item; & marks the key"), [this] { Help1Click(); });
    auto planet = [this](int x, int y, int digit) {
        auto* pic = new Picture(Client, true, false, true);
        pic->move(x, y);
        // Planets stay disabled until Start is pressed, so neither clicks nor their keys play them
        // before a game.
        pic->setEnabled(false);
        pic->OnClick = [this, digit] { PlanetClick(digit); };
        // Each planet is played by its digit, which runs left to right across the window.
        const QString spoken = QTr("Memory", kSpoken[digit - 1]);
        pic->SetPressable(spoken);
        pic->setToolTip(WithKeyTip(spoken, QString::number(digit)));
        pic->setAccessibleDescription(KeyCaption(QString::number(digit)));
        return pic;
    };
    red = planet(72, 56, 2);
    purple = planet(200, 56, 4);
    blue = planet(8, 152, 1);
    green = planet(136, 152, 3);
    yellow = planet(264, 152, 5);
    Label1 = MakeLabel(Client, QTr("Memory", "Length of sequence:"), 144, 8, "black");
    Label1->adjustSize();
    Label2 = MakeLabel(Client, QString(), 264, 8, "black");
    Label3 = MakeLabel(Client, QTr("Memory", "Guesses left:"), 144, 24, nullptr);
    Label3->adjustSize();
    Label4 = MakeLabel(Client, QString(), 224, 24, nullptr);
    Label1->setBuddy(Label2);  // each value is labelled by its caption for assistive technology
    Label3->setBuddy(Label4);
    Button1 = new QPushButton(QTr("Memory", "Start Game"), Client);
    Button1->setGeometry(8, 8, 105, 33);
    QFont big = Button1->font();
    big.setPointSize(14);
    Button1->setFont(big);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The tab order follows the digits, which is also left to right by x.
    setTabOrder(Button1, blue);
    setTabOrder(blue, red);
    setTabOrder(red, green);
    setTabOrder(green, purple);
    setTabOrder(purple, yellow);
    FormCreate();
}

void TMemoryForm::FormCreate() {
    for (int i = 0; i < 5; ++i) {
        normal_[std::size_t(i)] = BitmapResource(kNames[i]);
        lit_[std::size_t(i)] = BitmapResource(std::string("HI") + kNames[i]);
        // Each planet shows its normal picture from the start; Flash swaps in the lit one for 250
        // ms.
        PlanetOf(i + 1)->SetPicture(normal_[std::size_t(i)], kNames[i]);
    }
}

Picture* TMemoryForm::PlanetOf(int digit) const {
    switch (digit) {
        case 1: return blue;
        case 2: return red;
        case 3: return green;
        case 4: return purple;
        // Digit 5 and any value outside 1..4 give yellow.
        default: return yellow;
    }
}

void TMemoryForm::MemoryButClick() {
    if (GameMayStart(f)) HandOverToGameWindow(f, *this);
}

// Needs Roll(5) to give 0 to 4, so that each character is '1' to '5' and Flash can index its
// arrays by digit minus 1.
void TMemoryForm::AppendDigit() { Sequence += char('1' + f.platform.random.Roll(5)); }

void TMemoryForm::EnablePlanets(bool on) {
    for (Picture* p : {red, blue, green, yellow, purple}) p->setEnabled(on);
}

void TMemoryForm::FormShow() {
    // A fresh three-digit sequence each time the program shows the window; the planets wait for
    // Start.
    SeqLength = 3;
    f.platform.random.Randomize();
    for (int i = 0; i < 3; ++i) AppendDigit();
    EnablePlanets(false);
}

void TMemoryForm::Button1Click() {
    EnablePlanets(true);
    Button1->hide();
    Label2->setText(QStringLiteral("3"));
    Label4->setText(QStringLiteral("3"));
    // Three guesses: mistakes leave 2, 1 and 0, and the fourth takes the count below zero and ends
    // the game.
    GuessesLeft = 3;
    PlaySequence();
}

void TMemoryForm::Flash(int digit) {
    Picture* planet = PlanetOf(digit);
    planet->SetPicture(lit_[std::size_t(digit - 1)], std::string("HI") + kNames[digit - 1]);
    f.platform.sound.Play(kSounds[digit - 1]);
    f.Pause(0, 250);
    planet->SetPicture(normal_[std::size_t(digit - 1)], kNames[digit - 1]);
}

void TMemoryForm::PlaySequence() {
    // GrowSequence is set only by a full match, so the first playback and the replay after a
    // mistake use the sequence as it stands.
    if (GrowSequence) {
        AppendDigit();
        ++SeqLength;
        Label2->setText(QString::number(SeqLength));
    }
    IsPlaying = true;
    const std::string playing = Sequence;  // a copy: nothing in a wait can change what is played
    for (PlayIndex = 1; PlayIndex <= int(playing.size()); ++PlayIndex) {
        Flash(playing[std::size_t(PlayIndex - 1)] - '0');
        // With the flash's own 250 ms, each step of a playback takes 500 ms.
        f.Pause(0, 250);
    }
    IsPlaying = false;
}

void TMemoryForm::PlanetClick(int digit) {
    // Clicks during a playback or another click's flash are dropped: they would
    // judge, and play back, in the middle of the one under way.
    if (IsPlaying || IsFlashing) return;
    IsFlashing = true;
    Flash(digit);
    IsFlashing = false;
    if (Sequence.empty()) return;  // the window was closed during the flash
    Entered += char('0' + digit);
    CompareSequences();
}

void TMemoryForm::CompareSequences() {
    // CompareIndex counts the clicks judged since the last playback, so each call checks only the
    // newest: with Sequence "213", the clicks 2, 1, 3 compare places 1, 2 and 3, and the third
    // makes Entered as long as Sequence.
    ++CompareIndex;
    const std::size_t at = std::size_t(CompareIndex - 1);
    if (at >= Sequence.size() || at >= Entered.size() || Sequence[at] != Entered[at]) {
        --GuessesLeft;
        Label4->setText(QString::number(GuessesLeft));
        f.platform.dialogs.Message(Tr("Memory", "Hmm, that's not it."));
        GrowSequence = false;
        CompareIndex = 0;
        if (GuessesLeft < 0) {
            Label4->setText(GameOver());
            f.platform.dialogs.Message(Tr("Memory", "Uh oh, you're out of guesses. Try again!"));
            SeqLength = 3;
            f.platform.random.Randomize();
            Entered.clear();
            Sequence.clear();
            for (int i = 0; i < 3; ++i) AppendDigit();
            EnablePlanets(false);
            Button1->show();
            Button1->setFocus();  // the disabled planets left the focus nowhere
            GrowSequence = false;
            return;
        }
        Entered.clear();
        // Entered is empty now, so after a replay the success test below is passed over.
        PlaySequence();
    }
    if (!Entered.empty() && Entered.size() == Sequence.size()) {
        f.platform.dialogs.Message(Tr("Memory", "Success!"));
        // Rewards come at lengths 5, 10 ... 50, counted before this success grows the sequence;
        // Intelligence rises only while below 100.
        if (SeqLength % 5 == 0 && SeqLength >= 5 && SeqLength <= 50) {
            f.pet.Happiness += 1;
            if (f.pet.Intelligence < 100.0f) f.pet.Intelligence = float(double(f.pet.Intelligence) + 1);
        }
        GrowSequence = true;
        CompareIndex = 0;
        Entered.clear();
        PlaySequence();
    }
}

bool TMemoryForm::FormCloseQuery() const { return !IsPlaying && !IsFlashing; }

void TMemoryForm::FormClose() {
    // Readies the window for its next showing; the empty Sequence tells a flash still under way
    // that the window closed.
    Button1->show();
    Label2->clear();
    SeqLength = 0;
    CompareIndex = 0;
    Entered.clear();
    Sequence.clear();
    GrowSequence = false;
    GiveRoomBack(f);
}

void TMemoryForm::Help1Click() { f.platform.help.ShowContext(53); }

void TMemoryForm::showEvent(QShowEvent* e) {
    GameWindow::showEvent(e);
    // A spontaneous show, such as one from the window system, keeps the game in play; only a show
    // by the program, when Remapping(*this) is false, seeds a new sequence.
    if (!e->spontaneous() && !Remapping(*this)) FormShow();
}

void TMemoryForm::keyPressEvent(QKeyEvent* e) {
    const int digit = e->key() - Qt::Key_0;
    // Keypad is the only modifier allowed, so a digit typed with any other modifier is passed on
    // to the base class.
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && digit >= 1 && digit <= 5) {
        // An auto-repeat is dropped, so a held key plays the planet only once.
        if (!e->isAutoRepeat()) PlanetOf(digit)->Press();  // a disabled planet ignores it, as it does a click
        return;
    }
    // Enter starts a game while the button offers one (a window, not a dialog: no default button).
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !Button1->isHidden()) {
        Button1->click();
        return;
    }
    GameWindow::keyPressEvent(e);
}

void TMemoryForm::closeEvent(QCloseEvent* e) {
    // A close during a playback or a flash is refused; the window can be closed once it ends.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    GameWindow::closeEvent(e);
    FormClose();
}

}  // namespace vz
