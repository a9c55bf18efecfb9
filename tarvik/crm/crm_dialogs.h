#pragma once
// What the contact and job editors' dialogs share: a named label, the OK and Cancel row, and
// an editor run in its caller's write transaction.
#include "common/fbsql/transaction.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace tarvik::crm {

// A label named for its interface text (the text comes from the store by its name).
inline QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The buttons row at the foot of the form: OK (the default, when asked for) and Cancel.
inline void addOkCancel(TfTemplateEx* form, QVBoxLayout* root, bool withOk = true)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (withOk) {
        form->btOk = new QPushButton(form);
        form->btOk->setObjectName(QStringLiteral("btOk"));
        form->btOk->setDefault(true);
        buttons->addWidget(form->btOk);
        QObject::connect(form->btOk, &QPushButton::clicked, form, &QDialog::accept);
    }
    form->btCancel = new QPushButton(form);
    form->btCancel->setObjectName(QStringLiteral("btCancel"));
    buttons->addWidget(form->btCancel);
    root->addLayout(buttons);
    QObject::connect(form->btCancel, &QPushButton::clicked, form, &QDialog::reject);
}

// Runs the editor modally in the caller's write transaction: on OK `saved` runs and the
// transaction commits; anything else rolls it back. True on OK.
inline bool ExecInTransaction(QDialog& editor, fbsql::Transaction* tr, const std::function<void()>& saved = {})
{
    if (editor.exec() == QDialog::Accepted) {
        if (saved)
            saved();
        if (tr->isActive())
            tr->commit();
        return true;
    }
    if (tr->isActive())
        tr->rollback();
    return false;
}

} // namespace tarvik::crm
