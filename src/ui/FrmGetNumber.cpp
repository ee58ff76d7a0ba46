/*
 * Asks the player for a number through a scroll bar and a text box that follow each other. Run
 * turns the request into a bar, shows the dialog modally and returns shown_, which holds the
 * current answer throughout. Scrolled and Typed both update shown_, and busy_ keeps a bar moved by
 * the code from being taken for a bar moved by the player. The conversions between bar position
 * and number are left to the number entry functions.
 */
#include "ui/FrmGetNumber.h"

#include <QScreen>

#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {

FrmGetNumber::FrmGetNumber(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmGetNumber");
    setModal(true);
    resize(TwSize(4800, 2400));
    setMinimumSize(TwSize(3600, 2100));

    lblMessage = PlacedLabel("", this, TwRect(120, 120, 3300, 1200));
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vsbNumber = new QScrollBar(Qt::Vertical, this);
    vsbNumber->setObjectName("vsbNumber");
    vsbNumber->setSingleStep(1);
    vsbNumber->setPageStep(100);
    vsbNumber->setGeometry(TwRect(3600, 120, 255, 1980));
    lblNumber = PlacedLabel("0", this, TwRect(3960, 900, 780, 285));
    lblNumber->setObjectName("lblNumber");
    lblUnit = PlacedLabel("", this, TwRect(3960, 1200, 780, 285));
    lblUnit->setObjectName("lblUnit");
    txtNumber = new QLineEdit(this);
    txtNumber->setObjectName("txtNumber");
    txtNumber->setAlignment(Qt::AlignRight);
    txtNumber->setGeometry(TwRect(120, 1440, 1500, 315));
    // The hidden label carries the scale as text; the conversions here use request_.Scale.
    ScaleFactor = new QLabel("1", this);
    ScaleFactor->setObjectName("ScaleFactor");
    ScaleFactor->hide();
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setGeometry(TwRect(120, 1860, 1200, 375));
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwRect(1440, 1860, 1200, 375));

    connect(vsbNumber, &QScrollBar::valueChanged, this, &FrmGetNumber::Scrolled);
    // textEdited reports the player's typing but not setText, so Show and Typed can rewrite the
    // box without calling Typed again.
    connect(txtNumber, &QLineEdit::textEdited, this, &FrmGetNumber::Typed);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel and the Escape key both arrive at the overridden reject, which replaces the answer.
    connect(cmdCancel, &QPushButton::clicked, this, &FrmGetNumber::reject);
    // No control box; a close from the frame answers as "Cancel" does.
    WindowFrame frame;
    frame.closeBox = false;
    frame.closeHides = true;
    ApplyFrame(this, frame);
}

double FrmGetNumber::Run(const NumberRequest& r) {
    request_ = r;
    // A scale of zero counts as 1, so the conversions get a usable factor.
    if (request_.Scale == 0) request_.Scale = 1;
    setWindowTitle(QString::fromStdString(r.Caption));
    lblMessage->setText(MessageText(r.Message));
    lblUnit->setText(QString::fromStdString(r.Unit));
    ScaleFactor->setText(QString::number(request_.Scale));
    bar_ = NumberWindowOpen(request_);
    // Setting the range or the value can emit valueChanged, and Scrolled would then replace the
    // opening number with one computed from the bar.
    busy_ = true;
    // The bar's Minimum may be the larger end, while Qt wants the lower bound first. Ends of 100
    // and 0 become the range 0 to 100; passed unsorted, they would collapse to a single value.
    vsbNumber->setRange(std::min(bar_.Minimum, bar_.Maximum), std::max(bar_.Minimum, bar_.Maximum));
    vsbNumber->setValue(bar_.Value);
    busy_ = false;
    Show(bar_.Shown);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    txtNumber->setFocus();
    txtNumber->selectAll();
    // Blocks until the dialog closes. By then shown_ is the last number shown, or the cancel value
    // set by reject.
    exec();
    return shown_;
}

void FrmGetNumber::Show(double n) {
    shown_ = n;
    lblNumber->setText(QString::number(n));
    txtNumber->setText(QString::number(n));
}

void FrmGetNumber::Scrolled(int value) {
    if (busy_) return;
    // The conversion is also told whether the slider is being dragged at the moment.
    Show(NumberAtBar(bar_, value, request_.Scale, vsbNumber->isSliderDown()));
}

void FrmGetNumber::Typed(const QString& text) {
    double n = 0;
    // Text that is not accepted changes nothing: it stays in the box, and shown_ keeps the last
    // accepted number.
    if (!NumberTyped(bar_, request_.Scale, text.toStdString(), n)) return;
    busy_ = true;
    vsbNumber->setValue(BarForNumber(bar_, n, request_.Scale));
    busy_ = false;
    shown_ = n;
    lblNumber->setText(QString::number(n));
    // The box is rewritten only when the accepted number differs from the typed one. If "1.0" is
    // accepted as 1 it stays as typed, so the player can go on to "1.05".
    if (n != text.toDouble()) txtNumber->setText(QString::number(n));
}

void FrmGetNumber::reject() {
    // Run returns shown_ after exec ends, so the cancel value must be stored by then.
    shown_ = NumberCancelled(request_);
    QDialog::reject();
}

}  // namespace qv::ui
