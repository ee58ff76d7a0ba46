// The phaser window: the list of up to eight targets with their energies, the
// buttons that mark more on the scan view, set the energies, describe a target,
// bring back the last list, and fire. Every change goes through the phaser rules;
// the window shows their model.
#pragma once

#include <QLabel>

#include "ui/MarkingWindow.h"

namespace qv::ui {

class FrmPHA : public MarkingWindow {
    Q_OBJECT
public:
    explicit FrmPHA(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QListWidget* lstFire;
    QListWidget* lstPrevious;
    QToolButton* cmdPrevious;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdClearAll;
    QPushButton* cmdInfo;
    QPushButton* cmdSelectAll;
    QPushButton* cmdKill;
    QPushButton* cmdDisable;
    QPushButton* cmdOther;
    QPushButton* cmdAutoTarget;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;
    QLabel* lblTotal;
    QLabel* Total;

public slots:
    void reject() override;

protected:
    void Activated() override;
    void showEvent(QShowEvent* e) override;

private:
    void SelectionChanged();
    // Runs a rule over the model and shows the result.
    template <class Rule>
    void Do(Rule&& rule) {
        rule(g_);
        Refresh();
    }
    bool refreshing_ = false;
    bool placed_ = false;  // centred once, when first shown
};

}  // namespace qv::ui
