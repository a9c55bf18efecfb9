#pragma once
#include "common/dataset/data_link.h"

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <memory>

namespace tarvik {

// The kind of a picture blob by its first bytes; empty for anything else.
QByteArray PictureFormatOf(const QByteArray& blob);

// A picture field with load, save and clear buttons. Only load and clear write the field.
class TUDBImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(dataset::Query* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
public:
    explicit TUDBImage(QWidget* parent = nullptr);
    dataset::Query* DataSource() const { return m_link.dataSet(); }
    void SetDataSource(dataset::Query* q) { m_link.setDataSet(q); }
    QString DataField() const { return m_link.fieldName(); }
    void SetDataField(const QString& name) { m_link.setFieldName(name); }
    dataset::FieldDataLink& dataLink() { return m_link; }
    bool HideButton() const { return m_hideButton; }
    void SetHideButton(bool on);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool on);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool on) { m_proportional = on; showPicture(); }

    // The buttons' handlers: the file dialogs, then the file steps below.
    void LoadImg();
    void SaveImg();
    virtual void ClearImg();
    // Loads the file into the picture and writes it into the field in its own format.
    void LoadImgFromFile(const QString& path);
    // Writes the picture to a file (nothing for a Null field); false when it failed.
    bool SaveImgToFile(const QString& path);

    const QImage& picture() const { return m_picture; }
    QLabel* Img() const { return m_img; }
    QToolButton* btnLoad() const { return m_btnLoad; }
    QToolButton* btnSave() const { return m_btnSave; }
    QToolButton* btnClear() const { return m_btnClear; }

protected:
    virtual void DataChange();
    void setPicture(const QImage& img);
    void resizeEvent(QResizeEvent* e) override;
    void layoutControls();
    void showPicture();

    dataset::FieldDataLink m_link;

private:
    QLabel* m_img;
    QToolButton* m_btnLoad;
    QToolButton* m_btnSave;
    QToolButton* m_btnClear;
    QImage m_picture;
    bool m_hideButton = false;
    bool m_stretch = false;
    bool m_proportional = true;
};

// The image panel with a placeholder photo for an empty field.
class TUDBPhoto : public TUDBImage {
    Q_OBJECT
public:
    explicit TUDBPhoto(QWidget* parent = nullptr);
    void ClearImg() override;
    static QImage NoPhoto();
    bool showsPlaceholder() const { return m_placeholder; }

protected:
    void DataChange() override;

private:
    bool m_placeholder = false;
};

// Live frames of a camera: started by device name and resolution index, one signal per frame.
class TVideoFrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool start(const QString& deviceName, int resolutionIndex) = 0;
    virtual void stop() = 0;
signals:
    void frame(const QImage& image);
};

using VideoFrameSourceFactory = std::function<std::unique_ptr<TVideoFrameSource>()>;
// Where the camera frames come from (the device source by default).
void setVideoFrameSourceFactory(VideoFrameSourceFactory factory);
std::unique_ptr<TVideoFrameSource> CreateVideoFrameSource();

enum class TImgActionType { iatLoad, iatSave, iatClear, iatWebCptr };
enum class TCapState { csNoCap, csCapturing };

// A photo panel not bound to a field, with a camera button that toggles a live preview;
// the frame shown when it stops stays as the picture.
class TUImageEx : public QWidget {
    Q_OBJECT
public:
    explicit TUImageEx(QWidget* parent = nullptr);
    ~TUImageEx() override;

    QImage Picture() const { return m_picture; }
    void SetPicture(const QImage& img);
    bool UseWeb() const { return m_useWeb; }
    void SetUseWeb(bool on) { m_useWeb = on; }
    QString DeviceName() const { return m_deviceName; }
    void SetDeviceName(const QString& n) { m_deviceName = n; }
    int ResolutionIndex() const { return m_resolutionIndex; }
    void SetResolutionIndex(int i) { m_resolutionIndex = i; }
    TCapState CapState() const { return m_capState; }
    QRect PropRect() const { return m_propRect; }

    std::function<void(TImgActionType)> OnImageChange;

    void LoadClick();
    void SaveClick();
    void ClearClick();
    void WebCaptureClick();

    QLabel* image() const { return m_image; }
    QToolButton* btLoad() const { return m_btLoad; }
    QToolButton* btSave() const { return m_btSave; }
    QToolButton* btClear() const { return m_btClear; }
    QToolButton* btWebCap() const { return m_btWebCap; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutControls();
    void newFrame(const QImage& frame);
    void stopCapture();
    void raise(TImgActionType t);

    QLabel* m_image;
    QToolButton* m_btLoad;
    QToolButton* m_btSave;
    QToolButton* m_btClear;
    QToolButton* m_btWebCap;
    QImage m_picture;
    bool m_useWeb = false;
    TCapState m_capState = TCapState::csNoCap;
    QString m_deviceName;
    int m_resolutionIndex = 0;
    std::unique_ptr<TVideoFrameSource> m_video;
    bool m_wasCap = false;
    QRect m_propRect;
    static constexpr int kBorder = 3;
};

}  // namespace tarvik
