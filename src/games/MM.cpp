/*
 * Plays Master Mind against a secret of four colour codes 0 to 3, with 5 standing for an empty
 * position. The picks or the keys R, G, B and Y fill Guess through a cursor that wraps from
 * position 4 back to 1, and a click on a position or its digit key empties it. "How's this?"
 * scores Guess with ScoreGuess, appends a row to History for the surface to repaint, and ends the
 * game on a full match or on the tenth guess. At the end the picks show the secret, and scoring
 * and the positions stay disabled until New Game. NamePegs renames everything for screen readers
 * after each change, and a new game starts on each opening or on a return from another of the
 * program's windows.
 */
#include "games/MM.h"

#include "platform/Front.h"
#include "app/Zibble.h"
#include "platform/Language.h"
#include "platform/Resources.h"
#include "platform/widgets/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QtGlobal>

namespace vz {

// Colours counts every guess peg whose colour is somewhere in the secret, in place or not, and
// each secret peg pairs with at most one guess peg. Example: secret {0,0,1,2} against guess
// {0,1,3,3} gives Positions 1 (index 0) and Colours 2: the guess's 0 takes secret index 0, its 1
// takes index 2, and the two 3s find nothing.
Score ScoreGuess(const std::array<int, 4>& secret, const std::array<int, 4>& guess) {
    Score s;
    std::array<bool, 4> used{false, false, false, false};
    for (int i = 0; i < 4; ++i)
        if (guess[std::size_t(i)] == secret[std::size_t(i)]) ++s.Positions;
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 4; ++k)
            if (guess[std::size_t(q)] == secret[std::size_t(k)] && !used[std::size_t(k)]) {
                used[std::size_t(k)] = true;
                ++s.Colours;
                break;
            }
    return s;
}

namespace {
const QColor kHistory[] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
const QColor kSilver(192, 192, 192);
const char* const kColourNames[] = {QT_TRANSLATE_NOOP("MasterMind", "red"), QT_TRANSLATE_NOOP("MasterMind", "green"),
                                    QT_TRANSLATE_NOOP("MasterMind", "blue"), QT_TRANSLATE_NOOP("MasterMind", "yellow")};

// Codes outside 0..3, such as the empty 5, read as "empty".
QString ColourName(int code) {
    return code >= 0 && code < 4 ? QTr("MasterMind", kColourNames[code])
                                 : QTr("MasterMind", "empty", "a position with no peg in it");
}

// Empty positions are drawn as white circles in the history.
QColor PegColour(int code) { return code >= 0 && code < 4 ? kHistory[code] : QColor(255, 255, 255); }

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, bool bold, int points = 8) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent"));
    label->move(x, y);
    label->adjustSize();
    return label;
}
}  // namespace

