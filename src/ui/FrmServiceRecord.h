// The captain's service record as a table: every finished mission, newest first,
// sortable by any column with a click on its heading. Opened from the Game menu.
#pragma once

#include <QDialog>

class QTableWidget;

namespace qv::ui {

class FrmServiceRecord : public QDialog {
    Q_OBJECT
public:
    explicit FrmServiceRecord(QWidget* parent = nullptr);

private:
    void Fill();
    QTableWidget* tblRecord = nullptr;
};

}  // namespace qv::ui
