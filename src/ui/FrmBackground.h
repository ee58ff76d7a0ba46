// The background window behind every other: the title picture at start-up, then
// the background colour; and the stage of the bonus level's briefing, whose lines
// fade in and out one by one in the middle of the screen.
#pragma once

#include <QColor>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "mission/BriefingShow.h"
#include "ui/ModalRunner.h"
#include "views/MissionScreens.h"

namespace qv::ui {

class FrmBackground : public QWidget, public ModalRunner {
    Q_OBJECT
public:
    explicit FrmBackground(MissionScreens& s, QWidget* parent = nullptr);

    // The picture is read when it is first painted or asked about: the title picture
    // the settings replace before the screen first shows it is never read at all.
    bool HasPicture() const { return !Picture().isNull(); }
    void LoadPicture(const QString& path);
    void RemovePicture();
    void SetColour(const QColor& c);
    // Plays the briefing show; returns when it has finished and the window is hidden.
    void RunModal() override;

    QTimer* tmrScroll;
    // Runs when the player clicks the background or it is activated outside the
    // briefing: it has stepped back below every window; the game comes forward.
    std::function<void()> Touched;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Tick();
    // Outside the briefing the window is disabled: it stays below the game.
    void StepBack();
    QFont BriefingFont() const;
    const QImage& Picture() const;
    MissionScreens& s_;
    mutable QImage picture_;   // kept as an image: it is drawn scaled, never as it is
    mutable QString waiting_;  // the file of a picture not read yet
    QImage scaled_;
    QColor colour_{0, 128, 128};
    BriefingShowState show_;
    bool stop_ = false;
    bool drawing_ = false;
    size_t line_ = 0;
    int grey_ = 0;
    QEventLoop* loop_ = nullptr;
};

}  // namespace qv::ui
