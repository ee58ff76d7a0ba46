/*
 * Reads the saved entries and lays them out as a read-only table with one row for each. Fill runs
 * once, from the constructor, so the table is a snapshot and an open window does not pick up later
 * entries. Number columns use NumberItem so that a click on their heading sorts by value.
 */
#include "ui/FrmServiceRecord.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mission/Rating.h"
#include "mission/ServiceRecord.h"

namespace qv::ui {
namespace {

// A cell that sorts by a number of its own, not by its text.
class NumberItem : public QTableWidgetItem {
public:
    // The key is stored under UserRole, apart from the shown text. Compared as text, "10" would
    // come before "9"; compared by key, 9 comes first. The cells of such a column should all be
    // NumberItems, since a missing key reads as 0.
    NumberItem(const QString& text, double key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

}  // namespace

FrmServiceRecord::FrmServiceRecord(QWidget* parent) : QDialog(parent) {
    setObjectName("frmServiceRecord");
    setWindowTitle("Service Record");
    auto* layout = new QVBoxLayout(this);
    tblRecord = new QTableWidget(this);
    tblRecord->setObjectName("tblRecord");
    tblRecord->setAccessibleName("Service Record");
    tblRecord->setAccessibleDescription("Every finished mission, newest first");
    tblRecord->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblRecord->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblRecord->verticalHeader()->hide();
    layout->addWidget(tblRecord);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Fill();
    resize(720, 360);
}

void FrmServiceRecord::Fill() {
    const std::vector<ServiceEntry> entries = ReadServiceRecord(ServiceRecordFile());
    const QStringList heads = {"Date", "Captain", "Mission", "Skill", "Length", "Ending", "Rating"};
    tblRecord->setColumnCount(heads.size());
    tblRecord->setHorizontalHeaderLabels(heads);
    tblRecord->setRowCount(static_cast<int>(entries.size()));
    int row = 0;
    // Walks the entries from the back: of three, the last read goes into row 0.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it, ++row) {
        const ServiceEntry& e = *it;
        tblRecord->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(e.Date)));
        tblRecord->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(e.Captain)));
        tblRecord->setItem(row, 2, new QTableWidgetItem(MissionTypeName(e.MissionType)));
        tblRecord->setItem(row, 3, new NumberItem(QString::number(e.Skill), e.Skill));
        tblRecord->setItem(row, 4, new NumberItem(QString::number(e.Length), e.Length));
        tblRecord->setItem(row, 5, new QTableWidgetItem(QString::fromStdString(e.Ending)));
        tblRecord->setItem(row, 6,
                           new NumberItem(QString::fromStdString(RatingText(e.Rating)), static_cast<double>(e.Rating)));
    }
    // Sorting is turned on only after the rows are filled. On a sorted table, setting a cell in
    // the sort column can move its row at once, and the remaining cells would then land in another
    // entry's row.
    tblRecord->setSortingEnabled(true);
    tblRecord->horizontalHeader()->setStretchLastSection(true);
    tblRecord->resizeColumnsToContents();
}

}  // namespace qv::ui
