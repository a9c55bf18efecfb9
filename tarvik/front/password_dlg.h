#pragma once
#include <QDialog>

class QLineEdit;

namespace tarvik {

class TUDBDialogs;

// The login dialog: user name and password; accepted with OK, refused with Cancel or
// the close box. Captions are message keys of the given dialog component.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(const TUDBDialogs& texts, QWidget* parent = nullptr);

    // A known name is filled in and the password is asked.
    void setUserName(const QString& name);

    QLineEdit* edLogin;
    QLineEdit* edPassword;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace tarvik
