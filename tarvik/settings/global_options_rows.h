#pragma once
// The rows the pages of the global options window are made of. Each control is named
// like the field it shows; a field's label is named "l" and the field's name, so that
// the window's interface texts translate it.
#include <QFormLayout>
#include <QLabel>
#include <QString>

class QCheckBox;
class QDoubleSpinBox;
class QTabWidget;
class QTimeEdit;

namespace fbsql {
class Connection;
}

namespace tarvik {

class TUButtonEdit;

namespace global_rows {

inline QFormLayout* formOf(QWidget* page)
{
    return static_cast<QFormLayout*>(page->layout());
}

QCheckBox* checkRow(QWidget* page, const char* field, const char* caption);

template <class W> W* fieldRow(QWidget* page, const char* field, const char* caption)
{
    auto* w = new W(page);
    w->setObjectName(QString::fromLatin1(field));
    auto* label = new QLabel(QString::fromUtf8(caption), page);
    label->setObjectName(QStringLiteral("l") + w->objectName());
    label->setBuddy(w);
    formOf(page)->addRow(label, w);
    return w;
}

// A picker of a catalogue's record or, with groups, of one of its groups.
TUButtonEdit* pickerRow(QWidget* page, fbsql::Connection& db, const char* field, const char* caption, const char* table,
                        const char* lookupField, const char* form, bool groups);
QDoubleSpinBox* numberRow(QWidget* page, const char* field, const char* caption, double max, const char* suffix = "");
QTimeEdit* timeRow(QWidget* page, const char* field, const char* caption);
QWidget* formPage(QTabWidget* tabs, const char* name, const char* caption);

} // namespace global_rows
} // namespace tarvik
