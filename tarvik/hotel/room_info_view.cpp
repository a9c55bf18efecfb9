/*
 * Shows one room as a two-column dialog: text read from the database on the left, photos on the
 * right. The constructor does all the reading, and afterwards the buttons and window resizes only
 * redraw what is held in m_photos. m_index ties the photo part together: it is -1 when there are
 * no photos and otherwise a valid position in m_photos, and showPhoto derives both the picture and
 * the button states from it. Esc takes two steps, first claimed in event and then turned into a
 * close in keyPressEvent.
 */
#include "tarvik/hotel/room_info_view.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Names qlonglong explicitly because std::int64_t is a different built-in type on some platforms,
// so the variant has the same type everywhere.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

} // namespace

// Static and free of widgets, so the text can be had without opening the card. Lines end in CR LF,
// which the constructor converts for its label.
QString TfROOM_INFO_VIEW::BuildText(std::int64_t roomId, std::int64_t languageId)
{
    // Defaults in the order of the message keys: categ, corpus, feat_list, floor, room.
    QString labels[5] = {QStringLiteral("Category"), QStringLiteral("Corpus"), QStringLiteral("Features"),
                         QStringLiteral("Floor"), QStringLiteral("Room")};
    TResults texts;
    // Rows are matched to labels by key and not by position, so a message missing in this
    // language, or one with an empty value, leaves the English default in place.
    SqlSelectRows(QStringLiteral("select M.MSG_ID, M.MSG_VALUE from LNG_MESSAGES M where M.LNG_ID = :LID and "
                                 "(M.MSG_ID = 'room' or M.MSG_ID = 'categ' or M.MSG_ID = 'floor' or "
                                 "M.MSG_ID = 'feat_list' or M.MSG_ID = 'corpus') order by M.MSG_ID"),
                  {id(languageId)}, texts);
    // Must stay in the same order as labels: a match at keys[i] overwrites labels[i], and the
    // references below pick labels by fixed index.
    static const char* const keys[5] = {"categ", "corpus", "feat_list", "floor", "room"};
    for (const TParams& row : texts)
        for (int i = 0; i < 5; ++i)
            if (row.value(0).toString() == QLatin1String(keys[i]) && !row.value(1).toString().isEmpty())
                labels[i] = row.value(1).toString();
    const QString& lCateg = labels[0];
    const QString& lCorpus = labels[1];
    const QString& lFeat = labels[2];
    const QString& lFloor = labels[3];
    const QString& lRoom = labels[4];

    // An empty room is tolerated: the value lambda gives empty strings for absent columns, so the
    // card still shows its captions.
    TParams room;
    SqlSelectRow(QStringLiteral("select R.NAME, (select RG.NAME from DIC_ROOMS_FUND_GRP RG where RG.ID = R.GRP_ID), "
                                "(select F.NAME from DIC_FLOOR F where R.FLOOR_ID = F.ID), "
                                "(select C.NAME from DIC_ROOM_CAT C where C.ID = R.CATEG_ID) "
                                "from DIC_ROOMS_FUND R where R.ID = :ID"),
                 {id(roomId)}, room);
    auto value = [&room](int i) { return i < room.size() ? room.value(i).toString() : QString(); };
    const QString crlf = QStringLiteral("\r\n");
    // The printed order differs from the select order. Columns are 0 name, 1 fund group, 2 floor,
    // 3 category, and they are printed as 0, 2, 1, 3; the group name is what stands behind the
    // corpus label. Changing the select list means changing these indexes.
    QString text = lRoom + QStringLiteral(": ") + value(0) + crlf + lFloor + QStringLiteral(": ") + value(2) + crlf +
                   lCorpus + QStringLiteral(": ") + value(1) + crlf + lCateg + QStringLiteral(": ") + value(3) + crlf +
                   crlf;
    TResults features;
    SqlSelectRows(QStringLiteral("select F.NAME from DIC_ROOM_FEAT F where F.ID in "
                                 "(select R.FEAT_ID from DIC_ROOMS_FUND_FEAT R where R.ROOM_ID = :RID) order by F.NAME"),
                  {id(roomId)}, features);
    // A room without features gets no features heading at all, just the blank line that ends the
    // block above.
    if (!features.isEmpty()) {
        text += lFeat + QStringLiteral(": ") + crlf;
        for (const TParams& f : features)
            text += QStringLiteral("  - ") + f.value(0).toString() + crlf;
    }
    return text;
}

