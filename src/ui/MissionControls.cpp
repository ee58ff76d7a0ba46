/*
 * Builds the mission controls by hand-placed geometry and keeps the name box's list in step with
 * the captains' names. Sizes are written in twips and turned into pixels by Tw.
 * PlaceMissionControls makes the widgets as children of the two given parents, so Qt deletes them
 * with those, and hands back plain pointers. It leaves the name list empty; ShowCaptainNames fills
 * it and can be called again whenever the names may have changed.
 */
#include "ui/MissionControls.h"

#include <QSignalBlocker>

#include "ui/Twips.h"

namespace qv::ui {
namespace {

// The range starts at 1, which also lifts a new bar's value from 0 to 1, in agreement with the "1"
// that ValueLabel starts with.
QScrollBar* Bar(const char* name, QWidget* parent, const QRect& r, int maximum) {
    auto* b = new QScrollBar(Qt::Vertical, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::StrongFocus);  // in the tab order; the arrow keys move it
    b->setRange(1, maximum);
    b->setGeometry(r);
    return b;
}

QLabel* ValueLabel(const char* name, QWidget* parent, const QRect& r) {
    QLabel* l = PlacedLabel("1", parent, r);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

MissionControls PlaceMissionControls(QWidget* form, int top, QWidget* bars, QPoint barsAt) {
    MissionControls c;
    // top is already in pixels, so it is added after the conversion and not passed through Tw.
    auto at = [top](int x, int y, int w, int h) { return QRect(Tw(x), top + Tw(y), Tw(w), Tw(h)); };
    c.lblName = PlacedLabel("Name", form, at(240, 180, 900, 285));
    c.lblName->setObjectName("lblName");
    c.txtName = new QComboBox(form);
    c.txtName->setObjectName("txtName");
    c.txtName->setEditable(true);
    // Enter in an editable box would otherwise add the typed text to the list, which holds just
    // the names given to ShowCaptainNames.
    c.txtName->setInsertPolicy(QComboBox::NoInsert);
    c.txtName->setGeometry(at(240, 450, 2700, 330));
    PlacedLabel("Mission", form, at(240, 900, 1200, 285));
    c.cboMissionType = new QComboBox(form);
    c.cboMissionType->setObjectName("cboMissionType");
    c.cboMissionType->addItems({"Standard", "Clear Galaxy", "Exploratory", "Practice"});
    c.cboMissionType->setGeometry(at(240, 1170, 2700, 330));
    c.chkUpgrades = new QCheckBox("Upgrades", form);
    c.chkUpgrades->setObjectName("chkUpgrades");
    c.chkUpgrades->setChecked(true);
    c.chkUpgrades->setGeometry(at(240, 1650, 1800, 300));

    auto in = [barsAt](int x, int y, int w, int h) {
        return QRect(barsAt + QPoint(Tw(x), Tw(y)), QSize(Tw(w), Tw(h)));
    };
    PlacedLabel("Skill", bars, in(0, 0, 900, 285));
    PlacedLabel("Length", bars, in(900, 0, 900, 285));
    c.vsbSkill = Bar("vsbSkill", bars, in(150, 300, 300, 1950), 10);
    // Qt's default page step of 10 would cross the whole range in one click; with 3 the bar goes
    // 1, 4, 7, 10.
    c.vsbSkill->setPageStep(3);
    c.lblSkillLevel = ValueLabel("lblSkillLevel", bars, in(0, 2280, 700, 285));
    c.vsbLength = Bar("vsbLength", bars, in(1050, 300, 300, 1950), 3);
    c.lblGameLength = ValueLabel("lblGameLength", bars, in(900, 2280, 700, 285));
    return c;
}

void ShowCaptainNames(QComboBox* txtName, const std::vector<std::string>& names) {
    // Equal counts are checked first, and the loop stops as soon as same is false, so names[i]
    // stays within bounds.
    bool same = txtName->count() == static_cast<int>(names.size());
    for (int i = 0; same && i < txtName->count(); ++i) same = txtName->itemText(i).toStdString() == names[i];
    if (same) return;
    // Clearing and refilling would otherwise send change signals as if the player had chosen or
    // typed something.
    const QSignalBlocker quiet(txtName);
    // clear() also empties the edit field, and the first item added becomes the current one, so
    // the typed text is saved here and put back last.
    const QString typed = txtName->currentText();
    txtName->clear();
    for (const auto& n : names) txtName->addItem(QString::fromStdString(n));
    txtName->setEditText(typed);
}

}  // namespace qv::ui
