/*
 * The text box and the scroll bar show one amount between them, and the box is what counts when
 * the window closes. Prepare must come before RunModal, because the conversions between bar and
 * amount and the final EnergyTransferAccept all use the stored transfer_. RunModal repeats the
 * dialog until the rules give an answer other than a refusal, and cancelling goes through the same
 * path with "0" in the box.
 */
#include "ui/FrmDAM.h"

#include <QScreen>
#include <QSignalBlocker>

#include "core/Text.h"
#include "core/Windows.h"
#include "displays/NumberText.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmDAM::FrmDAM(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmDAM");
    setWindowTitle(WindowCaption(frmDAM));
    setModal(true);
    setFixedSize(TwSize(3390, 2100));

    PlacedLabel("Transfer to :", this, TwRect(120, 120, 1800, 255));
    lblSystem = PlacedLabel("", this, TwRect(240, 390, 2940, 285));
    lblSystem->setObjectName("lblSystem");
    QFont bold = lblSystem->font();
    bold.setBold(true);
    lblSystem->setFont(bold);

    txtPower = new QLineEdit("0", this);
    txtPower->setObjectName("txtPower");
    txtPower->setAlignment(Qt::AlignRight);
    txtPower->setGeometry(TwRect(240, 840, 1095, 315));
    vsbPower = new QScrollBar(Qt::Vertical, this);
    vsbPower->setObjectName("vsbPower");
    vsbPower->setPageStep(50);
    vsbPower->setRange(0, 0);
    vsbPower->setGeometry(TwRect(1395, 720, 255, 555));

    PlacedLabel("Energy Available:", this, TwRect(120, 1395, 1950, 255));
    lblEnergy = PlacedLabel("", this, TwRect(240, 1680, 1095, 255));
    lblEnergy->setObjectName("lblEnergy");
    lblEnergy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdAccept = new QPushButton("Accept", this);
    cmdAccept->setObjectName("cmdAccept");
    cmdAccept->setGeometry(TwRect(2175, 780, 1095, 375));
    cmdAccept->setDefault(true);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwRect(2175, 1275, 1095, 375));

    // Writing the box with setText does not emit textEdited, so the two handlers cannot set each
    // other off.
    connect(vsbPower, &QScrollBar::valueChanged, this,
            [this](int v) { ShowAmount(TransferAmountFromScroll(transfer_, v)); });
    // A typed amount moves the bar with it; the bar does not write the box back.
    connect(txtPower, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::optional<double> amount = ParseNumber(text.toStdString());
        // Text that is no number, such as an emptied box, leaves the bar where it was.
        if (!amount) return;
        const QSignalBlocker quiet(vsbPower);
        // The scroll bar holds the value within its range, so a larger typed amount stays in the
        // box while the bar stops at its end.
        vsbPower->setValue(TransferScrollValue(transfer_, static_cast<int32_t>(RoundEvenInt(*amount))));
    });
    connect(cmdAccept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmDAM::reject);
}

void FrmDAM::Prepare(const EnergyTransfer& t) {
    transfer_ = t;
    lblSystem->setText(QString::fromStdString(t.systemName));
    lblEnergy->setText(QString::fromStdString(Trim(static_cast<long long>(t.energy))));
    // Changing the range or the value would otherwise fire valueChanged and overwrite the initial
    // amount with the bar's. The blocker has to stand before setRange, which can move the value
    // itself.
    const QSignalBlocker quiet(vsbPower);
    vsbPower->setRange(0, t.maximum);
    txtPower->setText(QString::fromStdString(t.initialAmount));
    const std::optional<double> amount = ParseNumber(t.initialAmount);
    vsbPower->setValue(TransferScrollValue(transfer_, amount ? static_cast<int32_t>(RoundEvenInt(*amount)) : 0));
}

void FrmDAM::ShowAmount(int32_t amount) {
    txtPower->setText(QString::fromStdString(Trim(static_cast<long long>(amount))));
}

// An amount the rules turn down (no number, or more than may be moved) changes
// nothing: the window comes back with the bar's amount.
void FrmDAM::RunModal() {
    for (;;) {
        exec();
        // How exec ended is not looked at: after a cancel the box already holds "0", and that is
        // the amount passed on.
        result_ = EnergyTransferAccept(g_, transfer_, txtPower->text().toStdString());
        if (result_ != TransferResult::NotANumber && result_ != TransferResult::OutOfRange) return;
        // The refused text is replaced by the amount the bar stands for, and the dialog opens
        // again.
        ShowAmount(TransferAmountFromScroll(transfer_, vsbPower->value()));
    }
}

void FrmDAM::reject() {
    // The box must be zeroed before the base call closes the dialog, because RunModal reads it
    // afterwards.
    txtPower->setText("0");
    QDialog::reject();
}

void FrmDAM::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    txtPower->setFocus();
    // With the amount selected, the first typed digit replaces it.
    txtPower->selectAll();
    QDialog::showEvent(e);
}

}  // namespace qv::ui
