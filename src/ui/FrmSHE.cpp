/*
 * Lets the player pick a shield level by typing, by button or by dragging a line on a bar. The
 * text box holds the level in hand: the four level buttons and a drop on the bar only write text
 * into it, its change signal brings LevelTyped, and ShowLevel draws the bar and the line from it.
 * Accept hands that text to the shield rules, while reject runs their cancel rule.
 */
#include "ui/FrmSHE.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "core/Text.h"
#include "core/Windows.h"
#include "displays/NumberText.h"
#include "systems/Shields.h"
#include "ui/ScreenClamp.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

constexpr int kBarLeft = 240, kBarTop = 180, kBarWidth = 495;
constexpr int kLineHeight = 60;

QPushButton* Button(const QString& caption, const char* name, QWidget* parent, const QRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

}  // namespace

// A tool window keeps it off the task bar.
FrmSHE::FrmSHE(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmSHE");
    setWindowTitle(WindowCaption(frmSHE));
    setModal(true);
    setFixedSize(TwSize(3000, 2460));

    pnlShieldBar = new FillBar(FillBar::Flood::FromBottom, this);
    pnlShieldBar->setObjectName("pnlShieldBar");
    pnlShieldBar->setGeometry(TwRect(kBarLeft, kBarTop, kBarWidth, kBarHeight));
    lblDragLine = new QLabel("------", pnlShieldBar);
    lblDragLine->setObjectName("lblDragLine");
    lblDragLine->setAutoFillBackground(true);
    QPalette p = lblDragLine->palette();
    // Text and background get the same colour, so the dashes cannot be seen and the label looks
    // like one solid line.
    p.setColor(QPalette::Window, PaletteColour(0));
    p.setColor(QPalette::WindowText, PaletteColour(0));
    lblDragLine->setPalette(p);
    lblDragLine->setGeometry(Tw(30), 0, Tw(kBarWidth - 60), Tw(kLineHeight));
    lblDragLine->setCursor(Qt::SizeVerCursor);
    // A plain label has no drag signals, so its mouse events are caught in eventFilter. Qt goes on
    // sending moves to the widget that took the press, even when the pointer has left it.
    lblDragLine->installEventFilter(this);

    txtShields = new QLineEdit(this);
    txtShields->setObjectName("txtShields");
    txtShields->setAlignment(Qt::AlignCenter);
    txtShields->setGeometry(TwRect(120, 1995, 735, 345));

    const int x = 975, w = 1905, h = 345;
    cmdMax = Button("Maximum Shields", "cmdMax", this, TwRect(x, 180, w, h));
    cmdHalf = Button("Half Shields", "cmdHalf", this, TwRect(x, 630, w, h));
    cmdDrop = Button("Drop Shields", "cmdDrop", this, TwRect(x, 1080, w, h));
    cmdAuto = Button("Minimum Shields", "cmdAuto", this, TwRect(x, 1530, w, h));
    cmdAccept = Button("Accept", "cmdAccept", this, TwRect(x, 1995, 900, h));
    cmdAccept->setDefault(true);
    cmdCancel = Button("Cancel", "cmdCancel", this, TwRect(x + 1005, 1995, 900, h));

    connect(txtShields, &QLineEdit::textChanged, this, &FrmSHE::LevelTyped);
    connect(cmdMax, &QPushButton::clicked, this,
            [this] { txtShields->setText(QString::fromStdString(ShieldMaximumText(g_.st))); });
    connect(cmdHalf, &QPushButton::clicked, this,
            [this] { txtShields->setText(QString::fromStdString(ShieldHalfText(g_.st))); });
    connect(cmdDrop, &QPushButton::clicked, this, [this] { txtShields->setText("0"); });
    connect(cmdAuto, &QPushButton::clicked, this,
            [this] { txtShields->setText(QString::fromStdString(WorkOutMinimumShields(g_))); });
    connect(cmdAccept, &QPushButton::clicked, this, &FrmSHE::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmSHE::reject);
}

void FrmSHE::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) {
        const QRect desk = s->availableGeometry();
        // Centred on the screen by the scan window's size: where the scan would
        // stand if it were centred, clear of the scan at its own place.
        const QSize by = scan_ ? FrameSize(scan_) : FrameSize(this);
        // The corner comes from the scan's size and not this window's: on a desk 1920 pixels wide
        // starting at 0, with a scan 600 wide, the left edge is (1920 - 600) / 2 = 660.
        QPoint at(desk.left() + (desk.width() - by.width()) / 2, desk.top() + (desk.height() - by.height()) / 2);
        // std::clamp needs a lower bound that is not above the upper one. On a desk narrower than
        // the window the inner max makes both bounds the left edge; the next line does the same
        // for the height.
        at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() - width())));
        at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() - height())));
        MoveFrameTo(this, at);
    }
    cmdAuto->setEnabled(ShieldMinimumOffered(g_.st));
    pnlShieldBar->SetBackColour(palette().color(QPalette::Button));
    txtShields->setText(QString::fromStdString(ShieldInitialText(g_.st)));
    // Called outright because setText sends no signal when the text is the same as at the last
    // showing, while the figures behind the bar may have changed since.
    ShowLevel();
    txtShields->setFocus();
    txtShields->selectAll();
    QDialog::showEvent(e);
}

