// The about window: the game's picture, title and version over credits that scroll
// up through a small sunken frame until "OK". Enter and Escape do nothing here; a
// right click on one small spot of the picture brings up the greeting.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/Game.h"

namespace qv::ui {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(Game& g, QWidget* parent = nullptr);

    // Shows the window modally, its top left corner at `topLeft` (centred when null).
    void Open(const QPoint* topLeft = nullptr);
    // One step of the credits' scroll.
    void ScrollTick();
    // The right click's spot on the picture opens this.
    std::function<void()> OpenGreeting;

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;  // the subtitle in small capitals
    QLabel* Label4;
    QPushButton* cmdOK;
    QPushButton* cmdGoat;
    QLabel* lbl3D;
    QLabel* lblScroll;
    QLabel* HiderTop;
    QLabel* HiderBottom;
    QTimer* tmrScroll;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ResetCredits();
    Game& g_;
    QString credits_;
    int top_ = 0;       // where the credits label starts
    int scrolled_ = 0;  // lines scrolled away
    bool firstTick_ = true;
    bool atEnd_ = false;
    bool stop_ = false;
};

}  // namespace qv::ui
