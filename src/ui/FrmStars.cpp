/*
 * Shows the star list held in g_.views.stars and passes the player's choices to the star list's
 * rules. After a rule has run, Refresh rebuilds the rows and shows or hides the window by the
 * model's Open flag. Rows and Entries keep the same order, which is how a selected row leads back
 * to its entry.
 */
#include "ui/FrmStars.h"

#include <QGuiApplication>
#include <QScreen>

#include "planets/StarList.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// The list box sets its columns at tab stops of eight characters.
QString WithTabStops(const std::string& entry) {
    QString out;
    for (char c : entry) {
        if (c == '\t') {
            // One space is added before the test, so a tab always moves on: after 4 characters it
            // adds 4, after exactly 8 it adds 8 to reach 16.
            do out += ' ';
            while (out.size() % 8 != 0);
        } else {
            out += QChar::fromLatin1(c);
        }
    }
    return out;
}

}  // namespace

FrmStars::FrmStars(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmStars");
    setWindowTitle("Choose a Star to Move to");
    setFixedSize(TwSize(4875, 4400));
    // The heading and the rows share a fixed-width font, because the columns are lined up with
    // spaces alone.
    const QFont mono = ScaledFont("Courier New", 8);
    QLabel* heading = PlacedLabel("System Name      Quadrant   Sector  Last Visit", this, TwRect(90, 60, 4700, 255));
    heading->setFont(mono);
    lstStars = new QListWidget(this);
    lstStars->setObjectName("lstStars");
    lstStars->setFont(mono);
    lstStars->setGeometry(TwRect(60, 330, 4755, 2900));
    optAlphabetical = new QRadioButton("Sort Al&phabetically", this);
    optAlphabetical->setObjectName("optAlphabetical");
    optAlphabetical->setGeometry(TwRect(90, 3300, 2300, 300));
    optLocation = new QRadioButton("Sort by &Location", this);
    optLocation->setObjectName("optLocation");
    optLocation->setGeometry(TwRect(2500, 3300, 2300, 300));
    (g_.views.stars.Alphabetical ? optAlphabetical : optLocation)->setChecked(true);
    auto button = [this](const char* text, const char* name, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(TwRect(left, 3750, 1400, 400));
        return b;
    };
    cmdInfo = button("&Info", "cmdInfo", 150);
    cmdAccept = button("&Accept", "cmdAccept", 1730);
    cmdCancel = button("&Cancel", "cmdCancel", 3310);
    // Switching the order fires toggled on both circles: the one going off only refreshes, the one
    // coming on sets the order. The first check is made before these connections, so it runs no
    // rule.
    connect(optAlphabetical, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetStarListOrder(g_, true);
        Refresh();
    });
    connect(optLocation, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetStarListOrder(g_, false);
        Refresh();
    });
    connect(cmdInfo, &QPushButton::clicked, this, [this] {
        if (!Selected().empty()) StarListInfo(g_, Selected());
    });
    connect(cmdAccept, &QPushButton::clicked, this, &FrmStars::Accept);
    connect(lstStars, &QListWidget::itemDoubleClicked, this, &FrmStars::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        StarListCancel(g_);
        Refresh();
    });
}

std::string FrmStars::Selected() const {
    const int row = lstStars->currentRow();
    const auto& entries = g_.views.stars.Entries;
    // A row can be current without being selected, so both are tested; an empty string means no
    // choice.
    if (row < 0 || row >= static_cast<int>(entries.size()) || lstStars->selectedItems().isEmpty()) return "";
    // The rules get the entry with its tabs intact, not the padded text of the row.
    return entries[row];
}

void FrmStars::Accept() {
    const std::string entry = Selected();
    if (entry.empty()) return;
    StarListAccept(g_, entry);
    Refresh();
}

void FrmStars::Refresh() {
    // Clearing also drops the selection, so the player must pick again after a refresh.
    lstStars->clear();
    for (const std::string& e : g_.views.stars.Entries) lstStars->addItem(WithTabStops(e));
    setVisible(g_.views.stars.Open);
}

void FrmStars::Open() {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    // Must come before Refresh, which reads the entries and the Open flag as this call leaves
    // them.
    StarListShown(g_);
    Refresh();
    raise();
}

}  // namespace qv::ui
