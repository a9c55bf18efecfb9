/*
 * Builds a small dialog with two date-time editors and, in GetDate, reuses it to ask for a single
 * day. The constructor lays out both rows and FormCreate adds the dialog panel. GetDate then hides
 * the second row, shrinks the form and reads the answer from the first editor.
 */
#include "tarvik/forms/uDATE_FROM_TO.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>

#include <memory>

namespace tarvik {

TfDATE_FROM_TO::TfDATE_FROM_TO(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fDATE_FROM_TO"));
    setWindowTitle(QStringLiteral("fDATE_FROM_TO"));
    resize(345, 64);
    lDATETIME_FROM = new QLabel(QStringLiteral("Data from"), this);
    lDATETIME_FROM->setObjectName(QStringLiteral("lDATETIME_FROM"));
    lDATETIME_FROM->move(8, 11);
    lDATE_TIME_TO = new QLabel(QStringLiteral("Data to"), this);
    lDATE_TIME_TO->setObjectName(QStringLiteral("lDATE_TIME_TO"));
    lDATE_TIME_TO->move(8, 38);
    edDATETIME_FROM = new TUDateTimeEditor(this);
    edDATETIME_FROM->setObjectName(QStringLiteral("edDATETIME_FROM"));
    edDATETIME_FROM->setGeometry(145, 8, 186, 24);
    edDATETIME_FROM->SetKind(TdtKind::dtDateTime);
    edDATETIME_TO = new TUDateTimeEditor(this);
    edDATETIME_TO->setObjectName(QStringLiteral("edDATETIME_TO"));
    edDATETIME_TO->setGeometry(145, 35, 186, 24);
    edDATETIME_TO->SetKind(TdtKind::dtDateTime);
}

void TfDATE_FROM_TO::FormCreate()
{
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
}

bool TfDATE_FROM_TO::GetDate(QDateTime& dt, const QString& formCaption)
{
    auto f = std::make_unique<TfDATE_FROM_TO>();
    f->ensureCreated();
    f->edDATETIME_TO->hide();
    f->lDATE_TIME_TO->hide();
    f->edDATETIME_FROM->SetKind(TdtKind::dtDate);
    if (fbsql::Connection* db = MainGridFrameSources().DB)
        f->edDATETIME_FROM->SetValue(DBServerDate(*db));
    // Takes away the room of the hidden row: with the editor height of 24 set in the constructor,
    // the form gets 34 pixels lower.
    f->resize(f->width(), f->height() - f->edDATETIME_FROM->height() - 10);
    f->setWindowTitle(formCaption);
    // On cancel dt is left untouched, so the caller keeps its old value.
    if (f->exec() != QDialog::Accepted)
        return false;
    const QVariant v = f->edDATETIME_FROM->Value();
    // An emptied editor that is accepted gives a null dt together with true, so callers have to
    // test both.
    dt = v.isValid() && !v.isNull() ? v.toDate().startOfDay() : QDateTime();
    return true;
}

} // namespace tarvik
