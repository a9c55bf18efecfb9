#pragma once
// The card of one room: its name, floor, building and category, the list of its features
// and its photos one at a time with previous and next buttons. Read only; Esc closes it.
#include <QByteArray>
#include <QDialog>
#include <QList>

#include <cstdint>

class QLabel;
class QToolButton;

namespace tarvik {

class TfROOM_INFO_VIEW : public QDialog {
    Q_OBJECT
public:
    TfROOM_INFO_VIEW(QWidget* owner, std::int64_t RoomID);

    // The text the card shows, built from the database in the user's language.
    static QString BuildText(std::int64_t roomId, std::int64_t languageId);

    QLabel* lInfo_NTR = nullptr;
    QLabel* imgPhotoMat = nullptr;
    QToolButton* btPrior = nullptr;
    QToolButton* btNext = nullptr;
    int PhotoIndex() const { return m_index; }
    int PhotoCount() const { return static_cast<int>(m_photos.size()); }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showPhoto();
    std::int64_t FRoom_id = 0;
    QList<QByteArray> m_photos;
    int m_index = -1;
};

} // namespace tarvik