TMMForm::TMMForm(TForm1& form) : GameWindow(QTr("MasterMind", "Master Mind!"), 237, 225), f(form) {
    LaunchFrom(*f.MasterMButton, [this] { MasterMButtonClick(); });
    FixGround(Client, kSilver);
    setWindowIcon(form.windowIcon());
    // Alt+H belongs to "How's this?", pressed every guess; help is F1 or Alt+L.
    Help1 = AddHelp(
        QTr("MasterMind", "He&lp", "menu item; & marks the key, which must differ from that of \"&How's this?\""),
        [this] { Help1Click(); });

    surface_ = new Surface(Client);
    surface_->setGeometry(0, 0, 237, 225);
    surface_->OnPaint = [this](QPainter& p) { DrawHistory(p); };
    for (int i = 0; i < 4; ++i) {
        Pos[std::size_t(i)] = new Picture(Client, false, false, true);  // the pegs are drawn on a see-through ground
        Pos[std::size_t(i)]->setGeometry(40 * i, 7, 39, 37);
        Pos[std::size_t(i)]->OnClick = [this, i] { PosClick(i + 1); };
    }
    // Each pick sits on the bottom row at y 184, 40 pixels apart like the positions, and its click
    // passes its colour code 0..3.
    auto pick = [this](int x, int colour) {
        auto* pic = new Picture(Client, false, false, true);
        pic->setGeometry(x, 184, 39, 37);
        pic->OnClick = [this, colour] { ColourClick(colour); };
        return pic;
    };
    RedPic = pick(0, 0);
    GreenPic = pick(40, 1);
    BluePic = pick(80, 2);
    YellowPic = pick(120, 3);
    Label1 = MakeLabel(Client, QTr("MasterMind", "Select colour for position 1:"), 8, 64, false);
    Label1->setFixedSize(150, 20);  // room for the prompt and for the verdict's larger bold letters
    Label2 = MakeLabel(Client, QString(), 16, 109, true);
    Label3 = MakeLabel(Client, QString(), 16, 133, true);
    // Inside the window, above the secret it explains, clear of the history column.
    Label4 = MakeLabel(Client,
                       QTr("MasterMind", "Correct colours and positions:", "over the secret, shown at the end of a game"),
                       4, 150, true, 10);
    Label4->setFixedSize(136, 32);
    Label4->setWordWrap(true);
    Label4->hide();
    ScoreSaid = new Announcer(Label2);
    Button1 = new QPushButton(QTr("MasterMind", "&How's this?", "button that scores a guess; & marks the key"), Client);
    Button1->setGeometry(168, 6, 65, 29);
    Button2 = new QPushButton(QTr("MasterMind", "&New Game"), Client);
    Button2->setGeometry(168, 186, 65, 33);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // These are the same keys keyPressEvent maps to codes 0..3, in the same order.
    const char* const keys[] = {"R", "G", "B", "Y"};
    Picture* picks[] = {RedPic, GreenPic, BluePic, YellowPic};
    for (int c = 0; c < 4; ++c) {
        picks[c]->SetPressable(ColourName(c));
        picks[c]->setToolTip(KeyCaption(QString::fromLatin1(keys[c])));
        picks[c]->setAccessibleDescription(picks[c]->toolTip());
    }
    for (int i = 0; i < 4; ++i) {
        Pos[std::size_t(i)]->SetPressable(QString());
        Pos[std::size_t(i)]->setToolTip(
            QTr("MasterMind", "Key %1 empties it", "%1 is a digit; it: the position").arg(i + 1));
        Pos[std::size_t(i)]->setAccessibleDescription(Pos[std::size_t(i)]->toolTip());
    }
    surface_->setAccessibleName(QTr("MasterMind", "Guesses", "the list of guesses made"));
    Label1->setAccessibleDescription(QTr("MasterMind", "Prompt"));
    // Focus changes across the whole program are watched, so that a return to this window can
    // start a new game.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { FocusMovedTo(now); });
    // FormCreate loads the peg images and a first secret before NamePegs reads Guess and Secret.
    FormCreate();
    NamePegs();
}

// Positions and picks are named by the colour they show, the history by its rows.
void TMMForm::NamePegs() {
    for (int i = 0; i < 4; ++i)
        Pos[std::size_t(i)]->setAccessibleName(QTr("MasterMind", "Position %1, %2", "%2 is the colour of the peg in it")
                                                   .arg(QString::number(i + 1), ColourName(Guess[std::size_t(i)])));
    Picture* picks[] = {RedPic, GreenPic, BluePic, YellowPic};
    // Label4 is shown only once a game is over, so the picks are named as the revealed secret then
    // and as plain colours otherwise.
    const bool revealed = Label4->isVisibleTo(Client);
    for (int c = 0; c < 4; ++c)
        picks[c]->setAccessibleName(revealed ? QTr("MasterMind", "Secret %1, %2", "%2 is the colour of the secret's peg")
                                                   .arg(QString::number(c + 1), ColourName(Secret[std::size_t(c)]))
                                             : ColourName(c));
    QStringList rows;
    for (std::size_t k = 0; k < History.size(); ++k) {
        QStringList pegs;
        for (int code : History[k].Pegs) pegs << ColourName(code);
        rows << QTr("MasterMind", "Guess %1: %2. P:%3 C:%4",
                    "%2 lists the guess's colours; P: positions right, C: colours right, as drawn beside the guess")
                    .arg(QString::number(k + 1), pegs.join(QStringLiteral(", ")), QString::number(History[k].Positions),
                         QString::number(History[k].Colours));
    }
    surface_->setAccessibleDescription(rows.isEmpty() ? QTr("MasterMind", "No guesses yet")
                                                      : rows.join(QStringLiteral("\n")));
}

