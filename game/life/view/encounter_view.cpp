/*
 * Builds the encounter window from top to bottom: the partner panel, the framed pair of pictures,
 * and the speech label. Most widgets come from widgetFor under a fixed name, while plain captions
 * are made on the spot without one. Spare height falls to the stretch at the foot, so the three
 * parts stay together at the top.
 */
#include "game/life/view/encounter_view.h"

#include "game/main/main_window.h"
#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

QWidget* partnerPanel() {
    auto* panel = named(new QFrame, QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    auto* password = widgetFor<QLineEdit>("senha");
    auto* passwordCaption = new QLabel(QStringLiteral("Senha:"));
    // The grid does not link a caption to the field beside it, so the label is tied to the
    // password here.
    passwordCaption->setBuddy(password);
    grid->addWidget(passwordCaption, 0, 0);
    grid->addWidget(password, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Companhia:")), 1, 0);
    auto* partner = widgetFor<QLabel>("nomecap");
    // Keeps the column from collapsing while the label is empty or its name is short.
    partner->setMinimumWidth(160);
    grid->addWidget(partner, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(widgetFor<QPushButton>("opbut"));
    buttons->addWidget(widgetFor<QPushButton>("ok"));
    buttons->addWidget(widgetFor<QPushButton>("repro"));
    // The button row starts at row 0 in column 2 and spans two rows, so it is centred beside the
    // password and the partner's name.
    grid->addLayout(buttons, 0, 2, 2, 1);
    return panel;
}

// Both pictures share the one border the window has.
QWidget* meetingPlace() {
    auto* place = new QWidget;
    auto* row = new QHBoxLayout(place);
    // Without the zero margins, the border would stand away from the pictures.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    for (const char* name : {"pic1", "pic2"}) {
        auto* picture = widgetFor<QLabel>(name);
        picture->setFixedSize(MainWindow::kPictureSize, MainWindow::kPictureSize);
        row->addWidget(picture);
    }
    return framed(place);
}

}  // namespace

std::unique_ptr<QWidget> makeEncounterView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->addWidget(partnerPanel());
    layout->addWidget(meetingPlace(), 0, Qt::AlignHCenter);
    auto* speech = widgetFor<QLabel>("falacap");
    speech->setWordWrap(true);
    speech->setAutoFillBackground(true);
    // Holds space for speech even when there is none, so the window does not jump at a short
    // phrase; longer text wraps and needs more height.
    speech->setMinimumHeight(48);
    speech->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(speech);
    layout->addStretch();
    view->resize(520, 400);
    return view;
}

}  // namespace mrv::ui
