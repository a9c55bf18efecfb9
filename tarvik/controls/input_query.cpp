/*
 * Asks for one value in a dialog laid out by hand from the font's size, and fills check lists from
 * a query. A number passes through evaluateToText twice, once for the starting text and once on
 * OK, so both are written alike. Captions come from the database or the main dialogs, with
 * built-in words as the last resort. The caller's value changes only after OK succeeds.
 */
#include "tarvik/controls/input_query.h"

#include "common/calc/calc.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

namespace tarvik {

QSize GetAverageCharSize(const QFont& font)
{
    const QFontMetrics fm(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Integer division: a total advance of 364 pixels gives an average width of 7.
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

namespace {

// The program's own word while no database text is there.
QString dialogWord(const QString& key)
{
    const TUDBDialogs* dlg = MainDialogs();
    return dlg ? dlg->GetMsg(key) : TUDBDialogs::BuiltInMsg(key);
}

QString cancelCaption()
{
    // Checked before the query, which needs the connection. An empty caption in the table also
    // falls back to the dialog word.
    if (!mainConnection())
        return dialogWord(QStringLiteral("SMsgDlgCancel"));
    const TUDBDialogs* dlg = MainDialogs();
    const QString caption = SqlSelectString(
        QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = :LNG_ID and FORM_NAME = :FORM_NAME and "
                       "CONTROL_NAME = :CON"),
        {QVariant::fromValue<qlonglong>(dlg ? dlg->LngID : 0), QStringLiteral("fEditor"), QStringLiteral("btCancel")});
    return caption.isEmpty() ? dialogWord(QStringLiteral("SMsgDlgCancel")) : caption;
}

// The expression's value written with exactly the caller's decimals: evaluated in at
// least four places (six for quantities) and rounded to the decimals asked.
QString evaluateToText(const QString& expression, int decimals)
{
    // A 64-bit raw value with nine decimals still has room for about 9.2 billion before the
    // separator.
    const int places = std::clamp(decimals, 0, 9);
    const int evaluated = std::max(places, 4);
    const QChar sep = GetDecimalSeparator();
    std::int64_t raw = CalcExpressionScaled(expression, evaluated, sep);
    // Drops the extra places. For two decimals, 10/4 comes as 25000, the step is 100, and 250 is
    // written as 2.50.
    Int128 step = 1;
    for (int i = places; i < evaluated; ++i)
        step *= 10;
    raw = divRoundHalfEven(raw, step);
    // The sign is taken after rounding, so -0.001 at two decimals gives 0.00 without a minus.
    // Negating in 128 bits keeps the smallest 64-bit value from overflowing.
    const bool negative = raw < 0;
    const Int128 magnitude = negative ? -static_cast<Int128>(raw) : static_cast<Int128>(raw);
    QString digits = QString::number(static_cast<qulonglong>(magnitude));
    if (places > 0) {
        // Pads until one digit is left before the separator: 5 at two places becomes 005 and then
        // 0.05.
        if (digits.size() <= places)
            digits = QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - places, sep);
    }
    return negative && raw != 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

bool InputQueryEx(const QString& caption, const QString& prompt, QString& value, int decimals, bool textMode)
{
    QString start = value;
    if (!textMode) {
        // The check runs on a copy with a point as separator; value itself keeps the user's
        // separator for the evaluation.
        if (!IsNumberVariant(QString(value).replace(GetDecimalSeparator(), QLatin1Char('.'))))
            throw ConversionError(QStringLiteral("'%1' is not a valid number").arg(value).toStdString());
        start = evaluateToText(value, decimals);
    }
    QDialog form(QApplication::activeWindow());
    form.setObjectName(QStringLiteral("InputQueryEx"));
    form.setWindowTitle(caption);
    const QSize units = GetAverageCharSize(form.font());
    // Sizes are in dialog units, a quarter of the average character width and an eighth of its
    // height. With 7 x 16 characters h(164) is 287 and v(14) is 28 pixels.
    const auto h = [&](int du) { return du * units.width() / 4; };
    const auto v = [&](int du) { return du * units.height() / 8; };

    auto* label = new QLabel(prompt, &form);
    label->setObjectName(QStringLiteral("Prompt"));
    label->setWordWrap(true);
    label->setGeometry(h(8), v(8), h(164), label->heightForWidth(h(164)) > 0 ? label->heightForWidth(h(164)) : v(8));
    auto* edit = new QLineEdit(start, &form);
    edit->setObjectName(QStringLiteral("Edit"));
    // Also cuts a starting text that is longer.
    edit->setMaxLength(255);
    edit->setGeometry(h(8), label->geometry().bottom() + 1 + 5, h(164), edit->sizeHint().height());
    edit->selectAll();
    // QRect::bottom() is the last row inside the rectangle, so the 1 leads to the first row below
    // it.
    const int buttonsTop = edit->geometry().bottom() + 1 + 15;
    auto* ok = new QPushButton(dialogWord(QStringLiteral("SMsgDlgOK")), &form);
    ok->setObjectName(QStringLiteral("btOk"));
    ok->setDefault(true);
    ok->setGeometry(h(38), buttonsTop, h(50), v(14));
    auto* cancel = new QPushButton(cancelCaption(), &form);
    cancel->setObjectName(QStringLiteral("btCancel"));
    cancel->setGeometry(h(92), buttonsTop, h(50), v(14));
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    QString result;
    // The captured references stay valid because exec() runs within this function. When the
    // evaluation throws, accept() is not reached and the dialog stays open with the typed text.
    QObject::connect(ok, &QPushButton::clicked, &form, [&] {
        if (textMode) {
            result = edit->text();
            form.accept();
            return;
        }
        try {
            result = evaluateToText(edit->text(), decimals);
            form.accept();
        } catch (const std::exception& e) {
            if (TUDBDialogs* dlg = MainDialogs())
                dlg->Error(QString::fromUtf8(e.what()));
        }
    });
    form.setFixedSize(h(180), buttonsTop + v(14) + v(13));
    // Done after the size is fixed, because centring uses the form's rectangle.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->geometry().center() - form.rect().center());
    if (form.exec() != QDialog::Accepted)
        return false;
    value = result;
    return true;
}

void LoadCheckListBox(const QString& sql, const QVariantList& params, QListWidget* box)
{
    TResults rows;
    // The rows are read before the list is cleared, so an exception from the query leaves the old
    // items in place.
    SqlSelectRows(sql, params, rows);
    box->setUpdatesEnabled(false);
    box->clear();
    for (const QVariantList& row : rows) {
        // Passing the box appends the item and gives the box ownership, so clear() deletes it.
        auto* item = new QListWidgetItem(row.value(1).toString(), box);
        item->setData(Qt::UserRole, row.value(0));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        bool checked = false;
        if (row.size() > 2) {
            // Compared as text: 0 leaves the item unchecked and 1 checks it.
            const QVariant mark = row.at(2);
            checked = mark.isValid() && !mark.isNull() && mark.toString() != QLatin1String("0");
        }
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    box->setUpdatesEnabled(true);
}

} // namespace tarvik
