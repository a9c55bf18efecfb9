#pragma once
// The arithmetic of the order screen kept apart from its widgets: pages of the cheque
// strip and of the goods panel, weight barcodes, the serial scanner's buffer and the
// texts of the fiscal device's customer display.
#include <QString>

namespace tarvik {

// A cheque button takes 180 pixels and 5 of gap.
inline constexpr int kChequeButtonSlot = 185;
inline constexpr int kChequeButtonWidth = 180;

// Cheque buttons that fit a strip of the width (0: too narrow, "panelsmall").
int ChequeButtonsPerPage(int stripWidth);
// The strip page pulled back while it starts past the last cheque.
int ClampChequeStep(int step, int perPage, int rowCount);
// The goods scroll (in rows) pulled back so that it never goes further than needed to
// show the last goods.
// Where the sum starts on a cheque button's face: 11 pixels for each character of the sum's
// whole part and 30 more left of the face's right edge.
int ChequeSumLeft(int faceWidth, double sum);
int ClampGoodsStep(int step, int cols, int rows, int goodsCount);

// A barcode read through the weight mask: the goods code under "C", the weight digits
// under "W" as thousandths (a count of 1 when they are no number).
struct TWeightBarcode {
    QString code;
    double count = 1.0;
    bool weighed = false;
};
// The code as it is with count 1 when the pattern is empty or does not match it.
TWeightBarcode ParseWeightBarcode(const QString& code, const QString& pattern, const QString& mask);

// The receive buffer of a serial scanner: bytes are kept until the code length is reached,
// then the code comes out without its line breaks and the buffer is emptied.
class TScannerBuffer {
public:
    // True when a whole code is complete; it is then in `code`.
    bool feed(const QByteArray& bytes, int codeLength, QString& code);
    const QString& pending() const { return m_buffer; }
    void clear() { m_buffer.clear(); }

private:
    QString m_buffer;
};

// The customer display text of an added goods for a fiscal device type (8 and 9 two lines
// of 20 with the cheque total, 11 name and price, others two lines of 16).
QString GoodsDisplayText(int fiscalType, const QString& name, double count, double price, double chequeTotal,
                         const QString& totalCaption);

// A count as the lines grid shows it: no trailing zeros.
QString CountText(double count);

}  // namespace tarvik
