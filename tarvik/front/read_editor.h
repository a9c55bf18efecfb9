#pragma once
// The small windows that read a card: the editor that waits for a reader or typed
// characters and gives the UID, and the numeric code entry.
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfEditor.h"

#include <QDialog>
#include <QString>
#include <QTimer>

class QLabel;
class QLineEdit;

namespace tarvik::devices {

class TfCOM_READ_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfCOM_READ_EDITOR(QWidget* owner = nullptr);
    ~TfCOM_READ_EDITOR() override;

    void setCodeName(const QString& name);
    QString sUID() const { return FsUID; }
    void setsUID(const QString& uid);

    void FormCreate() override;

    QLabel* lCodeName_NTR = nullptr;
    QLabel* lUID_NTR = nullptr;
    QTimer tReader;
    TScannerList BComList;

    // What a port delivers (the receive handler of every port).
    void ReceiveBytes(const QByteArray& bytes, int codeLength);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString str_ac;
    int acc_i = 0;
    QString FsUID;
};

// The numeric code entry: digits typed or pressed on the pad, shown masked.
class TfEnterCardCode : public QDialog {
    Q_OBJECT
public:
    explicit TfEnterCardCode(QWidget* owner = nullptr);
    QLineEdit* edCode = nullptr;
    QString code() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleKey(int key, const QString& text);
};

} // namespace tarvik::devices
