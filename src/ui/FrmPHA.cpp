/*
 * Shows the phaser targets held in g_.views.phasers and passes the player's actions on to the
 * phaser rules. Refresh rebuilds both lists, the total and the button states from that shared
 * state. Selection travels the other way: SelectionChanged copies the marked rows into the target
 * list, lets the rules react and refreshes. The refreshing_ flag keeps the two directions apart,
 * so that a rebuild is not taken for a choice by the player.
 */
#include "ui/FrmPHA.h"

#include <QScreen>
#include <QShowEvent>

#include "computer/AutoTargeting.h"
#include "core/Windows.h"
#include "tactical/PhaserTargets.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmPHA::FrmPHA(Game& g, QWidget* parent) : MarkingWindow(g, -2, parent) {
    setObjectName("frmPHA");
    setWindowTitle(WindowCaption(frmPHA));
    setFixedSize(TwSize(6360, 4440));

    lstFire = List("lstFire", TwRect(120, 120, 3720, 3600));
    // Both lists have the same rectangle, so only one of them can usefully be visible at a time;
    // the window starts with lstFire.
    lstPrevious = List("lstPrevious", TwRect(120, 120, 3720, 3600));
    lstPrevious->hide();
    lblTotal = PlacedLabel("Total:", this, TwRect(120, 3900, 600, 285));
    lblTotal->setObjectName("lblTotal");
    Total = PlacedLabel("0", this, TwRect(720, 3900, 1200, 285));
    Total->setObjectName("Total");

    // The button column runs from x 3960 to 6240. Add is 1800 wide and ends at 5760, leaving a gap
    // of 60 before the Previous button at 5820; Kill and Disable are 1110 each with the same gap.
    // A step of 405 leaves 30 between rows.
    const int x = 3960, w = 2280, h = 375, step = 405;
    cmdAdd = Button("&Add", "cmdAdd", TwRect(x, 120, w - 480, h));
    cmdPrevious = PreviousButton(TwRect(x + w - 420, 120, 420, h));
    cmdRemove = Button("&Remove", "cmdRemove", TwRect(x, 120 + step, w, h));
    cmdClearAll = Button("&Clear All", "cmdClearAll", TwRect(x, 120 + 2 * step, w, h));
    cmdSelectAll = Button("&Select All", "cmdSelectAll", TwRect(x, 120 + 3 * step, w, h));
    cmdInfo = Button("&Info", "cmdInfo", TwRect(x, 120 + 4 * step, w, h));
    const int half = (w - 60) / 2;
    cmdKill = Button("&Kill", "cmdKill", TwRect(x, 2220, half, h));
    cmdDisable = Button("&Disable", "cmdDisable", TwRect(x + half + 60, 2220, half, h));
    cmdOther = Button("&Other", "cmdOther", TwRect(x, 2220 + step, w, h));
    cmdAutoTarget = Button("Auto Target", "cmdAutoTarget", TwRect(x, 3000, w, h));
    cmdAccept = Button("Accept", "cmdAccept", TwRect(x, 3480, w, h));
    cmdAccept->setDefault(true);
    cmdCancel = Button("Cancel", "cmdCancel", TwRect(x, 3900, w, h));

    connect(lstFire, &QListWidget::itemSelectionChanged, this, &FrmPHA::SelectionChanged);
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        StartMarking([this] { PhaserAdd(g_); });
        Refresh();
    });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { Do(PhaserPrevious); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { Do(PhaserRemove); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { Do(PhaserClearAll); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { Do(PhaserSelectAll); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { Do(PhaserInfo); });
    connect(cmdKill, &QPushButton::clicked, this, [this] { Do(PhaserKill); });
    connect(cmdDisable, &QPushButton::clicked, this, [this] { Do(PhaserDisable); });
    connect(cmdOther, &QPushButton::clicked, this, [this] { Do(PhaserOther); });
    // The library computer's automatic targeting is not fitted yet.
    connect(cmdAutoTarget, &QPushButton::clicked, this, [this] { Do(AutoTargetPhasers); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { Do(PhaserAccept); });
    connect(cmdCancel, &QPushButton::clicked, this, &FrmPHA::reject);
    WatchControls();
}

void FrmPHA::Refresh() {
    const PhaserWindow& w = g_.views.phasers;
    // Clearing the list and selecting rows can emit itemSelectionChanged. Without the flag,
    // SelectionChanged would call Refresh again and clear the list in the middle of this loop.
    refreshing_ = true;
    lstFire->clear();
    for (const PhaserTarget& t : w.List) {
        lstFire->addItem(QString::fromStdString(PhaserEntryText(t)));
        // The row is selected only after it has been added, because an item outside a list widget
        // has no selection to set.
        lstFire->item(lstFire->count() - 1)->setSelected(t.Selected);
    }
    lstPrevious->clear();
    for (const PhaserTarget& t : w.Previous) lstPrevious->addItem(QString::fromStdString(PhaserEntryText(t)));
    refreshing_ = false;
    Total->setText(QString::number(w.Total));
    // The mnemonic is S in both captions, so the shortcut stays the same when the wording changes.
    cmdSelectAll->setText(w.SelectAllReadsSelect ? "&Select All" : "Un&select All");
    cmdAutoTarget->setEnabled(w.AutoTargetEnabled);
    cmdKill->setEnabled(w.KillEnabled);
    cmdDisable->setEnabled(w.DisableEnabled);
    cmdOther->setEnabled(w.OtherEnabled);
}

void FrmPHA::SelectionChanged() {
    if (refreshing_) return;
    std::vector<PhaserTarget>& list = g_.views.phasers.List;
    // Row i stands for List[i], the order in which Refresh adds them. The double bound stops at
    // the shorter side: with 5 rows and 3 targets, only the first 3 flags are written.
    for (int i = 0; i < lstFire->count() && i < static_cast<int>(list.size()); ++i)
        list[static_cast<size_t>(i)].Selected = lstFire->item(i)->isSelected();
    PhaserSelectionChanged(g_);
    Refresh();
}

void FrmPHA::Activated() {
    // The guard needs a name to live until the end of the method; an unnamed temporary would be
    // gone before PhaserActivate runs.
    BusyWhileTakingMarks busy(g_, 2);
    PhaserActivate(g_);
    PhaserSelectionChanged(g_);
    Refresh();
}

void FrmPHA::showEvent(QShowEvent* e) {
    // Centres the window on its first showing only, so later showings keep the place the player
    // moved it to.
    if (!placed_)
        if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    placed_ = true;
    // Showing the window activates it, also where no window manager says so.
    if (g_.st.SelectingSectors == 0) Activated();
    // Needed for a showing while SelectingSectors is not 0: Activated is skipped then, and this
    // call alone brings the lists up to date.
    Refresh();
    QDialog::showEvent(e);
    activateWindow();  // the keyboard goes to the window just opened
}

// Cancel, Escape and the frame's close hide the window and keep the list.
void FrmPHA::reject() {
    // QDialog::reject is not called, so hiding the window is left to PhaserCancel.
    PhaserCancel(g_);
}

}  // namespace qv::ui
