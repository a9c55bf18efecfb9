/*
 * Builds the touch pad and keeps its number as text in edNum, whether it comes from the buttons or
 * the keyboard. Buttons rewrite the text themselves, while keyboard keys pass through eventFilter,
 * which lets through only what fits a number. Both end in edNumChange, which applies the payment
 * limit and updates the rest line. FirstPress is set at every showing and makes the first button
 * replace the shown value instead of extending it. The text uses the system's decimal separator,
 * so it should be read through TextValue.
 */
#include "tarvik/front/uNUM_PAD.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Falls back to the key itself while there is no main dialogs object.
QString messageText(const QString& key)
{
    TUDBDialogs* dlg = MainDialogs();
    return dlg ? dlg->GetMessage(key) : key;
}

// MAX_PAY_SUM in currency units; 0 when none is set (no limit).
double maxPaySum()
{
    const QVariant v = SqlExecValue(QStringLiteral("select MAX_PAY_SUM from GLOBAL_OPTIONS_GET"), {});
    return v.isValid() && !v.isNull() ? v.toDouble() : 0.0;
}

} // namespace

QChar TfNUM_PAD::DecimalSeparator()
{
    const QString p = QLocale::system().decimalPoint();
    return p.isEmpty() ? QLatin1Char('.') : p.at(0);
}

