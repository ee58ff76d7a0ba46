/*
 * Shows the torpedo target list from g_.views.torpedoes and ties each button to a torpedo rule.
 * Most buttons go through Do, which runs the rule and then refreshes, so the window shows what the
 * model holds. The one flow the other way is SelectionChanged, which copies the selected rows back
 * into the model's list.
 */
#include "ui/FrmTOR.h"

#include <QScreen>
#include <QShowEvent>

#include "computer/AutoTargeting.h"
#include "core/Windows.h"
#include "tactical/TorpedoTargets.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmTOR::FrmTOR(Game& g, QWidget* parent) : MarkingWindow(g, -3, parent) {
    setObjectName("frmTOR");
    setWindowTitle(WindowCaption(frmTOR));
    setFixedSize(TwSize(6360, 4440));

    lstFire = List("lstFire", TwRect(120, 120, 3720, 4155));
    // Both lists take the same rectangle, so only one should be visible at a time; this one starts
    // hidden.
    lstPrevious = List("lstPrevious", TwRect(120, 120, 3720, 4155));
    lstPrevious->hide();

    const int x = 3960, w = 2280, h = 375, step = 405;
    // Add is 480 narrower than the other buttons to make room for the 420 wide button beside it,
    // with a gap of 60.
    cmdAdd = Button("&Add", "cmdAdd", TwRect(x, 120, w - 480, h));
    cmdPrevious = PreviousButton(TwRect(x + w - 420, 120, 420, h));
    cmdEdit = Button("&Edit", "cmdEdit", TwRect(x, 120 + step, w, h));
    cmdRemove = Button("&Remove", "cmdRemove", TwRect(x, 120 + 2 * step, w, h));
    cmdClearAll = Button("&Clear All", "cmdClearAll", TwRect(x, 120 + 3 * step, w, h));
    cmdSelectAll = Button("&Select All", "cmdSelectAll", TwRect(x, 120 + 4 * step, w, h));
    cmdInfo = Button("&Info", "cmdInfo", TwRect(x, 120 + 5 * step, w, h));
    cmdSwitchClass = Button("S&witch Class", "cmdSwitchClass", TwRect(x, 120 + 6 * step, w, h));
    cmdAutoTarget = Button("Auto Target", "cmdAutoTarget", TwRect(x, 3000, w, h));
    cmdAccept = Button("Accept", "cmdAccept", TwRect(x, 3480, w, h));
    cmdAccept->setDefault(true);
    cmdCancel = Button("Cancel", "cmdCancel", TwRect(x, 3900, w, h));

    connect(lstFire, &QListWidget::itemSelectionChanged, this, &FrmTOR::SelectionChanged);
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        // The rule is handed to StartMarking rather than run through Do, so the refresh is called
        // separately.
        StartMarking([this] { TorpedoAdd(g_); });
        Refresh();
    });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        TorpedoEdit(g_);
        // Editing also concerns the scan view, so that window is repainted besides this one.
        g_.ui.RepaintWindow(frmSRS);
        Refresh();
    });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { Do(TorpedoPrevious); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { Do(TorpedoRemove); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { Do(TorpedoClearAll); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { Do(TorpedoSelectAll); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { Do(TorpedoInfo); });
    connect(cmdSwitchClass, &QPushButton::clicked, this, [this] { Do(TorpedoSwitchClass); });
    // The library computer's automatic targeting is not fitted yet.
    connect(cmdAutoTarget, &QPushButton::clicked, this, [this] { Do(AutoTargetTorpedoes); });
    connect(cmdAccept, &QPushButton::clicked, this, [this] { Do(TorpedoAccept); });
    connect(cmdCancel, &QPushButton::clicked, this, &FrmTOR::reject);
    WatchControls();
}

void FrmTOR::Refresh() {
    const TorpedoWindow& w = g_.views.torpedoes;
    // Clearing the list and selecting rows emit itemSelectionChanged. Without this flag
    // SelectionChanged would copy a half-filled list into the model and lose the selections still
    // to be shown.
    refreshing_ = true;
    lstFire->clear();
    for (const TorpedoTarget& t : w.List) {
        lstFire->addItem(QString::fromStdString(TorpedoEntryText(t)));
        // The row must be in the list before it can be selected.
        lstFire->item(lstFire->count() - 1)->setSelected(t.Selected);
    }
    lstPrevious->clear();
    for (const TorpedoTarget& t : w.Previous) lstPrevious->addItem(QString::fromStdString(TorpedoEntryText(t)));
    refreshing_ = false;
    cmdSelectAll->setText(w.SelectAllReadsSelect ? "&Select All" : "Un&select All");
    cmdAutoTarget->setEnabled(w.AutoTargetEnabled);
    cmdSwitchClass->setVisible(w.SwitchClassVisible);
}

void FrmTOR::SelectionChanged() {
    if (refreshing_) return;
    std::vector<TorpedoTarget>& list = g_.views.torpedoes.List;
    // Rows and targets match by index; the loop stops at the shorter of the two.
    for (int i = 0; i < lstFire->count() && i < static_cast<int>(list.size()); ++i)
        list[static_cast<size_t>(i)].Selected = lstFire->item(i)->isSelected();
}

void FrmTOR::Activated() {
    // Lives to the end of the function, so it spans both the activation and the refresh.
    BusyWhileTakingMarks busy(g_, 1);
    TorpedoActivate(g_);
    Refresh();
}

void FrmTOR::showEvent(QShowEvent* e) {
    // Centred on the first showing only; later ones keep the place the player moved it to.
    if (!placed_)
        if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    placed_ = true;
    // Showing the window activates it, also where no window manager says so.
    if (g_.st.SelectingSectors == 0) Activated();
    // Set after the activation and followed by its own Refresh, so the button is right even when
    // marking is under way and the activation was skipped.
    g_.views.torpedoes.SwitchClassVisible = g_.st.Torpedoes2 > 0;
    Refresh();
    QDialog::showEvent(e);
    activateWindow();  // the keyboard goes to the window just opened
}

void FrmTOR::reject() {
    // Escape and the Cancel button both end here. QDialog::reject is not called, so closing the
    // window is left to the rule.
    TorpedoCancel(g_);
}

}  // namespace qv::ui
