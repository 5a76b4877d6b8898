/*
 * Checks ClinicWebRequest's request helpers without a network, against requests written out by
 * hand. Covered: URLs built from a base, path segments and query fields, with bad bases refused
 * through an invalid QUrl; form-encoded and multipart bodies; which avatar addresses may be
 * fetched; the success test on the reason phrase; notice text; and turning JSON replies into
 * PatientListRow values. Each *_data slot fills a table whose column names must match the QFETCH
 * names in the slot of the same name.
 */
#include "ClinicWebRequest.h"

#include <QTextDocument>
#include <QtTest>

// Expected requests are written out by hand from the service's conventions:
// "/api/" below the base address, every value percent-encoded (RFC 3986
// unreserved characters kept), UTF-8.
class tst_ClinicWebRequest : public QObject
{
    Q_OBJECT

    using Fields = ClinicWebRequest::Fields;

private slots:
    // An empty expected string marks a case that must give an invalid URL.
    void urls_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<Fields>("query");
        QTest::addColumn<QString>("expected");
        const QString b = QStringLiteral("http://127.0.0.1:8080");
        QTest::newRow("all patients, empty token")
            << b << QStringList{"patients"} << Fields{{"count", "30"}, {"token", ""}}
            << "http://127.0.0.1:8080/api/patients?count=30&token=";
        // A space is sent as %20, not as a plus sign.
        QTest::newRow("time range keeps its blank as %20")
            << b << QStringList{"patients", "by_time"}
            << Fields{{"begin", "2024-05-01 00"}, {"end", "2024-05-31 23"}, {"count", "30"}, {"token", "abc"}}
            << "http://127.0.0.1:8080/api/patients/"
               "by_time?begin=2024-05-01%2000&end=2024-05-31%2023&count=30&token=abc";
        // &, =, +, #, / and ? in a value are all encoded, so a token cannot end its field or open
        // a new one.
        QTest::newRow("token cannot add a parameter")
            << b << QStringList{"doctors", "info"} << Fields{{"token", "a&b=c+d e#f/?"}}
            << "http://127.0.0.1:8080/api/doctors/info?token=a%26b%3Dc%2Bd%20e%23f%2F%3F";
        QTest::newRow("padded id") << b << QStringList{"patients", "000012"} << Fields{}
                                   << "http://127.0.0.1:8080/api/patients/000012";
        // A slash inside a segment is encoded, so the id stays one segment and cannot climb up the
        // path.
        QTest::newRow("id cannot leave its segment")
            << b << QStringList{"patients", "../doctors/alter_info"} << Fields{}
            << "http://127.0.0.1:8080/api/patients/..%2Fdoctors%2Falter_info";
        // A segment of dots only is refused outright rather than encoded.
        QTest::newRow("id of dots only") << b << QStringList{"patients", ".."} << Fields{} << QString();
        // Encoded from the character's UTF-8 bytes.
        QTest::newRow("chinese id") << b << QStringList{"patients", "张"} << Fields{}
                                    << "http://127.0.0.1:8080/api/patients/%E5%BC%A0";
        // A trailing slash on the base is not doubled before /api.
        QTest::newRow("base with slash") << "http://clinic.example/" << QStringList{"patients"} << Fields{}
                                         << "http://clinic.example/api/patients";
        // A path on the base is kept ahead of /api, and so is the port.
        QTest::newRow("base with path") << "https://clinic.example:9443/svc" << QStringList{"patients"}
                                        << Fields{} << "https://clinic.example:9443/svc/api/patients";
        // Refused: empty, no scheme, schemes other than http and https, and bases that carry a
        // query or fragment.
        for (const char *bad : {"", "clinic.example", "ftp://clinic.example", "file:///etc", "http://h/?x=1",
                                "http://h/#top", "javascript:alert(1)"})
            QTest::newRow(qPrintable(QStringLiteral("refused base ") + bad))
                << QString::fromLatin1(bad) << QStringList{"patients"} << Fields{} << QString();
    }

    void urls()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, segments);
        QFETCH(Fields, query);
        QFETCH(QString, expected);
        const QUrl url = ClinicWebRequest::url(base, segments, query);
        // Refused cases only need an invalid URL; nothing else about it is checked.
        if (expected.isEmpty()) {
            QVERIFY(!url.isValid());
            return;
        }
        QVERIFY(url.isValid());
        // toEncoded gives percent-encoded ASCII, so Latin-1 reads it as the literal request text.
        QCOMPARE(QString::fromLatin1(url.toEncoded()), expected);
    }

    void formBodies_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("star") << Fields{{"star", "1"}} << QByteArray("star=1");
        // Same encoding as URL values: reserved characters and UTF-8 bytes percent-encoded, a
        // space as %20.
        QTest::newRow("details")
            << Fields{{"name", "A&B=C"},
                      {"phone", "+86 138"},
                      {"allergic", "青霉素"},
                      {"birthday", "1990-02-03"},
                      {"gender", "2"}}
            << QByteArray(
                   "name=A%26B%3DC&phone=%2B86%20138&allergic=%E9%9D%92%E9%9C%89%E7%B4%A0&birthday=1990-02-03"
                   "&gender=2");
        // An empty value still sends its name with an equals sign.
        QTest::newRow("empty values") << Fields{{"name", ""}, {"phone", ""}} << QByteArray("name=&phone=");
    }

    void formBodies()
    {
        QFETCH(Fields, fields);
        QFETCH(QByteArray, expected);
        QCOMPARE(ClinicWebRequest::formBody(fields), expected);
    }

    // Two bytes of picture: the part ends with them and CRLF, the body with
    // the bare boundary line, the name part has a header and an empty line.
    void uploadBodyByteForByte()
    {
        const QByteArray b = "{01234567-89ab-cdef-0123-456789abcdef}";
        // The third argument becomes the phone part as raw UTF-8, unlike form bodies; the name
        // part is sent empty.
        const auto upload = ClinicWebRequest::doctorUpload(b, "tok", "上海路 1", "/tmp/face.png", "\x01\x02");
        const QByteArray expected =
            "--{01234567-89ab-cdef-0123-456789abcdef}\r\n"
            "Content-Disposition: form-data; name=\"token\"\r\n"
            "\r\n"
            "tok\r\n"
            "--{01234567-89ab-cdef-0123-456789abcdef}\r\n"
            "Content-Disposition: form-data; name=\"phone\"\r\n"
            "\r\n"
            "\xe4\xb8\x8a\xe6\xb5\xb7\xe8\xb7\xaf 1\r\n"
            "--{01234567-89ab-cdef-0123-456789abcdef}\r\n"
            "Content-Disposition: form-data; name=\"name\"\r\n"
            "\r\n"
            "--{01234567-89ab-cdef-0123-456789abcdef}\r\n"
            "Content-Disposition: form-data; name=\"img\"; filename=\"/tmp/face.png\"\r\n"
            "\r\n"
            "\x01\x02\r\n"
            "--{01234567-89ab-cdef-0123-456789abcdef}\r\n";
        QCOMPARE(upload.body, expected);
        // No space after the semicolon, and the boundary is given unquoted, braces included.
        QCOMPARE(upload.contentType,
                 QByteArray("multipart/form-data;boundary={01234567-89ab-cdef-0123-456789abcdef}"));
    }

    void uploadFileNameCannotAddHeaders()
    {
        // The quote, CR and LF in the file name come out as %22, %0D and %0A, so the name cannot
        // end its header line and start another.
        const auto upload = ClinicWebRequest::doctorUpload("B", "", "", "a\"\r\nX-Evil: 1.png", "x");
        QVERIFY(upload.body.contains("filename=\"a%22%0D%0AX-Evil: 1.png\"\r\n"));
        QVERIFY(!upload.body.contains("\r\nX-Evil"));
    }

    void avatarAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("fetched");
        // Only http and https with a host are fetched, whatever the scheme's case.
        QTest::newRow("http") << "http://clinic.example/a.png" << true;
        QTest::newRow("https upper case") << "HTTPS://clinic.example/a.png" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://clinic.example/a.png" << false;
        QTest::newRow("no host") << "http:///a.png" << false;
        QTest::newRow("relative") << "/a.png" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    }

    void avatarAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, fetched);
        QCOMPARE(ClinicWebRequest::isFetchableAvatar(QUrl(url)), fetched);
    }

    void successIsTheReasonPhraseOkOnly()
    {
        // The reason phrase must be exactly OK: case, extra spaces and other success phrases all
        // fail.
        QVERIFY(ClinicWebRequest::succeeded("OK"));
        for (const char *other : {"", "ok", "Okay", "OK ", "Created"})
            QVERIFY2(!ClinicWebRequest::succeeded(other), other);
    }

    void serviceTextsShowAsTheyStand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>token</b> expired <img src=x>";
        QTest::newRow("plain") << "token expired";
        QTest::newRow("entity") << "a &amp; b";
    }

    void serviceTextsShowAsTheyStand()
    {
        QFETCH(QString, text);
        // Rendered the way a label in automatic format would: as HTML if it looks like rich text,
        // else as plain text. The shown text must equal the service's text, so markup and entities
        // appear literally.
        const QString shown = ClinicWebRequest::plainNotice(text);
        // What a label in automatic format displays.
        QTextDocument doc;
        if (Qt::mightBeRichText(shown))
            doc.setHtml(shown);
        else
            doc.setPlainText(shown);
        QCOMPARE(doc.toPlainText(), text);
    }

    void listReplyRows_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("expected"); // "id star name phone time" per line
        // The row fields come from the keys id, star, name, phone and late_time.
        QTest::newRow("numbers") << QByteArray(R"({"data":[{"id":12,"star":1,"name":"Li","phone":"139",)"
                                               R"("late_time":"2026-12-01"},{"id":3,"star":0,"name":"Wu",)"
                                               R"("phone":"","late_time":"2026-11-30"}]})")
                                 << "12 1 Li 139 2026-12-01|3 0 Wu  2026-11-30";
        // Numbers sent as text and a phone sent as a number still convert.
        QTest::newRow("numbers as texts") << QByteArray(R"({"data":[{"id":"7","star":"1","name":"Li",)"
                                                        R"("phone":139,"late_time":"x"}]})")
                                          << "7 1 Li 139 x";
        // Missing keys give 0 for numbers and empty text for strings.
        QTest::newRow("missing keys") << QByteArray(R"({"data":[{"name":"Li"}]})") << "0 0 Li  ";
        // A reply without data, or one that is not an object, gives no rows.
        QTest::newRow("no data") << QByteArray(R"({"next_page_url":null})") << "";
        QTest::newRow("not an object") << QByteArray("[1,2]") << "";
    }

    void listReplyRows()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, expected);
        QStringList lines;
        for (const PatientListRow &r : ClinicWebRequest::listReplyRows(ClinicWebRequest::replyObject(reply)))
            lines << QStringLiteral("%1 %2 %3 %4 %5").arg(r.id).arg(r.star).arg(r.name, r.phone, r.lateTime);
        QCOMPARE(lines.join('|'), expected);
    }

    // A record lists its patient under the record's own time.
    void recordRow()
    {
        const QJsonObject record = ClinicWebRequest::replyObject(
            R"({"id":90,"created_at":"2026-12-16 09:00","patient":{"id":5,"star":1,"name":"Li","phone":"139"}})");
        // The patient object supplies id, star, name and phone; the time passed separately becomes
        // lateTime.
        const PatientListRow r = ClinicWebRequest::patientRow(record.value("patient").toObject(),
                                                              record.value("created_at").toString());
        QCOMPARE(r, (PatientListRow{5, 1, "Li", "139", "2026-12-16 09:00"}));
    }
};

QTEST_MAIN(tst_ClinicWebRequest)
#include "tst_clinicwebrequest.moc"
