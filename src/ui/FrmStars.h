// The star list: the visited star systems, from which the player picks one as the
// target calculator's destination or reads its notes. The list and what its buttons
// do are the star list's rules; the window shows the entries and the selection.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmStars : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmStars(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    // Opens the window centred on the screen, filling the list when it is empty.
    void Open();
    QListWidget* lstStars = nullptr;
    QRadioButton* optAlphabetical = nullptr;
    QRadioButton* optLocation = nullptr;
    QPushButton *cmdInfo = nullptr, *cmdAccept = nullptr, *cmdCancel = nullptr;

private:
    std::string Selected() const;
    void Accept();
    Game& g_;
};

}  // namespace qv::ui
