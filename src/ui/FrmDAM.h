// The energy transfer window: moves energy from the reserve into the system chosen
// in the damage report, a hundred units for each day of damage. The amount is typed
// or set with a scroll bar whose top is the most the system may take; the repair
// itself is the transfer rules' once the window has closed.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/Game.h"
#include "systems/EnergyTransfer.h"
#include "ui/ModalRunner.h"

namespace qv::ui {

class FrmDAM : public QDialog, public ModalRunner {
    Q_OBJECT
public:
    explicit FrmDAM(Game& g, QWidget* parent = nullptr);

    // What the next opening offers: the system, its limit and the energy aboard.
    void Prepare(const EnergyTransfer& t);
    // Shows the window until the player settles on an amount the transfer rules
    // take (or cancels), then makes the transfer.
    void RunModal() override;
    TransferResult LastResult() const { return result_; }

    QLabel* lblSystem;
    QLineEdit* txtPower;
    QScrollBar* vsbPower;
    QLabel* lblEnergy;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

public slots:
    // Cancel, Escape and the frame's close transfer nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ShowAmount(int32_t amount);
    Game& g_;
    EnergyTransfer transfer_;
    TransferResult result_ = TransferResult::Nothing;
};

}  // namespace qv::ui