void TMMForm::keyPressEvent(QKeyEvent* e) {
    // Keypad Enter arrives with the keypad modifier; dropping that modifier lets both Enter keys
    // pass the no-modifier test.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && (mods == Qt::NoModifier || mods == Qt::KeypadModifier)) {
        Button1->click();  // a window, not a dialog: Enter is ours to give to the guess
        return;
    }
    if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        const int colourKeys[] = {Qt::Key_R, Qt::Key_G, Qt::Key_B, Qt::Key_Y};
        for (int c = 0; c < 4; ++c)
            if (k == colourKeys[c]) {
                // Once the game is over the picks show the secret, not the colour a key names:
                // the keys rest, and the verdict stays to be read.
                if (Button1->isEnabled()) ColourClick(c);
                return;
            }
        // Key_1..Key_4 are consecutive, so k - Key_1 is the index 0..3; a disabled position (game
        // over) ignores its key.
        if (k >= Qt::Key_1 && k <= Qt::Key_4) {
            if (Pos[std::size_t(k - Qt::Key_1)]->isEnabled()) PosClick(k - Qt::Key_1 + 1);
            return;
        }
    }
    // Any other key goes on to the base class.
    GameWindow::keyPressEvent(e);
}

void TMMForm::FormCreate() {
    white_ = BitmapResource("WHITE");
    // The images are named MM0..MM3 by colour code, so a code both indexes pegs_ and builds the
    // picture's name.
    for (int c = 0; c < 4; ++c) pegs_[std::size_t(c)] = BitmapResource("MM" + std::to_string(c));
    RedPic->SetPicture(pegs_[0], "MM0");
    GreenPic->SetPicture(pegs_[1], "MM1");
    BluePic->SetPicture(pegs_[2], "MM2");
    YellowPic->SetPicture(pegs_[3], "MM3");
    for (Picture* p : Pos) p->SetPicture(white_, "WHITE");
    f.platform.random.Randomize();
    PositionsRight = ColoursRight = 0;
    PegX = 10;
    RowY = 10;
    // Each secret peg is a roll used as a code 0..3 that indexes pegs_; colours may repeat.
    for (int& s : Secret) s = f.platform.random.Roll(4);
    PosCursor = 0;
}

void TMMForm::MasterMButtonClick() {
    if (GameMayStart(f)) HandOverToGameWindow(f, *this);
}

void TMMForm::SetPrompt(int position) {
    QFont font = Label1->font();
    font.setPointSize(8);
    font.setBold(false);
    Label1->setFont(font);
    Label1->setText(QTr("MasterMind", "Select colour for position %1").arg(position));
}

// text: marked with QT_TRANSLATE_NOOP("MasterMind", ...) where it is written.
void TMMForm::SetVerdict(const char* text) {
    QFont font = Label1->font();
    font.setPointSize(11);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setText(QTr("MasterMind", text));
}

