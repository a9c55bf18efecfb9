#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

// The login dialog: a login and a password; OK accepts, Cancel or the close box refuse.
// A workstation with employees bound to it offers their logins in a list, and a number
// pad for the password beside the dialog. Its texts are read for no user, since nobody
// has logged in yet.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* parent = nullptr);
    ~TPasswordDlg() override;

    // A known name is filled in and the password is asked.
    void setUserName(const QString& name);

    QLabel* lLogin;
    QLabel* lPassword;
    QLineEdit* edLogin;
    // The logins offered for this workstation; hidden when there are none.
    QComboBox* edLogin2;
    QLineEdit* edPassword;
    QPushButton* btDropDown;
    QPushButton* btPwd;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    void FormCreate();
    void FormShow();
    void OKBtnClick();
    void btPwdClick();
    void btDropDownClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace tarvik
