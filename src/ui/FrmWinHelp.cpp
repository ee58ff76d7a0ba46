/*
 * Builds a fixed-size dialog out of four stacked panels, one of them visible at a time. The
 * constructor makes every page up front, so opening the help only switches visibility and runs the
 * dialog's modal loop. The controls page holds live samples wired to small handlers; two of the
 * advice pages share one builder, and the strategy page has three sub-pages of its own. The close
 * buttons and the window frame all end in hide(), which leaves the object ready for the next Open.
 * The explaining labels also send their mouse presses to eventFilter, which can end debug mode.
 */
#include "ui/FrmWinHelp.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "core/Messages.h"
#include "mission/DebugMode.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// The size in the units TwSize and TwRect take. The advice and strategy pages measure their text
// and buttons from it, while the groups of the controls page have fixed places.
constexpr int kWidth = 8595, kHeight = 6375;
const char* const kItems[] = {"Item 1", "Item 2", "Item 3", "Item 4"};

// A paragraph of the advice pages: eight blanks lead it in.
QString Paragraph(const char* text) {
    return QString(8, ' ') + QString::fromUtf8(text);
}

// One of the nine framed groups of the controls page, by its place in a grid of
// three by three.
QFrame* Group(QWidget* page, int index) {
    auto* f = new QFrame(page);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Columns are 2820 apart and rows 1800, which leaves 60 between neighbouring frames. Index 5
    // is column 2, row 1, so it lands at left 5730, top 2640. The bottom row is 120 taller: it
    // starts at 4440 and ends at 6300, just inside the height of 6375.
    f->setGeometry(TwRect(90 + (index % 3) * 2820, 840 + (index / 3) * 1800, 2760, index / 3 == 2 ? 1860 : 1740));
    return f;
}

QPushButton* CloseButton(QWidget* parent, const QString& caption, const QRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(r);
    return b;
}

}  // namespace