// A level outside 0..MaxShields is put right at once (which comes back here);
// a number within shows on the bar and the line.
void FrmSHE::LevelTyped(const QString& text) {
    const std::string typed = text.toStdString();
    const std::string corrected = ShieldTextCorrected(g_.st, typed);
    if (corrected != typed) {
        // isModified is true after the player's own typing, and setText resets it, so it has to be
        // read before the correction is written. Text put in by a button or a drop is therefore
        // corrected without a message.
        const bool byThePlayer = txtShields->isModified();
        // This calls LevelTyped again with the corrected text, and that inner call updates the
        // bar. It ends there only because the rule leaves its own result unchanged; a correction
        // that was corrected again would go on calling.
        txtShields->setText(QString::fromStdString(corrected));
        if (byThePlayer) SayWhyShieldTextWasNotTaken(g_, typed);  // a negative level: why it became 0
        return;
    }
    ShowLevel();
}

void FrmSHE::ShowLevel() {
    const std::optional<double> level = ParseNumber(txtShields->text().toStdString());
    // An empty or unfinished entry leaves the bar and the line at the last level that could be
    // read.
    if (!level) return;
    pnlShieldBar->SetPercent(ShieldBarPercent(g_.st, *level));
    lblDragLine->move(lblDragLine->x(), Tw(ShieldDragLineTop(g_.st, *level, kBarHeight)));
}

bool FrmSHE::LineOverBar(const QPoint& inBar) const {
    return pnlShieldBar->rect().contains(inBar);
}

// The line follows the pointer while it is dragged; the bar darkens while the
// pointer is over it, and a drop on the bar chooses the level at that height.
bool FrmSHE::eventFilter(QObject* o, QEvent* e) {
    if (o != lblDragLine) return QDialog::eventFilter(o, e);
    const QColor face = palette().color(QPalette::Button);
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) return false;
            dragging_ = true;
            pnlShieldBar->SetBackColour(palette().color(QPalette::Dark));
            return true;
        }
        case QEvent::MouseMove: {
            if (!dragging_) return false;
            // The event's position is relative to the label, which itself moves during the drag,
            // so it is mapped into the bar first: a pointer 5 pixels down a label whose top is at
            // 40 is at 45 in the bar.
            const QPoint at = lblDragLine->mapTo(pnlShieldBar, static_cast<QMouseEvent*>(e)->position().toPoint());
            lblDragLine->move(lblDragLine->x(), at.y());
            pnlShieldBar->SetBackColour(LineOverBar(at) ? palette().color(QPalette::Dark) : face);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!dragging_) return false;
            dragging_ = false;
            pnlShieldBar->SetBackColour(face);
            const QPoint at = lblDragLine->mapTo(pnlShieldBar, static_cast<QMouseEvent*>(e)->position().toPoint());
            if (LineOverBar(at)) {
                // The pointer's height is in pixels and kBarHeight is in twips, so the first is
                // converted before the rule compares them.
                const int level = ShieldLevelAtDrop(g_.st, ToTwips(at.y()), kBarHeight);
                // Writing the text sends the dropped level through LevelTyped, so it meets the
                // same limits as a typed one.
                txtShields->setText(QString::fromStdString(Trim(static_cast<long long>(level))));
            }
            // The drag has moved the line by hand. After a drop outside the bar, or one that gives
            // the text already in the box, no change signal comes, and this call puts the line
            // back where the text says.
            ShowLevel();
            return true;
        }
        default: return false;
    }
}

// Text that is no number leaves the window open for the player to put right.
void FrmSHE::Accept() {
    switch (ShieldControlAccept(g_, txtShields->text().toStdString())) {
        case ShieldAccept::NotANumber:
            SayWhyShieldTextWasNotTaken(g_, txtShields->text().toStdString());
            txtShields->setFocus();
            txtShields->selectAll();
            break;
        // The base class's reject closes the window without ShieldControlCancel, which this
        // class's own reject would run.
        case ShieldAccept::NotOpen: QDialog::reject(); break;
        case ShieldAccept::Done:
        case ShieldAccept::Refused: break;
    }
}

void FrmSHE::reject() {
    ShieldControlCancel(g_);
    QDialog::reject();
}

}  // namespace qv::ui
