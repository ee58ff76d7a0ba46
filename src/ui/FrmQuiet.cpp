/*
 * Lays out, shows and answers a modal message box. PrepareMessageWindow must come first: it sizes
 * the window to its text and stores the style code and the default answer. Run then waits in exec
 * until a click, a key or the frame's close reaches Press, which records the answer. The icon's
 * index travels from the layout to showEvent in g_.st.MessageIcon, where -1 means none.
 */
#include "ui/FrmQuiet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include "core/Constants.h"
#include "core/Messages.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {
namespace {

constexpr int kButtonW = 1152, kButtonH = 312;
const char* kIconFiles[4] = {"MSGSTOP.BMP", "MSGQUESTION.BMP", "MSGEXCLAIM.BMP", "MSGINFO.BMP"};

}  // namespace

FrmQuiet::FrmQuiet(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      g_(g) {
    setObjectName("frmQuiet");
    setWindowTitle("Quarvesk for Windows 95");
    setModal(true);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->move(Tw(120), Tw(120));
    lblMessage->setTextFormat(Qt::PlainText);
    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setGeometry(TwRect(120, 120, 480, 480));
    picIcon->setScaledContents(true);
    picIcon->hide();
    cmdButton[0] = new QPushButton(this);  // the template the others copy
    cmdButton[0]->setObjectName("cmdButton0");
    cmdButton[0]->resize(TwSize(kButtonW, kButtonH));
    cmdButton[0]->hide();
}

// Makes the button for an answer code when it is first needed and keeps it for later messages. The
// index is both the array slot and the value Run returns, so it must lie in 0 to 7. Slot 0 is
// filled by the constructor and gets no click handler; the key and close handlers take 0 as no
// answer.
QPushButton* FrmQuiet::Button(int index) {
    if (!cmdButton[index]) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("cmdButton%1").arg(index));
        b->resize(cmdButton[0]->size());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, index] { Press(index); });
        cmdButton[index] = b;
    }
    return cmdButton[index];
}

int FrmQuiet::FrameAllowanceWidth() const {
    const int allowance = frameGeometry().width() - geometry().width();
    return allowance > 0 ? allowance : 0;
}

void FrmQuiet::PrepareMessageWindow(const QString& rawText, int buttons) {
    QString text = rawText;
    text.replace('\t', ' ');
    buttonsCode_ = buttons;
    lblMessage->setText(text);
    lblMessage->adjustSize();
    lblMessage->move(Tw(120), Tw(120));
    // Cleared first, so that an icon left from an earlier message cannot appear with this one.
    g_.st.MessageIcon = -1;
    // Sizes here are of the client area; the window manager adds its frame outside it.
    const int bw = Tw(kButtonW), bh = Tw(kButtonH), gap = Tw(120);
    int heightA = 0;
    const int icon = IconFor(buttons);
    if (icon < 0) {
        picIcon->hide();
    } else {
        g_.st.MessageIcon = static_cast<int16_t>(icon);
        lblMessage->move(picIcon->x() + picIcon->width() + gap, lblMessage->y());
        heightA = picIcon->y() + picIcon->height() + gap + bh + gap;
    }
    int w = lblMessage->x() + lblMessage->width() + gap;
    int heightB = lblMessage->y() + lblMessage->height() + gap + bh + gap;
    // The icon and the text each ask for a height that already includes the button row and its
    // gaps; the taller one wins.
    int h = std::max(heightA, heightB);
    ButtonRow row = ButtonsFor(buttons);
    const int n = row.count;
    // A row of n buttons needs n + 1 gaps: two buttons take 2 * (1152 + 120) + 120 = 2664 twips.
    if (n * (bw + gap) + gap > w) w = n * (bw + gap) + gap;
    // A short message still shows the whole caption above it.
    w = std::max(w, TitleWidth(windowTitle(), false) - FrameAllowanceWidth());
    int top = lblMessage->y() + lblMessage->height() + gap;
    if (icon >= 0) top = std::max(top, picIcon->y() + picIcon->height() + gap);
    // The row is placed from the middle of the whole window, frame included: with the
    // usual frame of about 120 twips the 60-twip offsets then centre it in the client.
    const int outerW = w + FrameAllowanceWidth();
    for (int k = 0; k < n; ++k) {
        QPushButton* b = Button(row.answers[k]);
        b->setText(AnswerCaption(row.answers[k]));
        // Two buttons in a client 2664 twips wide with a 120-twip frame start at 2784 / 2 - 1152 -
        // 120 = 120. The second starts at 1392 and ends at 2544, which leaves 120 on either side.
        b->move(outerW / 2 - n * bw / 2 - Tw(60) * n + k * (bw + gap), top);
        b->show();
        b->setDefault(k == row.defaultIndex);
    }
    cancel_ = row.cancel;
    default_ = row.answers[row.defaultIndex];
    setFixedSize(w, h);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

// Each icon is read the first time a message shows it; a missing picture gives the
// system's own icon of that kind.
const QPixmap& FrmQuiet::Icon(int i) {
    if (!picIcons[i].isNull()) return picIcons[i];
    picIcons[i].load(QString::fromStdString(InFolder(g_.st.PicturesFolder, kIconFiles[i])));
    if (picIcons[i].isNull()) {
        static const QStyle::StandardPixmap fallback[4] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion,
                                                           QStyle::SP_MessageBoxWarning,
                                                           QStyle::SP_MessageBoxInformation};
        picIcons[i] = style()->standardIcon(fallback[i]).pixmap(32, 32);
    }
    return picIcons[i];
}

void FrmQuiet::showEvent(QShowEvent* e) {
    if (g_.st.MessageIcon >= 0) {
        picIcon->setPixmap(Icon(g_.st.MessageIcon));
        picIcon->show();
        g_.st.MessageIcon = -1;
    }
    // Puts an arrow over whatever cursor the application has set. Press takes it off again, so a
    // way of closing that bypassed Press would leave the arrow in force.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    if (cmdButton[default_]) cmdButton[default_]->setFocus();
    QDialog::showEvent(e);
}

void FrmQuiet::Press(int index) {
    answer_ = index;
    QApplication::restoreOverrideCursor();
    hide();
    done(index);
}

void FrmQuiet::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Escape is not passed on to QDialog, which would close the box with no answer recorded.
        // When the buttons give no escape answer, the key does nothing.
        if (const int a = EscapeAnswer(ButtonsFor(buttonsCode_))) Press(a);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Press(default_);
        return;
    }
    const QString t = e->text();
    if (t.size() == 1) {
        int a = AnswerForLetter(t[0].toLatin1(), ButtonsFor(buttonsCode_));
        // A letter that fits none of the buttons gives 0 and is dropped.
        if (a) Press(a);
    }
}

// The frame's close: the box's Cancel (or No, or its only OK); a box that must be
// answered stays open.
void FrmQuiet::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (const int a = CloseAnswer(ButtonsFor(buttonsCode_))) Press(a);
}

int FrmQuiet::Run() {
    // Without this, an exec that ended other than through Press would return the previous
    // message's answer.
    answer_ = 0;
    exec();
    return answer_;
}

void FrmQuiet::ClearMessageWindow() {
    // PrepareMessageWindow shows the buttons it needs but hides none, so those of the last message
    // have to be put away here before the next is laid out.
    for (auto* b : cmdButton)
        if (b) b->hide();
    hide();
}

}  // namespace qv::ui