FrmWinHelp::FrmWinHelp(Game& g, MissionScreens& s, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      g_(g),
      s_(s) {
    setObjectName("frmWinHelp");
    setWindowTitle("Quarvesk Help");
    // The size has to be set before the loop, since each panel takes its geometry from rect().
    setFixedSize(TwSize(kWidth, kHeight));
    for (int i = 0; i < 4; ++i) {
        pnlBack[i] = new QFrame(this);
        pnlBack[i]->setObjectName(QString("pnlBack%1").arg(i));
        pnlBack[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        pnlBack[i]->setGeometry(rect());
        pnlBack[i]->hide();
    }
    BuildControlsPage(pnlBack[0]);
    BuildAdvicePage(pnlBack[1], "Game Help",
                    {"Getting Started:  begin with a short mission at skill 1.  Learn the command panel, dock at a "
                     "starbase, and fight a few Zoraki ships before you take on more.",
                     "Try every skill level.  From skill 3 up the Zoraki keep a starbase of their own; at skill 10 "
                     "there are no friendly starbases at all.",
                     "Special Note:  finish a mission at skill 10 and see what the main menu has in store for you.",
                     "Upgrade Lovers:  upgrades make the ship stronger, not the game easy.  Grow too strong and "
                     "someone far worse than the Zoraki comes looking for you."});
    BuildStrategyPage(pnlBack[2]);
    BuildAdvicePage(pnlBack[3], "Diplomacy Help",
                    {"The planets are home to many peoples, each with its own ways.  Hail them, listen, answer "
                     "well, and they may give you energy, supplies and treaties.",
                     "Hint 1:  how a people speaks tells you how it thinks.",
                     "Hint 2:  behave as it expects of you, proud or humble, bold or careful.",
                     "Hint 3:  a destroyed planet never comes back, though a show of force is sometimes "
                     "necessary."});
    for (int i = 0; i < 4; ++i) pnlBack[i]->move(0, 0);
    // ShowPage touches all four panels, so it can run only after the loop above has made them.
    ShowPage(0);
    CentreOnScreen();
}

// Every explaining label belongs to one list; a click on one ends debug mode.
QLabel* FrmWinHelp::Explain(const QString& text, QWidget* parent, const QRect& r) {
    QLabel* l = PlacedLabel(text, parent, r);
    // The number is the label's index in the list, which holds because the name is given before
    // push_back: the first label is Label0 while the size is still 0.
    l->setObjectName(QString("Label%1").arg(Label.size()));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(ScaledFont("Arial", 8));
    // Being in the list is not enough: without the filter, a press on the label would not reach
    // eventFilter.
    l->installEventFilter(this);
    Label.push_back(l);
    return l;
}

// Goes through the nine groups in turn, reusing f for the current frame; a control's coordinates
// are relative to that frame, not to the page.
void FrmWinHelp::BuildControlsPage(QFrame* page) {
    QLabel* heading = PlacedLabel(
        "These are the basic controls you will need to know how to use to play this game. Try out these controls "
        "to gain some familiarity with them.",
        page, TwRect(300, 90, kWidth - 600, 690));
    heading->setFont(ScaledFont("Arial", 12, true));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    const QRect below = TwRect(90, 720, 2580, 960);  // the explanation under a group's controls
    // Text box.
    QFrame* f = Group(page, 0);
    auto* text = new QLineEdit("Text", f);
    text->setGeometry(TwRect(90, 150, 2580, 420));
    Explain("You can type any text in these boxes.", f, below);
    // Command button.
    f = Group(page, 1);
    Command1 = new QPushButton("Action", f);
    Command1->setObjectName("Command1");
    Command1->setGeometry(TwRect(690, 150, 1380, 420));
    connect(Command1, &QPushButton::clicked, this,
            [this] { MessageBox(g_, kMsgAlways, "Action performed. (Click OK)"); });
    Explain("Click one of these buttons to do some action.", f, below);
    // Check box.
    f = Group(page, 2);
    auto* check = new QCheckBox("Check Box", f);
    check->setGeometry(TwRect(690, 150, 1800, 420));
    Explain("Click this box on or off to change its value.", f, below);
    // Spin button: no bounds either way.
    f = Group(page, 3);
    // The starting text repeats the initial value of spin_, which is 1. The label is written again
    // only when an arrow is clicked, so the two must be changed together.
    lblSpin = PlacedLabel("1", f, TwRect(690, 150, 900, 420));
    lblSpin->setObjectName("lblSpin");
    lblSpin->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblSpin->setAlignment(Qt::AlignCenter);
    Spin1Up = new QToolButton(f);
    Spin1Up->setObjectName("Spin1Up");
    Spin1Up->setArrowType(Qt::UpArrow);
    Spin1Up->setGeometry(TwRect(1620, 150, 300, 210));
    Spin1Down = new QToolButton(f);
    Spin1Down->setObjectName("Spin1Down");
    Spin1Down->setArrowType(Qt::DownArrow);
    Spin1Down->setGeometry(TwRect(1620, 360, 300, 210));
    // Each connection keeps its own copy of this lambda, but the copies capture this and so count
    // on the one spin_. From 1, two clicks down give -1. repaint() draws at once instead of
    // waiting for the event loop.
    auto spin = [this](int by) {
        spin_ += by;
        lblSpin->setText(QString::number(spin_));
        repaint();
    };
    connect(Spin1Up, &QToolButton::clicked, this, [spin] { spin(+1); });
    connect(Spin1Down, &QToolButton::clicked, this, [spin] { spin(-1); });
    Explain("Use this spin control by left-clicking on the arrows.", f, below);
    // Scroll bars.
    f = Group(page, 4);
    VScroll1 = new QScrollBar(Qt::Vertical, f);
    VScroll1->setObjectName("VScroll1");
    HScroll1 = new QScrollBar(Qt::Horizontal, f);
    HScroll1->setObjectName("HScroll1");
    VScroll1->setGeometry(TwRect(90, 90, 240, 1560));
    HScroll1->setGeometry(TwRect(420, 90, 1500, 240));
    lblScroll = PlacedLabel("0", f, TwRect(2010, 90, 660, 240));
    lblScroll->setObjectName("lblScroll");
    lblScroll->setAlignment(Qt::AlignCenter);
    // Both bars write to the same label, so it shows the value of whichever moved last: with one
    // at 40 and the other then moved to 15, it reads 15.
    for (QScrollBar* b : {VScroll1, HScroll1}) {
        b->setRange(0, 100);
        b->setPageStep(10);
        connect(b, &QScrollBar::valueChanged, this, [this](int v) { lblScroll->setText(QString::number(v)); });
    }
    Explain(
        "Click an arrow to move a scroll bar a little, click the bar between the slider and an arrow to move "
        "it a lot, or drag the slider where you want it.",
        f, TwRect(420, 390, 2250, 1290));
    // Combo box.
    f = Group(page, 5);
    Combo1 = new QComboBox(f);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(TwRect(90, 150, 2580, 360));
    Explain("This is a text box with a down arrow next to it.  Click the down arrow to choose from the list below.", f,
            below);
    // Two ways to choose one of several.
    f = Group(page, 6);
    auto* options = new QGroupBox("Group Name", f);
    options->setGeometry(TwRect(60, 30, 1290, 840));
    auto* ribbons = new QFrame(f);
    ribbons->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ribbons->setGeometry(TwRect(1410, 30, 1290, 840));
    PlacedLabel("Title", ribbons, TwRect(60, 15, 1170, 195))->setAlignment(Qt::AlignCenter);
    // Radio buttons with the same parent exclude each other by themselves, but checkable tool
    // buttons do not; this group gives the ribbons that rule. It draws nothing and is owned by the
    // dialog.
    auto* ribbonGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString("Option %1").arg(i + 1), options);
        o->setGeometry(TwRect(90, 210 + i * 200, 1150, 200));
        if (i == 0) o->setChecked(true);
        auto* r = new QToolButton(ribbons);
        r->setCheckable(true);
        r->setGeometry(TwRect(90, 220 + i * 200, 300, 190));
        ribbonGroup->addButton(r);
        if (i == 0) r->setChecked(true);
        // These captions go through Explain as well, so they join the Label list and react to
        // clicks like the longer texts.
        Explain(QString("Ribbon %1").arg(i + 1), ribbons, TwRect(450, 220 + i * 200, 800, 190));
    }
    Explain(
        "These are two ways to select an option.  Try clicking on them and watch how only one can be selected "
        "at a time.",
        f, TwRect(90, 960, 2580, 870));
    // Three kinds of list.
    f = Group(page, 7);
    List1 = new QListWidget(f);
    List2 = new QListWidget(f);
    List3 = new QListWidget(f);
    // One mode per list, matched by position: List1 holds one choice, List2 toggles each item with
    // a plain click, and List3 uses Shift and Control for ranges and additions.
    const QAbstractItemView::SelectionMode modes[] = {
        QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection, QAbstractItemView::ExtendedSelection};
    int i = 0;
    for (QListWidget* l : {List1, List2, List3}) {
        l->setObjectName(QString("List%1").arg(i + 1));
        l->setGeometry(TwRect(90 + i * 890, 60, 820, 870));
        l->setFont(ScaledFont("Arial", 8));
        l->setSelectionMode(modes[i]);
        for (const char* item : kItems) l->addItem(item);
        ++i;
    }
    Explain(
        "Click on these three lists to see how they are different.  Try using the Shift and Control Keys while "
        "clicking.",
        f, TwRect(90, 960, 2580, 870));
    // The game's own minimize and close.
    f = Group(page, 8);
    cmdMinimize = new QPushButton(f);
    cmdMinimize->setObjectName("cmdMinimize");
    cmdMinimize->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    cmdMinimize->setGeometry(TwRect(90, 150, 330, 330));
    connect(cmdMinimize, &QPushButton::clicked, this, &QWidget::showMinimized);
    cmdClose0 = new QPushButton("Close this Window", f);
    cmdClose0->setObjectName("cmdClose0");
    cmdClose0->setGeometry(TwRect(1050, 150, 1620, 420));
    // The window is hidden only once the message call has returned.
    connect(cmdClose0, &QPushButton::clicked, this, [this] {
        MessageBox(g_, kMsgAlways,
                   "You can also close this window by clicking on the gray square in the upper left-hand corner.");
        hide();
    });
    Explain(
        "The button with the down arrow at the top right of the screen minimizes the game to one icon; a "
        "double-click on the icon brings it back.",
        f, TwRect(90, 600, 2580, 1110));
    // Filling an empty combo box makes its first entry current, so it starts on "Item 1". The
    // entries are named one by one, so a fifth in kItems would reach the three lists through their
    // loop but not this box.
    Combo1->addItems({kItems[0], kItems[1], kItems[2], kItems[3]});
}

