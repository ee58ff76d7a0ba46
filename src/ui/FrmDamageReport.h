// The damage report: one 3-D panel per ship system with its number, name and the
// days its repair will take. A damaged system's panel stands out; clicking it while
// damage control takes orders chooses that system for a repair with energy and
// opens the energy transfer window. What each panel shows is the damage rules'.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmDAM;

// A 3-D panel with a caption at its left; it reports a click anywhere on it,
// its labels included.
class SystemPanel : public QFrame {
    Q_OBJECT
public:
    SystemPanel(int system, QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    // Outer and inner bevel raised, or both inset.
    void SetRaised(bool raised);
    bool Raised() const { return frameShadow() == QFrame::Raised; }

signals:
    void clicked(int system);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int system_;
    QString caption_;
};

class FrmDamageReport : public QWidget, public Refreshable {
    Q_OBJECT
public:
    FrmDamageReport(Game& g, FrmDAM& transfer, QWidget* parent = nullptr);
    // The report stands right of the status window at the bottom of the screen.
    void PlaceBeside(const QWidget* status) { status_ = status; }
    void Refresh() override;

    // Index 0..7 for systems 1..8.
    std::array<SystemPanel*, 8> pnlSystem{};
    std::array<QLabel*, 8> lblSystemName{};
    std::array<QLabel*, 8> lblSysDamage{};

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Choose(int system);
    void Place();
    Game& g_;
    FrmDAM& transfer_;
    const QWidget* status_ = nullptr;
    bool placed_ = false;
};

}  // namespace qv::ui