void TMMForm::Button2Click() {
    // Re-enables the positions that RevealSecret disabled.
    for (Picture* p : Pos) p->setEnabled(true);
    PegX = 0;
    RowY = 10;
    History.clear();
    surface_->update();
    f.platform.random.Randomize();
    PositionsRight = ColoursRight = 0;
    for (int& s : Secret) s = f.platform.random.Roll(4);
    PosCursor = 0;
    SetPrompt(1);
    Label2->clear();
    Label3->clear();
    Label4->hide();
    // All four positions start empty (5), matching the white pictures set below.
    Guess = {5, 5, 5, 5};
    for (Picture* p : Pos) p->SetPicture(white_, "WHITE");
    // The picks showed the secret at the end of the last game, so they go back to their own
    // colours here.
    RedPic->SetPicture(pegs_[0], "MM0");
    GreenPic->SetPicture(pegs_[1], "MM1");
    BluePic->SetPicture(pegs_[2], "MM2");
    YellowPic->SetPicture(pegs_[3], "MM3");
    Button1->setEnabled(true);
    GuessCount = 0;
    NamePegs();
}

void TMMForm::ColourClick(int colour) {
    Picture* picks[] = {RedPic, GreenPic, BluePic, YellowPic};
    // PosCursor is the last position filled, 0 before any. It advances first, so from 0 the colour
    // goes to position 1, and after position 4 it wraps to 1.
    if (++PosCursor == 5) PosCursor = 1;
    Guess[std::size_t(PosCursor - 1)] = colour;
    const Picture* clicked = picks[colour];  // after a game it shows a secret peg: that picture is copied
    Pos[std::size_t(PosCursor - 1)]->SetPicture(clicked->Image(), clicked->PictureName());
    // The prompt names the next position: after filling 2 it asks for 3, and after 4 it asks for 1
    // again.
    SetPrompt(PosCursor == 4 ? 1 : PosCursor + 1);
    NamePegs();
}

void TMMForm::PosClick(int position) {
    SetPrompt(position);
    Pos[std::size_t(position - 1)]->SetPicture(white_, "WHITE");
    // Setting the cursor one below the emptied position makes the next ColourClick fill it:
    // PosClick(3) sets 2, so the next colour lands in position 3.
    PosCursor = position - 1;
    Guess[std::size_t(position - 1)] = 5;
    NamePegs();
}

void TMMForm::Button1Click() {
    f.platform.sound.Play("hmm.wav");
    // Rows are 14 pixels apart: the first guess gets RowY 24 and is drawn at y 44.
    RowY += 14;
    PegX = 4 * 11;  // the four pegs of the row, 11 apart; the drawing keeps its own count
    ++GuessCount;
    const Score score = ScoreGuess(Secret, Guess);
    PositionsRight = score.Positions;
    ColoursRight = score.Colours;
    // Guess is not cleared after scoring, so the next guess starts from the pegs just scored.
    History.push_back({Guess, RowY, PositionsRight, ColoursRight});
    surface_->update();
    Label2->setText(QTr("MasterMind", "%n Positions(s) right", nullptr, PositionsRight));
    Label3->setText(QTr("MasterMind", "%n Colour(s) right", nullptr, ColoursRight));
    Label2->adjustSize();
    Label3->adjustSize();
    PetState& p = f.pet;
    Random& rnd = f.platform.random;
    // A win needs all four pegs in place, which also makes Colours 4. A loss comes on the tenth
    // guess that does not win, when GuessCount reaches 10.
    const bool won = PositionsRight == 4 && ColoursRight == 4, lost = !won && GuessCount > 9;
    if (won) {
        SetVerdict(QT_TRANSLATE_NOOP("MasterMind", "You win!!!"));
        f.platform.sound.Play("tada.wav");
        // Intelligence rises only while it is under 100: a win adds 1 plus a roll, a loss only a
        // roll.
        if (p.Intelligence < 100.0f) p.Intelligence = float(double(p.Intelligence) + 1 + rnd.Roll(2));
        RevealSecret();
        p.Happiness += 2;
    } else if (lost) {
        SetVerdict(QT_TRANSLATE_NOOP("MasterMind", "You lose!"));
        if (p.Intelligence < 100.0f) p.Intelligence = float(double(p.Intelligence) + rnd.Roll(2));
        f.platform.sound.Play("wrong.wav");
        RevealSecret();
        p.Happiness += rnd.Roll(2);
    }
    // Label2 and Label3 already hold the plural-aware texts, so the spoken score repeats them.
    QString said = QTr("MasterMind", "%1, %2", "said after a guess: the positions right, the colours right")
                       .arg(Label2->text(), Label3->text());
    if (won || lost)
        said = QTr("MasterMind", "%1. %2", "said at the end: the score, then the verdict").arg(said, Label1->text());
    ScoreSaid->Say(said);  // first: a screen reader drops what floods in after
    NamePegs();
}

