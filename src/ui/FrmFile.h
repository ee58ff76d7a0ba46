// The file window ("File Name Request"): the name box, the saved games of the saves
// folder, OK (captioned "&Load" or "&Save"), "&Delete" and "&Cancel", and the date
// and time of the picked game. The checks before it closes are the rules' own.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Game.h"
#include "views/FileModel.h"

namespace qv::ui {

class FrmFile : public QDialog {
    Q_OBJECT
public:
    explicit FrmFile(Game& g, QWidget* parent = nullptr);

    // Opens modally in mode 0 (Load) or 1 (Save); returns the path of the game
    // chosen, "" after "&Cancel".
    std::string Ask(int mode, const std::string& proposed);

    QLineEdit* txtFile;
    QListWidget* flstSave;
    QPushButton* cmdOK;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QLabel* lblDate;
    QLabel* lblTime;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ShowModel();
    void Ok();
    Game& g_;
    FileModel m_;
    bool filling_ = false;
};

}  // namespace qv::ui
