/*
 * Checks where a page's charset is found, in the Content-Type header or in a meta tag near the top
 * of the body, and how decodeAnswer turns the body bytes into Text. Each decodeAnswer row compares
 * the result's bytes with toText output for the same string, so every case must arrive in that one
 * encoding, whatever the page declared.
 */
#include "analysistest.h"

#include "answercharset.h"
#include "answerdecoding.h"
#include "textcodec.h"

using namespace Qt::StringLiterals;

void AnalysisTest::declaredCharset_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("charset");

    const QByteArray plain = QByteArrayLiteral("<html><body>x</body></html>");
    QTest::newRow("header") << plain << QByteArray("text/html; charset=UTF-8")
                            << QByteArray("utf-8");
    // The parameter name matches in any case, spaces around '=' and after the value are skipped,
    // quotes are removed and the value is lowercased, so "Big5" becomes big5.
    QTest::newRow("header, quoted and spaced")
        << plain << QByteArray(R"(text/html ; Charset = "Big5" )") << QByteArray("big5");
    QTest::newRow("header after another parameter")
        << plain << QByteArray("text/html; q=1; charset=gbk") << QByteArray("gbk");
    QTest::newRow("header without charset") << plain << QByteArray("text/html") << QByteArray();
    QTest::newRow("nothing declared") << plain << QByteArray() << QByteArray();
    // When both the header and a meta tag declare a charset, the header's value is the one
    // returned.
    QTest::newRow("header wins over meta")
        << QByteArray(R"(<meta charset="utf-8">)") << QByteArray("text/html; charset=gbk")
        << QByteArray("gbk");
    QTest::newRow("meta charset") << QByteArray(R"(<head><meta charset="utf-8"></head>)")
                                  << QByteArray("text/html") << QByteArray("utf-8");
    QTest::newRow("meta charset, unquoted")
        << QByteArray("<meta charset=UTF-8>") << QByteArray() << QByteArray("utf-8");
    QTest::newRow("meta charset, single quotes, self-closed")
        << QByteArray("<meta charset='big5'/>") << QByteArray() << QByteArray("big5");
    QTest::newRow("meta http-equiv, in capitals")
        << QByteArray(R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">)")
        << QByteArray() << QByteArray("utf-8");
    // A content attribute counts only next to http-equiv; a named meta that carries one declares
    // nothing.
    QTest::newRow("meta content without http-equiv")
        << QByteArray(R"(<meta name="x" content="text/html; charset=utf-8">)") << QByteArray()
        << QByteArray();
    // The first meta that declares a charset wins: the viewport meta is passed over and the later
    // big5 is ignored.
    QTest::newRow("first meta that names one")
        << QByteArray(R"(<meta name="viewport" content="width=1"><meta charset="utf-8">)"
                      R"(<meta charset="big5">)")
        << QByteArray() << QByteArray("utf-8");
    // The tag name must end after "meta", so metadata is not read as a meta tag.
    QTest::newRow("a longer tag name is no meta")
        << QByteArray("<metadata charset=utf-8>") << QByteArray() << QByteArray();
    // The meta starts at byte 9000, beyond the part of the page the search looks at, so nothing is
    // found.
    QTest::newRow("meta too far down the page")
        << QByteArray(9000, ' ') + QByteArray(R"(<meta charset="utf-8">)") << QByteArray()
        << QByteArray();
    // A tag cut off mid-value still yields what was read, "utf", with no closing quote needed.
    QTest::newRow("page cut off inside the tag")
        << QByteArray(R"(<meta charset="utf)") << QByteArray() << QByteArray("utf");
    // A page that ends right after the tag name gives an empty result rather than a partial one.
    QTest::newRow("page cut off after the tag name")
        << QByteArray("<meta") << QByteArray() << QByteArray();
}

void AnalysisTest::declaredCharset()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, charset);

    QCOMPARE(::declaredCharset(body, contentType), charset);
}

void AnalysisTest::decodeAnswer_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("page");

    // The same text is held as bytes in two encodings: the expected page is always the toText
    // form.
    const QString text = u"<p>陈伟 吉祥</p>"_s;
    const QByteArray gbkBytes = toText(text).toBytes();
    const QByteArray utf8Bytes = text.toUtf8();
    // With no declared charset, the body is taken to be in the toText encoding already and passes
    // through unchanged.
    QTest::newRow("nothing declared: bytes as they are") << gbkBytes << QByteArray() << gbkBytes;
    QTest::newRow("GBK declared") << gbkBytes << QByteArray("text/html; charset=GB2312")
                                  << gbkBytes;
    QTest::newRow("UTF-8 by header")
        << utf8Bytes << QByteArray("text/html; charset=utf-8") << gbkBytes;
    QTest::newRow("UTF-8 by meta")
        << QByteArray(R"(<meta charset="utf-8">)") + utf8Bytes << QByteArray("text/html")
        << QByteArray(R"(<meta charset="utf-8">)") + gbkBytes;
    // The single byte of the Latin-1 page must come out as é in the toText encoding.
    QTest::newRow("Latin-1 by header")
        << QByteArray("caf\xe9") << QByteArray("text/plain; charset=iso-8859-1")
        << toText(u"café").toBytes();
    // A charset name that is not recognised is treated as if nothing were declared.
    QTest::newRow("unknown charset taken for GBK")
        << gbkBytes << QByteArray("text/html; charset=x-no-such-charset") << gbkBytes;
    // A zero byte ends the page: "\0tail" is five bytes, and all of them are dropped in both
    // encodings.
    QTest::newRow("zero byte in a GBK page")
        << gbkBytes + QByteArray("\0tail", 5) << QByteArray() << gbkBytes;
    QTest::newRow("zero byte in a UTF-8 page")
        << utf8Bytes + QByteArray("\0tail", 5) << QByteArray("text/html; charset=utf-8")
        << gbkBytes;
}

void AnalysisTest::decodeAnswer()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, page);

    QCOMPARE(::decodeAnswer(body, contentType).toBytes(), page);
}
