/*
 * Puts a browse button beside certain option edits of a form that is already built. Each table row
 * names an edit and its button; the edit is moved into a small box that takes over its cell in the
 * form layout, and a click opens a file dialog that writes back to the edit.
 */
#include "tarvik/settings/workstation_file_choosers.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

namespace {

struct Chooser {
    const char* edit;
    const char* button;
    const char* caption;
    const char* filter; // empty: every file
    bool program;
};

const Chooser kChoosers[] = {
    {"edWOP_HTML_EDITOR", "btHTML_EDITOR", "Browse...", "Programs (*)", true},
    {"edWOP_DISPLAY_KBD", "btDISPLAY_KBD", "Browse...", "Programs (*)", true},
    {"edWOP_HT_OUTCOMING_ATTACHMENT", "btHT_OUTCOMING_ATTACHMENT", "...", "", false},
};

void choose(QLineEdit* edit, const Chooser& c)
{
    QFileDialog d(edit->window());
    // Swaps the button's "bt" for "od": btHTML_EDITOR gives odHTML_EDITOR.
    d.setObjectName(QStringLiteral("od") + QString::fromLatin1(c.button).mid(2));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    if (*c.filter)
        d.setNameFilter(QString::fromLatin1(c.filter));
    // Directories stay listed beside the executables so that the user can still move between
    // folders.
    if (c.program)
        d.setFilter(QDir::Files | QDir::Executable | QDir::AllDirs | QDir::NoDotAndDotDot);
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        edit->setText(d.selectedFiles().first());
}

} // namespace

void AddWorkstationFileChoosers(QWidget* form)
{
    for (const Chooser& c : kChoosers) {
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        auto* layout = edit ? qobject_cast<QFormLayout*>(edit->parentWidget()->layout()) : nullptr;
        if (!layout)
            continue;
        int row = -1;
        QFormLayout::ItemRole role{};
        layout->getWidgetPosition(edit, &row, &role);
        // The row stays -1 if the edit is not placed directly in this layout; such an edit is left
        // as it is.
        if (row < 0)
            continue;
        auto* box = new QWidget(edit->parentWidget());
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        // Row and role were read above, since the layout forgets them once the edit is removed.
        layout->removeWidget(edit);
        h->addWidget(edit, 1);
        auto* button = new QPushButton(QString::fromLatin1(c.caption), box);
        button->setObjectName(QString::fromLatin1(c.button));
        h->addWidget(button);
        layout->setWidget(row, role, box);
        QObject::connect(button, &QPushButton::clicked, edit, [edit, c] { choose(edit, c); });
    }
}

} // namespace tarvik
