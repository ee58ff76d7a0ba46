// The game's own silent message window: a self-sizing text, an optional icon and a
// centred row of buttons whose index is the answer. Letters choose buttons by
// their initial; Escape presses the cancel button and Enter the default one.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/Game.h"

namespace qv::ui {

class FrmQuiet : public QDialog {
    Q_OBJECT
public:
    explicit FrmQuiet(Game& g, QWidget* parent = nullptr);

    // Lays the window out for a text and a style code.
    void PrepareMessageWindow(const QString& text, int buttons);
    // Hides the buttons and the window.
    void ClearMessageWindow();
    // Shows the prepared window modally and returns the answer code.
    int Run();

    QLabel* lblMessage;
    QLabel* picIcon;
    QPushButton* cmdButton[8] = {};
    QPixmap picIcons[4];  // read as first needed

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    const QPixmap& Icon(int i);
    QPushButton* Button(int index);
    // Outer width less client width; 0 until the window manager has framed the window.
    int FrameAllowanceWidth() const;
    void Press(int index);
    Game& g_;
    int answer_ = 0;
    int cancel_ = 0;
    int default_ = 0;
    int buttonsCode_ = 0;
};

}  // namespace qv::ui
