// The small window a click on a scan cell opens: the cell's icon and what it means.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmSRSInfo : public QDialog, public Refreshable {
    Q_OBJECT
public:
    explicit FrmSRSInfo(Game& g, QWidget* parent = nullptr);
    // Takes the icon and text the click chose.
    void Refresh() override;

    QLabel* picSector;
    QLabel* lblMessage;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Game& g_;
    QPixmap icons_;
};

}  // namespace qv::ui
