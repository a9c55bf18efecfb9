/*
 * Lists grid columns as checkable entries, where the check mark means visible and the entry's text
 * is the title. The caller fills the list with addColumn, runs the dialog, and reads the result
 * back by index through count, isChecked and text. A double click, the context menu and F2 all end
 * in clbColsDblClick, which edits the current entry in place. The dialog itself applies nothing to
 * a grid, so after a cancel it is the caller who must ignore the entries.
 */
#include "tarvik/controls/dlg_col_sett.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

TdlgColSett::TdlgColSett(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgColSett"));
    setWindowTitle(QStringLiteral("Column preferences"));
    resize(322, 281);
    // Buttons and menu in the user's words (the program's own without a database).
    const TUDBDialogs* texts = MainDialogs();
    const auto word = [texts](const QString& key) { return texts ? texts->GetMsg(key) : TUDBDialogs::BuiltInMsg(key); };
    // GetMessage handing back the key itself counts as having no text, so the English fallback is
    // shown instead of a raw key such as "changecoltitle".
    const auto message = [texts](const QString& key, const QString& fallback) {
        const QString t = texts ? texts->GetMessage(key) : key;
        return t == key ? fallback : t;
    };
    OKBtn = new QPushButton(word(QStringLiteral("SMsgDlgOK")), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(word(QStringLiteral("SMsgDlgCancel")), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    clbCols = new QListWidget(this);
    clbCols->setObjectName(QStringLiteral("clbCols"));
    clbCols->setToolTip(message(QStringLiteral("coltitlehint"), QStringLiteral("Double click for edit column title...")));
    clbCols->setContextMenuPolicy(Qt::CustomContextMenu);
    pm = new QMenu(this);
    miRename = pm->addAction(message(QStringLiteral("changecoltitle"), QStringLiteral("Change title")));
    miRename->setObjectName(QStringLiteral("miRename"));
    miRename->setShortcut(Qt::Key_F2);
    miRename->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The action must belong to the dialog as well as to the menu, since F2 has to work while the
    // menu is closed.
    addAction(miRename);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clbCols);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(clbCols, &QListWidget::itemDoubleClicked, this, [this] { clbColsDblClick(); });
    connect(clbCols, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pm->popup(clbCols->viewport()->mapToGlobal(pos)); });
    connect(miRename, &QAction::triggered, this, [this] { miGangeClick(); });
}

void TdlgColSett::SetSettingLocale(const QString& columnSettingCaption, const QString& columnSettingLabelCaption)
{
    FColumnSettingCaption = columnSettingCaption;
    FColumnSettingLabelCaption = columnSettingLabelCaption;
}

void TdlgColSett::addColumn(const QString& title, bool visible)
{
    // Passing the list as parent appends the item and gives the list ownership of it, so entries
    // keep the order of the calls.
    auto* item = new QListWidgetItem(title, clbCols);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
}

int TdlgColSett::count() const
{
    return clbCols->count();
}

bool TdlgColSett::isChecked(int i) const
{
    // The index must lie between 0 and count() - 1, because item() returns null outside that
    // range.
    return clbCols->item(i)->checkState() == Qt::Checked;
}

QString TdlgColSett::text(int i) const
{
    return clbCols->item(i)->text();
}

void TdlgColSett::clbColsDblClick()
{
    QListWidgetItem* item = clbCols->currentItem();
    if (!item)
        return;
    // The two captions are used only as a pair; if either is empty, both prompt texts fall back to
    // English, so languages don't mix.
    const bool localised = !FColumnSettingCaption.isEmpty() && !FColumnSettingLabelCaption.isEmpty();
    QInputDialog prompt(this);
    prompt.setObjectName(QStringLiteral("renamePrompt"));
    prompt.setWindowTitle(localised ? FColumnSettingCaption : QStringLiteral("Column title"));
    prompt.setLabelText(localised ? FColumnSettingLabelCaption : QStringLiteral("Please, enter a new column title:"));
    prompt.setTextValue(item->text());
    if (prompt.exec() == QDialog::Accepted)
        item->setText(prompt.textValue());
}

}  // namespace tarvik
