// The response window: one option button for each answer the planet's people will
// hear now, "&Send Message" and "&Close". A digit key picks the option of that
// number. It grows by one option's height for every option it holds.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

namespace qv::ui {

class FrmRespond : public QDialog {
    Q_OBJECT
public:
    explicit FrmRespond(const std::vector<std::string>& options, QWidget* parent = nullptr);
    // The option sent (1..), or 0 when the window was closed.
    int Chosen() const { return chosen_; }

    std::vector<QRadioButton*> Response;  // 1.. at 0..
    QPushButton* cmdSend;
    QPushButton* cmdClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int chosen_ = 0;
};

}  // namespace qv::ui