TfROOM_INFO_VIEW::TfROOM_INFO_VIEW(QWidget* owner, std::int64_t RoomID) : QDialog(owner), FRoom_id(RoomID)
{
    setObjectName(QStringLiteral("fROOM_INFO_VIEW"));
    const std::int64_t language = MainGridFrameSources().UserLngID;
    const QString title = SqlExecValue(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = :LID and "
                                                      "MSG_ID = 'room'"),
                                       {id(language)})
                              .toString();
    // Uses the same 'room' message as BuildText, with the same English fallback when it is missing
    // or empty.
    setWindowTitle(title.isEmpty() ? QStringLiteral("Room") : title);
    resize(560, 360);
    auto* layout = new QHBoxLayout(this);
    lInfo_NTR = new QLabel(this);
    lInfo_NTR->setObjectName(QStringLiteral("lInfo_NTR"));
    lInfo_NTR->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lInfo_NTR->setWordWrap(true);
    lInfo_NTR->setMinimumWidth(220);
    // The label shows lines broken by CR LF; the text keeps them as built.
    const QString text = BuildText(FRoom_id, language);
    // replace works in place, so it is applied to a copy; the untouched CR LF text goes into the
    // infoText property.
    lInfo_NTR->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lInfo_NTR->setProperty("infoText", text);
    layout->addWidget(lInfo_NTR, 1);

    auto* right = new QVBoxLayout;
    imgPhotoMat = new QLabel(this);
    imgPhotoMat->setObjectName(QStringLiteral("imgPhotoMat"));
    imgPhotoMat->setMinimumSize(280, 260);
    imgPhotoMat->setAlignment(Qt::AlignCenter);
    imgPhotoMat->setFrameShape(QFrame::StyledPanel);
    right->addWidget(imgPhotoMat, 1);
    auto* nav = new QHBoxLayout;
    btPrior = new QToolButton(this);
    btPrior->setObjectName(QStringLiteral("btPrior"));
    btPrior->setArrowType(Qt::LeftArrow);
    btNext = new QToolButton(this);
    btNext->setObjectName(QStringLiteral("btNext"));
    btNext->setArrowType(Qt::RightArrow);
    nav->addStretch();
    nav->addWidget(btPrior);
    nav->addWidget(btNext);
    nav->addStretch();
    right->addLayout(nav);
    layout->addLayout(right, 1);
    // Both handlers check the range again before moving m_index, so it stays valid however the
    // click came about.
    connect(btPrior, &QToolButton::clicked, this, [this] {
        if (m_index > 0) {
            --m_index;
            showPhoto();
        }
    });
    connect(btNext, &QToolButton::clicked, this, [this] {
        if (m_index + 1 < PhotoCount()) {
            ++m_index;
            showPhoto();
        }
    });

    // Ordering by ID after the date gives photos of the same date a fixed sequence. Empty blobs
    // are dropped, so PhotoCount and the buttons count just the entries that hold bytes.
    TResults photos;
    SqlSelectRows(QStringLiteral("select PHOTO from DIC_PHOTOMAT  where ROOM_ID = :RID order by DATE_, ID"),
                  {id(FRoom_id)}, photos);
    for (const TParams& p : photos)
        if (!p.value(0).toByteArray().isEmpty())
            m_photos << p.value(0).toByteArray();
    m_index = m_photos.isEmpty() ? -1 : 0;
    showPhoto();
}

// Buttons are set before the early returns, so a photo that cannot be decoded leaves the frame
// blank but can still be stepped past. With three photos, index 0 enables only next, index 1 both
// and index 2 only previous.
void TfROOM_INFO_VIEW::showPhoto()
{
    btPrior->setEnabled(m_index > 0);
    btNext->setEnabled(m_index >= 0 && m_index + 1 < PhotoCount());
    if (m_index < 0) {
        imgPhotoMat->clear();
        return;
    }
    // Decoded from the stored bytes at each call, so repeated resizing does not degrade the
    // picture. A label of 284 x 264 gives a box of 280 x 260, into which an 800 x 400 photo goes
    // as 280 x 140.
    QPixmap pm;
    if (!pm.loadFromData(m_photos[m_index])) {
        imgPhotoMat->clear();
        return;
    }
    // Stretched proportionally into the image's frame.
    imgPhotoMat->setPixmap(pm.scaled(imgPhotoMat->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfROOM_INFO_VIEW::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // m_index keeps its initial -1 until the photos are loaded, so an earlier resize does not
    // reach showPhoto and the widgets it needs.
    if (m_index >= 0)
        showPhoto();
}

bool TfROOM_INFO_VIEW::event(QEvent* e)
{
    // Esc is the card's own: the windows behind it close on Esc by their shortcuts.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead
        // of trying shortcuts; keyPressEvent then receives Esc and closes the card.
        e->accept();
        return true;
    }
    return QDialog::event(e);
}

void TfROOM_INFO_VIEW::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace tarvik
