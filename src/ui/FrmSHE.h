// The shield window: the level as a number, as a bar filled from the bottom, and as
// a black line the player can drag up and down the bar; four buttons for the usual
// levels; Accept and Cancel. The window opens inside the shield command, which has
// put all the shield energy back into the reserve; every figure it shows and the
// level it settles on come from the shield rules.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Game.h"
#include "ui/FillBar.h"

namespace qv::ui {

class FrmSHE : public QDialog {
    Q_OBJECT
public:
    explicit FrmSHE(Game& g, QWidget* parent = nullptr);
    // The window opens where the scan window would stand centred on the screen.
    void CentreBySizeOf(const QWidget* scan) { scan_ = scan; }

    // The bar's height in twips, which the drag mapping is worked in.
    static constexpr int kBarHeight = 1695;

    FillBar* pnlShieldBar;
    QLabel* lblDragLine;
    QLineEdit* txtShields;
    QPushButton* cmdMax;
    QPushButton* cmdHalf;
    QPushButton* cmdDrop;
    QPushButton* cmdAuto;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

public slots:
    // Cancel, Escape and the frame's close keep the old level.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LevelTyped(const QString& text);
    void ShowLevel();
    void Accept();
    bool LineOverBar(const QPoint& inBar) const;
    Game& g_;
    const QWidget* scan_ = nullptr;
    bool dragging_ = false;
};

}  // namespace qv::ui
