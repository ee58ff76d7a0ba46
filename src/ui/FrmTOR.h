// The torpedo window: one line per torpedo, the better class first, and the
// buttons that mark more on the scan view, put the list back there for changing,
// switch classes, describe a target, bring back the last salvo, and fire.
#pragma once

#include "ui/MarkingWindow.h"

namespace qv::ui {

class FrmTOR : public MarkingWindow {
    Q_OBJECT
public:
    explicit FrmTOR(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QListWidget* lstFire;
    QListWidget* lstPrevious;
    QToolButton* cmdPrevious;
    QPushButton* cmdEdit;
    QPushButton* cmdSwitchClass;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdClearAll;
    QPushButton* cmdInfo;
    QPushButton* cmdSelectAll;
    QPushButton* cmdAutoTarget;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

public slots:
    void reject() override;

protected:
    void Activated() override;
    void showEvent(QShowEvent* e) override;

private:
    void SelectionChanged();
    template <class Rule>
    void Do(Rule&& rule) {
        rule(g_);
        Refresh();
    }
    bool refreshing_ = false;
    bool placed_ = false;
};

}  // namespace qv::ui
