#include "tarvik/front/read_editor.h"

#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_readers.h"
#include "tarvik/devices/serial/device_services.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik::devices {

TfCOM_READ_EDITOR::TfCOM_READ_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCOM_READ_EDITOR"));
    resize(360, 150);
    lCodeName_NTR = new QLabel(this);
    lCodeName_NTR->setObjectName(QStringLiteral("lCodeName_NTR"));
    lCodeName_NTR->setGeometry(12, 16, 336, 24);
    lUID_NTR = new QLabel(this);
    lUID_NTR->setObjectName(QStringLiteral("lUID_NTR"));
    lUID_NTR->setGeometry(12, 56, 336, 32);
    lUID_NTR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = lUID_NTR->font();
    f.setPixelSize(22);
    f.setBold(true);
    lUID_NTR->setFont(f);
    tReader.setInterval(1000);
    tReader.setSingleShot(true); // the poll goes out once
    connect(&tReader, &QTimer::timeout, this, [this] {
        for (auto& port : BComList)
            if (port->isOpen())
                port->write("n");
    });
}

TfCOM_READ_EDITOR::~TfCOM_READ_EDITOR() { FreeScanners(BComList); }

void TfCOM_READ_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    lUID_NTR->clear();
    FsUID.clear();
    str_ac.clear();
    acc_i = 0;
    if (btOk)
        btOk->setEnabled(false);
    BComList = CreateScanners(CurrentSession().WSID(), 1, false, [this](TBComPort& port, const QByteArray& bytes) {
        ReceiveBytes(bytes, port.Tag);
    });
    OpenScanners(BComList, [](TBComPort& port) {
        deviceErrorText(deviceMessage(QStringLiteral("wrongscaninghardware")) + QStringLiteral("\n") + port.errorString());
    });
    tReader.start();
}

void TfCOM_READ_EDITOR::setCodeName(const QString& name) { lCodeName_NTR->setText(name); }

void TfCOM_READ_EDITOR::setsUID(const QString& uid)
{
    FsUID = uid;
    lUID_NTR->setText(uid);
    if (btOk)
        btOk->setEnabled(!uid.isEmpty());
}

void TfCOM_READ_EDITOR::ReceiveBytes(const QByteArray& bytes, int codeLength)
{
    for (const char c : bytes)
        str_ac += QChar(static_cast<uchar>(c));
    acc_i += static_cast<int>(bytes.size());
    if (acc_i >= codeLength) {
        // The track's start and end sentinels are not part of the UID.
        QString uid = WithoutCrLf(str_ac);
        uid.remove(QLatin1Char(';'));
        uid.remove(QLatin1Char('?'));
        setsUID(uid);
    }
}

void TfCOM_READ_EDITOR::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        setsUID(FsUID + event->text());
        return;
    }
    TfEditor::keyPressEvent(event);
}

TfEnterCardCode::TfEnterCardCode(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fEnterCardCode"));
    auto* layout = new QVBoxLayout(this);
    edCode = new QLineEdit(this);
    edCode->setObjectName(QStringLiteral("edCode"));
    edCode->setEchoMode(QLineEdit::Password);
    edCode->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(edCode);
    auto* pad = new QWidget(this);
    pad->setObjectName(QStringLiteral("tkNumPad"));
    auto* grid = new QGridLayout(pad);
    const QString keys[] = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("4"),
                            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("3"), QStringLiteral("←"), QStringLiteral("0"), QStringLiteral("OK")};
    for (int i = 0; i < 12; ++i) {
        auto* b = new QPushButton(keys[i], pad);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(56, 48);
        grid->addWidget(b, i / 3, i % 3);
        const QString k = keys[i];
        connect(b, &QPushButton::clicked, this, [this, k] {
            if (k == QStringLiteral("OK"))
                handleKey(Qt::Key_Return, QString());
            else if (k == QStringLiteral("←"))
                handleKey(Qt::Key_Backspace, QString());
            else
                handleKey(0, k);
        });
    }
    layout->addWidget(pad);
}

QString TfEnterCardCode::code() const { return edCode->text(); }

bool TfEnterCardCode::handleKey(int key, const QString& text)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        accept();
        return true;
    }
    if (key == Qt::Key_Backspace) {
        QString t = edCode->text();
        t.chop(1);
        edCode->setText(t);
        return true;
    }
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
        edCode->setText(edCode->text() + text);
    return true;
}

void TfEnterCardCode::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    handleKey(event->key(), event->text());
}

} // namespace tarvik::devices
