/*
 * Checks address parsing and message building on the values they return, with no server involved.
 * The tests go from single address texts through a plain and a multipart message to every cut of
 * the stored fuzz inputs. Line breaks inside the input come back in several of them, because one
 * that got through would start a header or a server command of its own.
 */
#include "common/mail/mail_mime.h"

#include "common/util/text.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tarvik;

TEST(MailAddresses, AddressTextBecomesTheRecipientList)
{
    // In the third text a comma sits inside quotes and must not split. The fifth has no comma, so
    // it is one entry, and its line break drops all of it, the well-formed address at its start
    // included.
    struct Case {
        const char* text;
        QStringList out;
    } cases[] = {
        {"a@x.test", {"a@x.test"}},
        {"a@x.test, b@y.test", {"a@x.test", "b@y.test"}},
        {" Olena <olena@x.test> ,\"Doe, John\" <john@y.test>", {"olena@x.test", "john@y.test"}},
        {"a@x.test,,  ,no-address", {"a@x.test"}},
        {"a@x.test\r\nRCPT TO:<evil@z.test>", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseAddressList(QString::fromUtf8(c.text)), c.out) << c.text;
}

TEST(MailMessage, PlainBodyInWindows1251WithEightBitEncoding)
{
    MimeMessage m;
    m.from = QStringLiteral("shop@x.test");
    m.replyTo = m.from;
    m.to = {QStringLiteral("a@x.test"), QStringLiteral("b@y.test")};
    m.subject = QStringLiteral("Вітаємо\r\nBcc: evil@z.test");
    m.bodyLines = {QStringLiteral("Шановна Олено!"), QStringLiteral("Line two")};
    const QByteArray text = BuildMimeMessage(m);
    // The first empty line ends the headers. Keeping two more characters leaves the last header
    // its CR LF, so each header can be matched together with its line end.
    const qsizetype split = text.indexOf("\r\n\r\n");
    const QByteArray head = text.left(split + 2);
    EXPECT_TRUE(head.contains("To: a@x.test, b@y.test\r\n"));
    EXPECT_TRUE(head.contains("Reply-To: shop@x.test\r\n"));
    EXPECT_TRUE(head.contains("Content-Type: text/plain; charset=\"windows-1251\"\r\n"));
    EXPECT_TRUE(head.contains("Content-Transfer-Encoding: 8bit\r\n"));
    EXPECT_FALSE(head.contains("\r\nBcc:")); // a line break in the subject starts no header
    EXPECT_TRUE(head.contains("Subject: =?windows-1251?B?"));
    // Skipping 4 characters passes the header's CR LF and the empty line; the rest must be the
    // body alone.
    EXPECT_EQ(text.mid(split + 4), ToCp1251(QStringLiteral("Шановна Олено!\r\nLine two\r\n")));
}

TEST(MailMessage, AttachmentsTravelAsBase64Parts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.bin"));
    QByteArray bytes;
    // The values wrap after 255, so 300 bytes hold every byte value, zero and line breaks
    // included, and then the first 44 again. As Base64 they are 400 characters: five lines of 76
    // and one of 20.
    for (int i = 0; i < 300; ++i)
        bytes.append(static_cast<char>(i));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    MimeMessage m;
    m.from = QStringLiteral("shop@x.test");
    m.to = {QStringLiteral("a@x.test")};
    m.subject = QStringLiteral("Card");
    m.bodyLines = {QStringLiteral("see the card")};
    m.attachments = {path};
    const QByteArray text = BuildMimeMessage(m);
    ASSERT_TRUE(text.contains("Content-Type: multipart/mixed; boundary=\""));
    const qsizetype start = text.indexOf("filename=\"card.bin\"\r\n\r\n");
    ASSERT_GE(start, 0);
    const qsizetype from = start + qsizetype(strlen("filename=\"card.bin\"\r\n\r\n"));
    // Base64 has no "-", so the next "--" is the start of the closing boundary.
    const QByteArray b64 = text.mid(from, text.indexOf("--", from) - from);
    EXPECT_EQ(QByteArray::fromBase64(QByteArray(b64).replace("\r\n", "")), bytes);
    // 76 characters plus the CR that stays when splitting at LF.
    for (const QByteArray& line : b64.split('\n'))
        EXPECT_LE(line.size(), 77);

    // Attachments are read while the message is built, so a missing file shows up here and not
    // during the sending.
    m.attachments = {dir.filePath(QStringLiteral("missing.bin"))};
    EXPECT_THROW(BuildMimeMessage(m), std::runtime_error);
}

// The corpus of the fuzz target, and every cut of it: no address that comes out holds a
// line break, and an encoded header stays one line.
TEST(MailAddresses, FuzzCorpusNeverYieldsALineBreak)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("common/mail/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    // Without this an empty or absent corpus folder would pass with nothing tested.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The cuts go byte by byte from nothing to the whole file, so they also fall inside
        // multi-byte characters and leave quotes and brackets open.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            const QString text = QString::fromUtf8(bytes.left(cut));
            for (const QString& a : ParseAddressList(text))
                EXPECT_FALSE(a.contains(QLatin1Char('\r')) || a.contains(QLatin1Char('\n'))) << name.toStdString();
            // Line breaks only as folds of a long encoded header.
            const QByteArray word = EncodeHeaderWord(text);
            // Equal counts of CR, LF and folds mean that neither character occurs outside a fold.
            EXPECT_EQ(word.count('\r'), word.count("\r\n ")) << name.toStdString();
            EXPECT_EQ(word.count('\n'), word.count("\r\n ")) << name.toStdString();
        }
    }
}
