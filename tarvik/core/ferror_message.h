#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The error window: the message above, the server's detail behind "Show detail".
class TfErrorMessage : public QDialog {
    Q_OBJECT
public:
    explicit TfErrorMessage(QWidget* parent = nullptr);

    // Shows the message and detail modally; the detail button only when there is a detail.
    static void ShowError(const QString& messageError, const QString& detailError);
    // Takes the window's two captions from the message texts "ferrorcaption" and
    // "ferrordetail"; "Error" and "Show detail" until then.
    static void LoadTranslate();

    void setTexts(const QString& message, const QString& detail);
    bool detailShown() const;

private:
    void toggleDetail();

    QLabel* m_picture;
    int m_extra = 0;  // height the message needs beyond its two lines
    QLabel* lErrorMsg;
    QPushButton* btOK;
    QPushButton* btShowDt;
    QPlainTextEdit* mDt;
};
