// The one-line notice shown while something long runs ("Auto Saving...").
#pragma once

#include <QDialog>
#include <QLabel>

namespace qv::ui {

class FrmShowMessage : public QDialog {
    Q_OBJECT
public:
    explicit FrmShowMessage(QWidget* parent = nullptr);
    QLabel* lblMessage;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace qv::ui
