/*
 * Builds a fixed-size dialog and scrolls the credits inside it with a 100 ms timer. Open places
 * the window and blocks in exec, showEvent starts the timer, and from then on ScrollTick does the
 * moving. The OK button only raises stop_; the next tick resets the text, stops the timer and
 * accepts the dialog, so closing by OK depends on the timer running. The text shown is cut afresh
 * from credits_ by the count in scrolled_, not from what the label holds.
 */
#include "ui/FrmAbout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "core/Constants.h"
#include "core/Credits.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmAbout::FrmAbout(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      g_(g) {
    setObjectName("frmAbout");
    setWindowTitle("About " + QString::fromStdString(g.st.GameTitle));
    setFixedSize(TwSize(4575, 2055));
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(TwRect(120, 120, 960, 960));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setScaledContents(true);
    Picture1->setPixmap(QPixmap(QString::fromStdString(InFolder(g.st.PicturesFolder, "ABOUT.BMP"))));
    Picture1->installEventFilter(this);
    Label1 = PlacedLabel(QString::fromStdString(g.st.GameTitle), this, TwRect(1200, 0, 3255, 720));
    Label1->setObjectName("Label1");
    Label1->setFont(ScaledFont("Times New Roman", 30));
    Label1->setAlignment(Qt::AlignCenter);
    // Capitals for the first letters, small capitals for the rest.
    const QString small = QString("<span style=\"font-size:%1pt\">").arg(6.75 * LayoutScale());
    Label2 = PlacedLabel("F" + small + "OR</span> W" + small + "INDOWS</span> 95", this, TwRect(1200, 660, 2300, 300));
    Label2->setObjectName("Label2");
    Label2->setTextFormat(Qt::RichText);
    Label2->setFont(ScaledFont("Times New Roman", 9.75));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = PlacedLabel("v 1.1", this, TwRect(3600, 660, 855, 300));
    Label4->setObjectName("Label4");
    lbl3D = new QLabel(this);
    lbl3D->setObjectName("lbl3D");
    lbl3D->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lbl3D->setGeometry(TwRect(1200, 1020, 3255, 900));
    lblScroll = new QLabel(lbl3D);
    lblScroll->setObjectName("lblScroll");
    lblScroll->setWordWrap(true);
    lblScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblScroll->setGeometry(Tw(90), Tw(60), lbl3D->width() - Tw(150), lbl3D->height());
    // The width is pinned so that the later adjustSize calls wrap the text at it and change only
    // the height.
    lblScroll->setFixedWidth(lbl3D->width() - Tw(150));
    // Both covers are created after lblScroll and so lie above it; their filled backgrounds hide
    // the slices of text at the frame's top and bottom edges.
    HiderTop = new QLabel(lbl3D);
    HiderTop->setObjectName("HiderTop");
    HiderTop->setAutoFillBackground(true);
    HiderTop->setGeometry(Tw(30), Tw(30), lbl3D->width() - Tw(60), Tw(45));
    HiderBottom = new QLabel(lbl3D);
    HiderBottom->setObjectName("HiderBottom");
    HiderBottom->setAutoFillBackground(true);
    HiderBottom->setGeometry(Tw(30), lbl3D->height() - Tw(75), lbl3D->width() - Tw(60), Tw(45));
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(TwRect(120, 1440, 960, 420));
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { stop_ = true; });
    // Takes the focus, the default and the cancel role, and does nothing.
    cmdGoat = new QPushButton(this);
    cmdGoat->setObjectName("cmdGoat");
    // Placed outside the window rather than hidden, because a hidden widget cannot take the focus.
    cmdGoat->setGeometry(-Tw(1000), -Tw(1000), Tw(100), Tw(100));
    cmdGoat->setDefault(true);
    credits_ = QString::fromStdString(AboutCredits(g.st.GameTitle));
    tmrScroll = new QTimer(this);
    tmrScroll->setObjectName("tmrScroll");
    tmrScroll->setInterval(100);
    connect(tmrScroll, &QTimer::timeout, this, &FrmAbout::ScrollTick);
}

void FrmAbout::Open(const QPoint* topLeft) {
    if (topLeft) {
        move(*topLeft);
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }
    exec();
}

void FrmAbout::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A stop request left from before would close the window on its first tick.
    stop_ = false;
    tmrScroll->start();
    cmdGoat->setFocus();
}

// Shown with the game's own line ends.
static QString Shown(const QString& credits) {
    return QString(credits).replace("\r\n", "\n");
}

// Puts back the full text that ScrollTick has been shortening. The count goes to zero with it,
// since the next cut is made from credits_ by that count.
void FrmAbout::ResetCredits() {
    scrolled_ = 0;
    atEnd_ = false;
    lblScroll->move(lblScroll->x(), top_);
    lblScroll->setText(Shown(credits_));
    lblScroll->adjustSize();
}

// The credits climb a pixel a tick; each time a whole line has gone up out of
// sight, that line is dropped from the text and the label starts one pixel above
// its place again, so the text never grows taller than it was.
void FrmAbout::ScrollTick() {
    if (stop_) {
        // Resetting before accept leaves the credits at their start for the next opening.
        ResetCredits();
        tmrScroll->stop();
        stop_ = false;
        accept();
        return;
    }
    // The starting height is read from the label once and kept for later openings. The label has
    // no text until a reset fills it.
    if (firstTick_) {
        firstTick_ = false;
        top_ = lblScroll->y();
        ResetCredits();
    }
    // The tick after the end restores the full credits and goes straight on to move them one
    // pixel.
    if (atEnd_) ResetCredits();
    const int h = lblScroll->fontMetrics().height();
    if (lblScroll->y() > top_ - h) {
        lblScroll->move(lblScroll->x(), lblScroll->y() - 1);
        return;
    }
    ++scrolled_;
    const auto rest = CreditsAfter(credits_.toStdString(), scrolled_);
    // No text is left after that many lines; the label stays as it is until the next tick starts
    // over.
    if (!rest) {
        atEnd_ = true;
        return;
    }
    lblScroll->hide();
    // With top_ = 4 and h = 15 the label climbs to -11. Without its first line the rest would look
    // unmoved at 4, so 3 makes this tick a one-pixel step like the others.
    lblScroll->move(lblScroll->x(), top_ - 1);
    lblScroll->setText(Shown(QString::fromStdString(*rest)));
    lblScroll->adjustSize();
    lblScroll->show();
    HiderTop->raise();
    HiderBottom->raise();
}

bool FrmAbout::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture1 && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // The position is relative to the picture and is compared in twips, the unit of the
        // layout. The bounds are exclusive, so x runs from 121 to 179 and y from 241 to 299; with
        // no OpenGreeting set, the press passes on as usual.
        const int x = ToTwips(static_cast<int>(m->position().x())), y = ToTwips(static_cast<int>(m->position().y()));
        if (m->button() == Qt::RightButton && x > 120 && x < 180 && y > 240 && y < 300 && OpenGreeting) {
            OpenGreeting();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Enter and Escape go to the invisible button, which does nothing.
void FrmAbout::keyPressEvent(QKeyEvent* e) {
    // QDialog would reject on Escape, skipping the reset and timer stop in ScrollTick, and would
    // click the default button on Enter.
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: e->accept(); return;
        default: QDialog::keyPressEvent(e);
    }
}

}  // namespace qv::ui