// Accepts the system separator, a comma or a point: "12,50" gives 12.5. Thousands separators are
// not understood, so "1,234.5" becomes "1.234.5" and fails, as does empty text.
double TfNUM_PAD::TextValue(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    t.replace(DecimalSeparator(), QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool good = false;
    const double v = QLocale::c().toDouble(t, &good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

TfNUM_PAD::TfNUM_PAD(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fNUM_PAD"));
    // Tested here because messageText alone would show the bare key as the title.
    setWindowTitle(MainDialogs() ? messageText(QStringLiteral("numpadtitle")) : QStringLiteral("Num pad"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);

    pCaption = new QWidget(this);
    pCaption->setObjectName(QStringLiteral("pCaption"));
    auto* captionLayout = new QVBoxLayout(pCaption);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    lCaption = new QLabel(pCaption);
    lCaption->setObjectName(QStringLiteral("lCaption"));
    lCaption->setAlignment(Qt::AlignCenter);
    lCaption->setWordWrap(true);
    captionLayout->addWidget(lCaption);
    root->addWidget(pCaption);

    pParent = new QWidget(this);
    pParent->setObjectName(QStringLiteral("pParent"));
    auto* keys = new QGridLayout(pParent);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(6);
    edNum = new QLineEdit(pParent);
    edNum->setObjectName(QStringLiteral("edNum"));
    edNum->setAlignment(Qt::AlignRight);
    edNum->setMinimumHeight(56);
    QFont numFont = edNum->font();
    numFont.setPixelSize(30);
    edNum->setFont(numFont);
    edNum->installEventFilter(this);
    keys->addWidget(edNum, 0, 0, 1, 4);

    auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, pParent);
        b->setObjectName(name);
        b->setMinimumSize(72, 64);
        // The focus stays in edNum while buttons are tapped, so keyboard and touch entry can be
        // mixed.
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        f.setPixelSize(24);
        b->setFont(f);
        return b;
    };
    for (int d = 0; d <= 9; ++d) {
        QPushButton* b = button(QStringLiteral("bt%1").arg(d), QString::number(d));
        connect(b, &QPushButton::clicked, this, [this, d] { btClick(d); });
        // Appended in digit order, so the index equals the digit; the grid below and btClick's
        // numbering rely on it.
        btDigits << b;
    }
    btComma = button(QStringLiteral("btComma"), QStringLiteral(","));
    btClear = button(QStringLiteral("btClear"), QStringLiteral("C"));
    btBS = button(QStringLiteral("btBS"), QStringLiteral("<-"));
    btOk = button(QStringLiteral("btOk"), QStringLiteral("OK"));
    btCancel = button(QStringLiteral("btCancel"), QStringLiteral("Cancel"));
    connect(btComma, &QPushButton::clicked, this, &TfNUM_PAD::btCommaClick);
    connect(btClear, &QPushButton::clicked, this, &TfNUM_PAD::btClearClick);
    connect(btBS, &QPushButton::clicked, this, &TfNUM_PAD::btBSClick);
    connect(btOk, &QPushButton::clicked, this, [this] { finish(mrOk); });
    connect(btCancel, &QPushButton::clicked, this, [this] { finish(mrCancel); });
    // 7 8 9 C / 4 5 6 <- / 1 2 3 Cancel / 0 , OK
    const int order[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            keys->addWidget(btDigits[order[r][c]], r + 1, c);
    keys->addWidget(btClear, 1, 3);
    keys->addWidget(btBS, 2, 3);
    keys->addWidget(btCancel, 3, 3);
    keys->addWidget(btDigits[0], 4, 0, 1, 2);
    keys->addWidget(btComma, 4, 2);
    keys->addWidget(btOk, 4, 3);
    root->addWidget(pParent);

    connect(edNum, &QLineEdit::textChanged, this, &TfNUM_PAD::edNumChange);
}

void TfNUM_PAD::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    // The pad is reused between calls, so the flag left by the previous entry must be set again.
    FirstPress = true;
    // True when Value has a fraction: 12.5 - 12 leaves 0.5, while 12 - 12 leaves 0.
    Comma = Value - static_cast<double>(static_cast<long long>(Value)) != 0;
    edNum->setFocus();
    if (FLngRest.isEmpty())
        FLngRest = messageText(QStringLiteral("rest"));
    if (FShowRest)
        lCaption->setText(FLngRest + QStringLiteral(": ") + QStringLiteral("0.00"));
    raise();
    activateWindow();
}

// With 15 shown, a first 7 gives "7" and a following 5 gives "75". A lone "0" is replaced too, so
// no leading zero builds up. Every text change here also runs edNumChange, which may put the text
// back to "0".
void TfNUM_PAD::btClick(int digit)
{
    if (FirstPress)
        edNum->clear();
    const QString d = QString::number(digit);
    if (edNum->text() == QLatin1String("0"))
        edNum->setText(d);
    else
        edNum->setText(edNum->text() + d);
    FirstPress = false;
}

void TfNUM_PAD::btCommaClick()
{
    // A first press starts a new number, so the separator follows a zero and not the old value.
    if (FirstPress)
        edNum->setText(QStringLiteral("0"));
    if (!edNum->text().contains(DecimalSeparator()))
        edNum->setText(edNum->text() + DecimalSeparator());
    FirstPress = false;
}

void TfNUM_PAD::btClearClick()
{
    // FirstPress can stay as it is, because btClick replaces a lone "0" in either state.
    edNum->setText(QStringLiteral("0"));
}

void TfNUM_PAD::btBSClick()
{
    // The first press removes the whole shown value; chop then does nothing on the empty text.
    if (FirstPress)
        edNum->clear();
    QString t = edNum->text();
    t.chop(1);
    edNum->setText(t);
    FirstPress = false;
}

// Runs on every change of the text and reads the limit from the database each time, so a changed
// option applies from the next key.
void TfNUM_PAD::edNumChange()
{
    if (m_resetting)
        return;
    const double number = TextValue(edNum->text());
    const double limit = maxPaySum();
    // A limit of 0 (or none) would refuse every positive entry: it means no limit.
    if (limit > 0 && limit < number) {
        // setText emits textChanged at once, so without the flag this method would run again
        // inside itself and query the limit a second time. With a limit of 500, 500 is kept and
        // 501 becomes 0.
        m_resetting = true;
        edNum->setText(QStringLiteral("0"));
        m_resetting = false;
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Information(dlg->GetMessage(QStringLiteral("maxpaysum")) + QLatin1Char(' ') + QString::number(limit));
        return;
    }
    if (FShowRest)
        lCaption->setText(FLngRest + QStringLiteral(": ") + QString::number(std::max(0.0, number - FBaseSumm), 'f', 2));
}

bool TfNUM_PAD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edNum && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString ch = k->text();
        // Editing and closing keys, and keys without text, pass before the digit test, which would
        // otherwise swallow them.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
            k->key() == Qt::Key_Escape || k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
            k->key() == Qt::Key_Delete || ch.isEmpty())
            return TfFRONT_TEMPLATE::eventFilter(watched, event);
        FirstPress = false;
        const QString text = edNum->text();
        const QChar sep = DecimalSeparator();
        // Either character gives the system separator, whatever the keyboard layout, and at most
        // one is accepted.
        if (ch == QLatin1String(",") || ch == QLatin1String(".")) {
            if (!text.contains(sep))
                edNum->insert(QString(sep));
            return true;
        }
        // Returning true swallows the key, so letters and a minus sign never reach the field.
        if (ch.size() != 1 || !ch.at(0).isDigit())
            return true;
        const qsizetype at = text.indexOf(sep);
        // With DecSep 2, "12,34" has 5 - 2 - 1 = 2 decimals and takes no further digit, while
        // "12,3" has one and does. Selected text lifts the check, since the digit replaces it.
        if (DecSep > 0 && at >= 0 && text.size() - at - 1 >= DecSep && !edNum->hasSelectedText())
            return true;
        return TfFRONT_TEMPLATE::eventFilter(watched, event);
    }
    // Waits for the release, so a key that empties the field has finished its work before the zero
    // is put back.
    if (watched == edNum && event->type() == QEvent::KeyRelease && edNum->text().isEmpty()) {
        edNum->setText(QStringLiteral("0"));
        return false;
    }
    return TfFRONT_TEMPLATE::eventFilter(watched, event);
}

TfNUM_PAD& FrontNumPad()
{
    // QPointer turns null when the pad is deleted, so the next call makes a new one; a reference
    // kept from earlier is then no longer valid.
    static QPointer<TfNUM_PAD> pad;
    if (!pad)
        pad = new TfNUM_PAD();
    return *pad;
}

} // namespace tarvik