// Lays out a heading, one block of text and a centred Close button. With the present height the
// text runs from 660 to 5535 and the button starts at 5655.
void FrmWinHelp::BuildAdvicePage(QFrame* page, const char* title, const std::vector<const char*>& paragraphs) {
    QLabel* t = PlacedLabel(title, page, TwRect(0, 120, kWidth, 420));
    t->setFont(ScaledFont("Arial", 13.5, true));
    t->setAlignment(Qt::AlignCenter);
    QString text;
    // The blank line goes before each paragraph but the first, so the text neither begins nor ends
    // with one.
    for (const char* p : paragraphs) text += (text.isEmpty() ? "" : "\n\n") + Paragraph(p);
    QLabel* body = PlacedLabel(text, page, TwRect(360, 660, kWidth - 720, kHeight - 1500));
    body->setFont(ScaledFont("Arial", 12, true));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton* close = CloseButton(page, "Close", TwRect(kWidth / 2 - 600, kHeight - 720, 1200, 420));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

// Makes three group boxes in the same place, of which ShowStrategyPage leaves one visible, and a
// numbered button for each. The outer list must have an entry for each turn of the loop, since
// pages[i] is not checked.
void FrmWinHelp::BuildStrategyPage(QFrame* page) {
    QLabel* t = PlacedLabel("Strategy Help", page, TwRect(0, 120, kWidth, 420));
    t->setFont(ScaledFont("Arial", 13.5, true));
    t->setAlignment(Qt::AlignCenter);
    const std::vector<std::vector<const char*>> pages = {
        {"This is a game of strategy, resource management and diplomacy as much as of battle.",
         "The Zoraki starbase keeps firing even when it is weak, so do not linger near it; it can be captured, and "
         "at skill 10 it is the only place to dock.",
         "The solar systems are worth a visit: their planets give energy, supplies and even upgrades."},
        {"To capture the Zoraki starbase, bring its strength down to 25 % first, then hold its quadrant alone, "
         "with no Zoraki ship left there, for one turn.",
         "If you would rather destroy it, keep firing: a captured starbase serves you, a destroyed one serves "
         "nobody."},
        {"Time management:  the black lines on the MI and TI gauges show how far the mission and the time should "
         "have come; stay ahead of them.",
         "Shields:  when energy runs low, lower the shields between battles, or let the library computer's "
         "\"Energy Saver\" shield option keep them at the least they need."}};
    for (int i = 0; i < 3; ++i) {
        fraPage[i] = new QGroupBox(QString("Page %1").arg(i + 1), page);
        fraPage[i]->setObjectName(QString("fraPage%1").arg(i));
        fraPage[i]->setGeometry(TwRect(240, 600, kWidth - 480, kHeight - 1440));
        QString text;
        for (const char* p : pages[i]) text += (text.isEmpty() ? "" : "\n\n") + Paragraph(p);
        QLabel* body = PlacedLabel(text, fraPage[i], TwRect(120, 300, kWidth - 720, kHeight - 1860));
        body->setFont(ScaledFont("Arial", 12, true));
        body->setWordWrap(true);
        body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The buttons are 540 apart and 480 wide, so they start at 240, 780 and 1320 with 60
        // between them. Captions count from 1, indices from 0.
        cmdPage[i] = CloseButton(page, QString::number(i + 1), TwRect(240 + i * 540, kHeight - 720, 480, 420));
        cmdPage[i]->setObjectName(QString("cmdPage%1").arg(i));
        // The index is captured by value so that each button keeps its own page number; a
        // reference would be left dangling once the loop ends.
        connect(cmdPage[i], &QPushButton::clicked, this, [this, i] { ShowStrategyPage(i); });
    }
    QPushButton* close = CloseButton(page, "Close", TwRect(kWidth - 1560, kHeight - 720, 1200, 420));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // Has to follow the loop, because it uses all three boxes and they are null until made.
    ShowStrategyPage(0);
}

// Shows box n and hides the others; a number outside 0 to 2 would hide all three. Qt remembers
// this setting while the surrounding panel is hidden, so coming back to the strategy page finds
// the same sub-page.
void FrmWinHelp::ShowStrategyPage(int n) {
    for (int i = 0; i < 3; ++i) fraPage[i]->setVisible(i == n);
}

// One panel is visible for a page from 0 to 3; another number leaves the window without a page.
void FrmWinHelp::ShowPage(int page) {
    for (int i = 0; i < 4; ++i) pnlBack[i]->setVisible(i == page);
}

// The page is chosen before exec(), which shows the window and does not return until it is hidden
// again. The sub-page last picked on the strategy page is not reset.
void FrmWinHelp::Open(int page) {
    ShowPage(page);
    exec();
}

void FrmWinHelp::CentreOnScreen() {
    // With no screen the window stays where it is. Otherwise its corner goes to the screen's
    // centre minus the window's own: a free area of 1920 by 1040 at the origin has its centre at
    // (959, 519), so a window of 600 by 400, with its centre at (299, 199), moves to (660, 320).
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

// Each showing starts centred, with both scroll bars at 0. A bar that really moves emits
// valueChanged, which brings lblScroll back to 0 too. The spin value and the selections in the
// lists are left as they were.
void FrmWinHelp::showEvent(QShowEvent* e) {
    CentreOnScreen();
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    QDialog::showEvent(e);
}

// Closed from its frame, the window is hidden and keeps its page.
void FrmWinHelp::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps Qt from closing the dialog itself; hide() then takes it off the
    // screen and lets exec() return.
    e->ignore();
    hide();
}

// Moves the keyboard focus to the dialog itself, away from the sample controls, whenever a resize
// arrives.
void FrmWinHelp::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    setFocus();
}

// The pressed object is compared first, so CancelDebugMode is called only for a label in the list.
// When it returns true the press is used up here; when it returns false the event goes on to
// QDialog's own filter.
bool FrmWinHelp::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (QLabel* l : Label)
            if (o == l && CancelDebugMode(g_, s_)) {
                // The callback is optional, and calling an empty std::function would throw.
                if (DebugCancelled) DebugCancelled();
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace qv::ui
