#pragma once
// The default logo of the installation: a picture chosen from a file, shown, and kept
// with the global options row (stored when the global options window is confirmed).
#include <QByteArray>
#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvik {

class TfGLOBAL_OPTIONS_LOGO_EDITOR : public QDialog {
    Q_OBJECT
public:
    TfGLOBAL_OPTIONS_LOGO_EDITOR(const QByteArray& picture, QWidget* parent = nullptr);
    // The picture's bytes as they were read from its file; empty when cleared.
    const QByteArray& picture() const { return m_picture; }
    // Reads the file as the picture; false (with the message shown) when it is none.
    bool LoadFromFile(const QString& file);
    void Clear();

    QLabel* imgDeffLogo = nullptr;
    QPushButton* btLoad = nullptr;
    QPushButton* btClear = nullptr;

private:
    void showPicture();
    void chooseFile();
    QByteArray m_picture;
};

} // namespace tarvik