void TMMForm::DrawHistory(QPainter& p) const {
    // The history column is cleared before the rows are redrawn over it.
    p.fillRect(QRect(142, 40, 98, 141), kSilver);
    p.setPen(Qt::black);
    for (const HistoryRow& row : History) {
        int pegX = 0;
        for (int code : row.Pegs) {
            // Pegs step 11 pixels from x 143, so a row's four circles sit at 143, 154, 165 and
            // 176, with its score text at x 190.
            pegX += 11;
            p.setBrush(PegColour(code));
            p.drawEllipse(QRect(pegX + 132, row.RowY + 20, 10, 10));
        }
        p.drawText(190, row.RowY + 20 + p.fontMetrics().ascent(),
                   QTr("MasterMind", "P:%1 C:%2", "beside a guess: P positions right, C colours right")
                       .arg(QString::number(row.Positions), QString::number(row.Colours)));
    }
}

void TMMForm::RevealSecret() {
    Picture* picks[] = {RedPic, GreenPic, BluePic, YellowPic};
    for (int i = 0; i < 4; ++i) {
        const int code = Secret[std::size_t(i)];
        // The secret shows on the four picks from left to right, with the image and its name taken
        // from the same code.
        picks[i]->SetPicture(pegs_[std::size_t(code)], "MM" + std::to_string(code));
    }
    Label4->show();
    // Disabling the scoring button also silences the colour keys, since keyPressEvent tests it.
    Button1->setEnabled(false);
    for (Picture* p : Pos) p->setEnabled(false);
}

void TMMForm::Help1Click() { f.platform.help.ShowContext(52); }

void TMMForm::FormClose() {
    GiveRoomBack(f);
    // GiveRoomBack restarts only the pet's clock; the three need timers stopped by
    // HandOverToGameWindow are restarted here.
    f.SickTimer->SetEnabled(true);
    f.HungryTimer->SetEnabled(true);
    f.ThirstyTimer->SetEnabled(true);
}

// Each opening starts a new game; the activation that follows it is the same one.
void TMMForm::showEvent(QShowEvent* e) {
    GameWindow::showEvent(e);
    if (e->spontaneous() || Remapping(*this)) return;  // restored from the task bar, or mapped anew: the same game
    Button2Click();
    // Recording this window as the last focus keeps FocusMovedTo from starting a second new game
    // on the activation that follows this show.
    lastFocus_ = windowHandle();
}

void TMMForm::FocusMovedTo(QWindow* now) {
    if (!now) return;  // another program has the focus: coming back is no new activation
    if (now == f.windowHandle() && !f.isEnabled()) return;  // the room this game holds
    QWindow* mine = windowHandle();
    // A return from another program finds lastFocus_ still at this window, because a null focus is
    // skipped above. So only a move from another of the program's windows passes this test.
    if (now == mine && lastFocus_ != mine && isVisible()) Button2Click();
    lastFocus_ = now;
}

void TMMForm::closeEvent(QCloseEvent* e) {
    // FormClose runs after the base close handling and gives the room back.
    GameWindow::closeEvent(e);
    FormClose();
}

}  // namespace vz
