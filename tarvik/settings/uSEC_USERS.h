#pragma once
// The users window ("fSEC_USERS"): the users, their passwords and their groups. The
// group list stores every check at once; the password goes to the database only as the
// digest of a new one, never as typed.
#include "tarvik/forms/UfDicEx.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tarvik {

namespace uGeo {
class TUDBEdit;
}
class TUDBCheckBox;

class TfSEC_USERS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfSEC_USERS(QWidget* owner = nullptr);

    TUPanel* pGroups = nullptr;
    QLabel* lGroups = nullptr;
    // The groups, checked where the current user is a member.
    QListWidget* clbGroups = nullptr;
    QAction* acUserOptions = nullptr;

    void FormCreate() override;
    void frMasterAfterScroll(dataset::Query& q) override;
    void acUserOptionsExecute();
    // Reloads the group list for the current user.
    void LoadGroups();

private:
    void groupToggled(int row, bool checked);
    bool m_loadingGroups = false;
};

class TfSEC_USERS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSEC_USERS_EDITOR(QWidget* owner = nullptr);

    QLabel* lLogin = nullptr;
    uGeo::TUDBEdit* edLogin = nullptr;
    QLabel* lFullName = nullptr;
    uGeo::TUDBEdit* edFullName = nullptr;
    QLabel* lPass = nullptr;
    QLineEdit* edPass = nullptr;
    QLabel* lConfPas = nullptr;
    QLineEdit* edConfPas = nullptr;
    TUDBCheckBox* chbIsEnabled = nullptr;
    TUDBCheckBox* chbCanSeeLastInPrice = nullptr;
    TUDBCheckBox* chbShowInactiveGoods = nullptr;
    TUDBCheckBox* chbCanEditSalePrice = nullptr;

    void FormCreate() override;
    void edPassChange() { m_passwordChanged = true; }
    // OK: refused with "pwdconfirm" while the two edits differ; a changed password is
    // written into the row as its digest.
    void FormCloseQuery(bool& canClose) override;

protected:
    void done(int r) override;

private:
    bool m_passwordChanged = false;
    bool m_closingWithOk = false;
};

// True when the session's user may see the rows of the table (its "see" data right);
// otherwise the refusal is shown and false returned.
bool SecurityWindowAllowed(const QString& table);

} // namespace tarvik
