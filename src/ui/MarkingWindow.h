// What the phaser and torpedo windows share: they send the player to mark sectors
// on the scan view and take the marks when the player comes back, which is when
// the window is activated again, clicked, or called back by Enter on the scan
// view. Also the small helpers both lay out their buttons with.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

// The busy pointer while the marks of the scan view become entries (not for the
// activation that only ends the explaining message, marked by `skipCode`).
class BusyWhileTakingMarks {
public:
    BusyWhileTakingMarks(const Game& g, int skipCode);
    ~BusyWhileTakingMarks();
    BusyWhileTakingMarks(const BusyWhileTakingMarks&) = delete;
    BusyWhileTakingMarks& operator=(const BusyWhileTakingMarks&) = delete;

private:
    bool busy_;
};

class MarkingWindow : public QDialog, public Refreshable {
    Q_OBJECT
public:
    MarkingWindow(Game& g, int selectingCode, QWidget* parent = nullptr);
    // The player is back from marking (the scan view's Enter).
    void ReturnFromMarking();
    // The `SelectingSectors` value this window marks with.
    int SelectingCode() const { return selectingCode_; }

protected:
    // The window's activation rule and a repaint of its controls from the model.
    virtual void Activated() = 0;
    // Runs "&Add" (or "&Edit"): after the message that explains the marking has
    // closed, an activation it should have caused but never did is not waited for.
    template <class Rule>
    void StartMarking(Rule&& rule) {
        rule();
        SettleSkippedActivation();
    }
    void SettleSkippedActivation();
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Watches every control for the click that ends marking.
    void WatchControls();
    QPushButton* Button(const QString& caption, const char* name, const QRect& r);
    QToolButton* PreviousButton(const QRect& r);
    QListWidget* List(const char* name, const QRect& r);
    Game& g_;

private:
    int selectingCode_;
    int skipCode_;
};

}  // namespace qv::ui
