/*
 * Qt Test cases for the service requests of the patient manager and the clinic window, run against
 * StubService, a QTcpServer on 127.0.0.1. StubService parses each HTTP request by hand into a
 * Request record and answers with the replies queued in order. Each test therefore queues replies
 * before it acts, then checks the recorded method, target, headers and body, along with the
 * notices NoticeRecorder captured. init builds fresh databases, a Model and a new StubService on a
 * new port, and writes its address to settings.ini before any window is built. cleanup restores
 * the 15000 ms ClinicHttp timeout that some tests shorten.
 */
#include "ClinicHttp.h"
#include "ReadValue.h"
#include "Doctor.h"
#include "Patient.h"
#include "PatientTestData.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>
#include <QtTest>
#include <memory>

using namespace PatientTestData;

// A clinic service stand-in on 127.0.0.1: records each request as it came
// over the wire and answers with the next queued reply (status line and body).
class StubService : public QObject
{
    Q_OBJECT

public:
    // One request as received. Header names are lower-cased so that lookups such as "content-type"
    // do not depend on the client's casing.
    struct Request {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    // An empty statusLine marks silence: the request is recorded but never answered.
    struct Reply {
        QByteArray statusLine;
        QByteArray body;
    };

    // Port 0 lets the system choose a free port, which base() reads back.
    StubService()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, &StubService::accept);
    }
    // Has no trailing slash; tests append paths that start with "/".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Replies are used first in, first out, one per complete request, across all connections.
    void queue(const QByteArray &statusLine, const QByteArray &body) { m_replies.append({statusLine, body}); }
    // The next request is read and never answered; the connection stays open.
    void queueSilence() { m_replies.append({QByteArray(), QByteArray()}); }
    // Every complete request in arrival order, including unanswered ones.
    QVector<Request> requests;

private:
    // Drains every pending connection. Each gets its own buffer, held through a shared_ptr
    // captured by the lambda, so that bytes gathered over several readyRead calls survive until
    // the request is whole.
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // Headers end at the first blank line; until it arrives, nothing is parsed and
                // more data is awaited.
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                Request r;
                // Splits at '\n'; the '\r' left at each line end is removed by trimmed().
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                // A request line such as "GET /path HTTP/1.1" gives the method and target, and
                // value() yields empty bytes for missing parts.
                const QList<QByteArray> first = lines.first().trimmed().split(' ');
                r.method = first.value(0);
                r.target = first.value(1);
                for (int i = 1; i < lines.size(); ++i) {
                    const int colon = lines[i].indexOf(':');
                    r.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                     lines[i].mid(colon + 1).trimmed());
                }
                // A missing Content-Length means no body. The request is taken only once the
                // buffer holds the headers, the 4-byte blank line and the whole body: with end 100
                // and length 8, that is 112 bytes.
                const int length = r.headers.value("content-length", "0").toInt();
                if (buffer->size() < end + 4 + length)
                    return;
                r.body = buffer->mid(end + 4, length);
                requests.append(r);
                // With nothing queued the answer is a 404 with "{}".
                const Reply reply =
                    m_replies.isEmpty() ? Reply{"HTTP/1.1 404 Not Found", "{}"} : m_replies.takeFirst();
                // For silence the socket stays open and unanswered, so the client waits until its
                // own timeout.
                if (reply.statusLine.isEmpty())
                    return;
                // Sends one complete response with a Content-Length and Connection: close, then
                // closes. Each socket deletes itself once disconnected.
                socket->write(reply.statusLine + "\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                              reply.body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer m_server;
    QVector<Reply> m_replies;
};

// The web branches of the patient manager (in web mode until its first
// setDoctorPhone) and of the clinic window, against the stub.
class tst_ClinicWeb : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    NoticeRecorder m_notices;
    // Held by pointer so that a test can replace the service with one on another port.
    std::unique_ptr<StubService> m_stub;
    // Used to read what the clinic window saved locally.
    std::unique_ptr<Model> m_db;

    void setServiceAddress(const QString &base)
    {
        // sync() writes the value to disk at once, before a window is built.
        QSettings settings(QStringLiteral("settings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("web/service_url"), base);
        settings.sync();
    }
    // Waits up to 30 s for at least n requests; more may already have arrived.
    void waitForRequests(int n) { QTRY_VERIFY_WITH_TIMEOUT(m_stub->requests.size() >= n, 30000); }
    static void chooseFilter(Patient &w, int row)
    {
        // Emits clicked on the filter list inside "classify" directly, as a user's click on that
        // row. The rows used are 0 for today, 3 for all and 4 for starred.
        auto *filters = w.findChild<QWidget *>("classify")->findChild<QListView *>();
        filters->clicked(filters->model()->index(row, 0));
    }
    static QTableView *list(Patient &w) { return w.findChild<QTableView *>("patient_list"); }

    static QByteArray patientRows()
    {
        // Two rows, with patient 12 first (starred) and patient 7 second, plus a next_page_url.
        return "{\"data\":[{\"id\":12,\"name\":\"张三\",\"star\":1,\"late_time\":\"2024-05-02 "
               "10:00:00\",\"phone\":\"138\"}, "
               "{\"id\":7,\"name\":\"B\",\"star\":0,\"late_time\":\"2024-05-01 "
               "09:00:00\",\"phone\":\"139\"}], \"next_page_url\":\"http://x/next\"}";
    }

private slots:
    void init()
    {
        m_notices.clear();
        resetDatabases();
        // The stub has to exist before setServiceAddress, because its base needs the chosen port.
        m_db = std::make_unique<Model>();
        m_stub = std::make_unique<StubService>();
        setServiceAddress(m_stub->base());
    }
    void cleanup()
    {
        m_stub.reset();
        m_db.reset();
        ClinicHttp::setTimeoutMs(15000);
    }

    // Shows patient 12 in the manager's detail pane through the service.
    void showPatientTwelve(Patient &w)
    {
        // The list reply is queued before the all filter is chosen, and the details reply before
        // row 0 (patient 12) is clicked. The method returns once the name field shows the patient.
        m_stub->queue("HTTP/1.1 200 OK", patientRows());
        chooseFilter(w, 3);
        QTRY_COMPARE_WITH_TIMEOUT(list(w)->model()->rowCount(), 2, 30000);
        m_stub->queue("HTTP/1.1 200 OK",
                      "{\"id\":12,\"name\":\"张三\",\"gender\":\"1\",\"birthday\":\"1990-02-03\", "
                      "\"phone\":\"138\",\"allergic\":\"none\",\"star\":0}");
        list(w)->clicked(list(w)->model()->index(0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QLineEdit *>("name")->text(), QString("张三"), 30000);
    }

    void listRequests_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QByteArray>("target");
        const QByteArray today = QDate::currentDate().toString("yyyy-MM-dd").toLatin1();
        // A by_time list sends the date and hour bounds with the space encoded, so "2024-06-05 00"
        // travels as "2024-06-05%2000". count=30 is added, and the token is empty in these tests.
        QTest::newRow("today") << 0
                               << "/api/patients/by_time?begin=" + today + "%2000&end=" + today +
                                      "%2023&count=30&token=";
        QTest::newRow("all") << 3 << QByteArray("/api/patients?count=30&token=");
        QTest::newRow("starred") << 4 << QByteArray("/api/patients/by_star?count=30&token=");
    }

    void listRequests()
    {
        QFETCH(int, filter);
        QFETCH(QByteArray, target);
        Patient w;
        m_stub->queue("HTTP/1.1 200 OK", patientRows());
        chooseFilter(w, filter);
        waitForRequests(1);
        QCOMPARE(m_stub->requests[0].method, QByteArray("GET"));
        QCOMPARE(m_stub->requests[0].target, target);
        // The GET carries the form content type even though it has no body.
        QCOMPARE(m_stub->requests[0].headers.value("content-type"),
                 QByteArray("application/x-www-form-urlencoded"));
        QTRY_COMPARE(list(w)->model()->rowCount(), 2);
        // Column 0 shows the id padded to six digits (12 → "000012"). Column 4 shows only the date
        // part of late_time, so "2024-05-01 09:00:00" becomes "2024-05-01". Rows keep the reply's
        // order.
        QCOMPARE(list(w)->model()->index(0, 0).data().toString(), QString("000012"));
        QCOMPARE(list(w)->model()->index(0, 2).data().toString(), QString("张三"));
        QCOMPARE(list(w)->model()->index(1, 4).data().toString(), QString("2024-05-01"));
        QVERIFY(m_notices.texts().isEmpty());
    }

    void failedRepliesShowTheNotice_data()
    {
        QTest::addColumn<QByteArray>("statusLine");
        // A 200 whose reason phrase is not "OK" fails just like a 500, and its rows are not shown.
        QTest::newRow("200 without OK") << QByteArray("HTTP/1.1 200 Okay");
        QTest::newRow("server error") << QByteArray("HTTP/1.1 500 Internal Server Error");
    }

    void failedRepliesShowTheNotice()
    {
        QFETCH(QByteArray, statusLine);
        Patient w;
        m_stub->queue(statusLine, patientRows());
        chooseFilter(w, 3);
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts(), QStringList{"数据获取失败"}, 30000);
        // The fetch notice stays for 2000 ms.
        QCOMPARE(m_notices.notices().first().ms, 2000);
        QCOMPARE(list(w)->model()->rowCount(), 0);
    }

    void unreachableServiceShowsTheNotice()
    {
        // The old address is kept and its listener destroyed, so the settings point at a closed
        // port. The new stub only keeps cleanup's reset valid.
        const QString base = m_stub->base();
        m_stub.reset(); // nobody listens on that port any more
        m_stub = std::make_unique<StubService>();
        setServiceAddress(base);
        Patient w;
        chooseFilter(w, 3);
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts(), QStringList{"数据获取失败"}, 30000);
    }

    void detailsStarAndSave()
    {
        Patient w;
        m_stub->queue("HTTP/1.1 200 OK", patientRows());
        chooseFilter(w, 3);
        QTRY_COMPARE_WITH_TIMEOUT(list(w)->model()->rowCount(), 2, 30000);

        m_stub->queue("HTTP/1.1 200 OK",
                      "{\"id\":12,\"name\":\"张三\",\"gender\":\"1\",\"birthday\":\"1990-02-03\", "
                      "\"phone\":\"138\",\"allergic\":\"\",\"star\":0,\"created_at\":\"2024-01-01 "
                      "08:00:00\",\"doctor\":\"\",\"nurse\":\"N\"}");
        list(w)->clicked(list(w)->model()->index(0, 0));
        waitForRequests(2);
        // The details request uses the padded id in its path.
        QCOMPARE(m_stub->requests[1].target, QByteArray("/api/patients/000012"));
        QTRY_COMPARE(w.findChild<QLineEdit *>("name")->text(), QString("张三"));

        // Star: toggled at once, sent as a form.
        m_stub->queue("HTTP/1.1 500 Internal Server Error", "{}");
        w.findChild<QPushButton *>("star")->click();
        waitForRequests(3);
        QCOMPARE(m_stub->requests[2].method, QByteArray("PUT"));
        QCOMPARE(m_stub->requests[2].target, QByteArray("/api/patients/12"));
        QCOMPARE(m_stub->requests[2].body, QByteArray("star=1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts(), QStringList{"更新失败"}, 30000);
        QCOMPARE(m_notices.notices().last().ms, 1000);

        // Save: every value encoded, doctor and nurse not sent.
        w.findChild<QPushButton *>("pushButton_3")->click();
        // The '&' and '=' in the name are percent-encoded, so they cannot add a field. The
        // non-ASCII allergy is sent as percent-encoded UTF-8.
        w.findChild<QLineEdit *>("name")->setText("A&phone=0");
        w.findChild<QLineEdit *>("allergy")->setText("青霉素");
        m_stub->queue("HTTP/1.1 200 OK", "{}");
        w.findChild<QPushButton *>("save")->click();
        waitForRequests(4);
        QCOMPARE(m_stub->requests[3].method, QByteArray("PUT"));
        QCOMPARE(m_stub->requests[3].headers.value("content-type"),
                 QByteArray("application/x-www-form-urlencoded"));
        // The fields go in the order name, phone, allergic, birthday, gender; star, created_at,
        // doctor and nurse are not sent.
        QCOMPARE(
            m_stub->requests[3].body,
            QByteArray("name=A%26phone%3D0&phone=138&allergic=%E9%9D%92%E9%9C%89%E7%B4%A0&birthday=1990-02-03"
                       "&gender=1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.lastText(), QString("更新成功"), 30000);
    }

    void noUpdateIsSentWithoutAPatient()
    {
        Patient w;
        // A details reply without an id leaves the pane naming patient 0.
        m_stub->queue("HTTP/1.1 200 OK", patientRows());
        chooseFilter(w, 3);
        QTRY_COMPARE_WITH_TIMEOUT(list(w)->model()->rowCount(), 2, 30000);
        m_stub->queue("HTTP/1.1 200 OK", "{\"name\":\"no id\"}");
        list(w)->clicked(list(w)->model()->index(0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QLineEdit *>("name")->text(), QString("no id"), 30000);
        // Counts the requests sent so far, so that any request from star or save would show up
        // below.
        const int sent = m_stub->requests.size();
        w.findChild<QPushButton *>("star")->click();
        w.findChild<QPushButton *>("save")->click();
        // Compared without waiting: both failure notices appear before the calls return.
        QCOMPARE(m_notices.texts(), QStringList({"更新失败", "更新失败"}));
        // Anything still on its way would reach the stub within this round.
        m_stub->queue("HTTP/1.1 200 OK", "{}");
        chooseFilter(w, 4);
        waitForRequests(sent + 1);
        QCOMPARE(m_stub->requests.last().method, QByteArray("GET"));
        // Exactly one more request, a GET for the starred list, so neither star nor save sent
        // anything.
        QCOMPARE(m_stub->requests.size(), sent + 1);
    }

    void unreadableDetailsKeepTheFields()
    {
        Patient w;
        showPatientTwelve(w);
        // Truncated JSON for patient 7; the pane must keep patient 12's values.
        m_stub->queue("HTTP/1.1 200 OK", "{\"id\":7, \"name\": tru");
        list(w)->clicked(list(w)->model()->index(1, 0));
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts(), QStringList{"数据获取失败"}, 30000);
        QCOMPARE(w.findChild<QLineEdit *>("name")->text(), QString("张三"));
        QCOMPARE(w.findChild<QLineEdit *>("allergy")->text(), QString("none"));
        // lineEdit_2 holds the id unpadded.
        QCOMPARE(w.findChild<QLineEdit *>("lineEdit_2")->text(), QString("12"));
    }

    void unreadableDoctorInfoKeepsTheClinicFacts()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        // The reply's phone appears in the "address" label.
        m_stub->queue("HTTP/1.1 200 OK", "{\"clinic_name\":\"C\",\"clinic_code\":\"N\",\"phone\":\"A\"}");
        w.setUserInfo({1, "tok", "p"});
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QPushButton *>("clinic_name")->text(), QString("C"), 30000);
        // A body that is not JSON raises the fetch notice and leaves the earlier labels in place.
        m_stub->queue("HTTP/1.1 200 OK", "<html>gateway error</html>");
        w.getDoctorInfoByHttp();
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts(), QStringList{"数据获取失败"}, 30000);
        QCOMPARE(w.findChild<QPushButton *>("clinic_name")->text(), QString("C"));
        QCOMPARE(w.findChild<QPushButton *>("clinic_code")->text(), QString("N"));
        QCOMPARE(w.findChild<QLabel *>("address")->text(), QString("A"));
    }

    // Every request to a service that never answers ends with its notice.
    void silentServiceTimesOut_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("notice");
        QTest::newRow("list") << "list"
                              << "数据获取失败";
        QTest::newRow("details") << "details"
                                 << "数据获取失败";
        QTest::newRow("star") << "star"
                              << "更新失败";
        QTest::newRow("save") << "save"
                              << "更新失败";
        QTest::newRow("doctor info") << "doctor info"
                                     << "数据获取失败";
        QTest::newRow("doctor upload") << "doctor upload"
                                       << "更新失败";
    }

    void silentServiceTimesOut()
    {
        QFETCH(QString, request);
        QFETCH(QString, notice);
        // A 300 ms timeout lets a silent request fail quickly. The pane requests first show
        // patient 12 at the normal timeout, then shorten it again for the request under test.
        ClinicHttp::setTimeoutMs(300);
        Patient w;
        Doctor d;
        if (request == "list") {
            m_stub->queueSilence();
            chooseFilter(w, 3);
        } else if (request == "doctor info") {
            m_stub->queueSilence();
            d.setUserInfo({1, "tok", "p"});
        } else if (request == "doctor upload") {
            // Writes a small readable picture file, because an unreadable one sends no request
            // (see the end of uploadSendsTheMultipartBody).
            QFile f(m_dir.filePath("face.png"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x89P");
            f.close();
            m_stub->queueSilence();
            d.alterDoctorInfoByHttp(f.fileName());
        } else {
            ClinicHttp::setTimeoutMs(15000);
            showPatientTwelve(w);
            ClinicHttp::setTimeoutMs(300);
            m_stub->queueSilence();
            if (request == "details")
                list(w)->clicked(list(w)->model()->index(1, 0));
            else
                w.findChild<QPushButton *>(request == "star" ? "star" : "save")->click();
        }
        // Exactly one notice per silent request.
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts(), QStringList{notice}, 30000);
    }

    void doctorInfoKeepsTheLoggedInPhoneAndFetchesHttpAvatarsOnly()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        // The avatar path sits on the stub's own http address and holds an encoded space; the
        // reply's phone is markup text.
        const QByteArray avatar = (m_stub->base() + "/pictures/a%20b.png").toLatin1();
        m_stub->queue("HTTP/1.1 200 OK",
                      "{\"avatar_url\":\"" + avatar +
                          "\",\"phone\":\"<b>999</b>\",\"clinic_name\":\"C\",\"clinic_code\":\"N\"}");
        m_stub->queue("HTTP/1.1 200 OK", "not a picture");
        // The token's space and '&' are percent-encoded in the info query ("t%20k%26x").
        w.setUserInfo({1, "t k&x", "p"});
        waitForRequests(2);
        QCOMPARE(m_stub->requests[0].target, QByteArray("/api/doctors/info?token=t%20k%26x"));
        // The second request fetches the avatar, with its path kept exactly as given.
        QCOMPARE(m_stub->requests[1].target, QByteArray("/pictures/a%20b.png"));
        QCOMPARE(w.findChild<QPushButton *>("clinic_name")->text(), QString("C"));
        QCOMPARE(w.findChild<QPushButton *>("clinic_code")->text(), QString("N"));
        QCOMPARE(w.findChild<QLabel *>("address")->text(), QString("<b>999</b>"));
        // The phone is shown as plain text, so its tags stay visible rather than rendered.
        QCOMPARE(w.findChild<QLabel *>("address")->textFormat(), Qt::PlainText);

        // A picture address of another scheme is not fetched: the next request
        // the stub sees is the following info request.
        m_stub->queue("HTTP/1.1 200 OK", "{\"avatar_url\":\"file:///etc/passwd\",\"clinic_name\":\"C2\"}");
        m_stub->queue("HTTP/1.1 200 OK", "{\"clinic_name\":\"C3\"}");
        w.getDoctorInfoByHttp();
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QPushButton *>("clinic_name")->text(), QString("C2"), 30000);
        w.getDoctorInfoByHttp();
        // The fourth request is the second info call, so nothing was fetched for the file:
        // address.
        waitForRequests(4);
        QCOMPARE(m_stub->requests[3].target, QByteArray("/api/doctors/info?token=t%20k%26x"));
        // The stub has the request before the window has the reply: Save
        // stores what the window shows.
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QPushButton *>("clinic_name")->text(), QString("C3"), 30000);

        // Local saves stay keyed by the logged-in doctor.
        QSignalSpy saved(&w, &Doctor::alterDoctor);
        // Save emits alterDoctor once and stores the shown clinic name under kDoctor, the doctor
        // loaded by loadClinicInfo. Nothing is stored under the phone from the reply.
        w.findChild<QPushButton *>("save")->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(readValue(m_db->getPersonalInfo(kDoctor)).value("clinicname").toString(), QString("C3"));
        QVERIFY(readValue(m_db->getPersonalInfo("<b>999</b>")).isEmpty());
    }

    void uploadSendsTheMultipartBody()
    {
        Doctor w;
        w.loadClinicInfo(kDoctor);
        m_stub->queue("HTTP/1.1 200 OK", "{\"clinic_name\":\"C\"}");
        w.setUserInfo({1, "tok", "p"});
        waitForRequests(1);
        QTRY_COMPARE(w.findChild<QPushButton *>("clinic_name")->text(), QString("C"));

        const QString picture = m_dir.filePath("face.png");
        QFile f(picture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x89P");
        f.close();
        QSignalSpy altered(&w, &Doctor::alterDoctor);
        // One reply is for the upload; the other is for the info read that follows a successful
        // upload.
        m_stub->queue("HTTP/1.1 200 OK", "{\"data\":{}}");
        m_stub->queue("HTTP/1.1 200 OK", "{\"clinic_name\":\"C\"}");
        w.alterDoctorInfoByHttp(picture);
        waitForRequests(2);
        const StubService::Request &r = m_stub->requests[1];
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.target, QByteArray("/api/doctors/alter_info"));
        const QByteArray type = r.headers.value("content-type");
        // The boundary follows "boundary=" with no space, begins with '{' and is 38 characters
        // long.
        QVERIFY2(type.startsWith("multipart/form-data;boundary={"), type);
        const QByteArray b = type.mid(type.indexOf('=') + 1);
        QCOMPARE(b.size(), 38);
        // The parts are token, phone (the address label's text), name with no value bytes, and img
        // with the full file path as filename and the file's bytes. The body ends with a plain
        // delimiter line.
        const QByteArray expected = "--" + b +
                                    "\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\ntok\r\n" +
                                    "--" + b + "\r\nContent-Disposition: form-data; name=\"phone\"\r\n\r\n" +
                                    w.findChild<QLabel *>("address")->text().toUtf8() + "\r\n" + "--" + b +
                                    "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\n" + "--" + b +
                                    "\r\nContent-Disposition: form-data; name=\"img\"; filename=\"" +
                                    picture.toUtf8() + "\"\r\n\r\n\x89P\r\n" + "--" + b + "\r\n";
        QCOMPARE(r.body, expected);
        // The Content-Length header equals the built body's size.
        QCOMPARE(r.headers.value("content-length"), QByteArray::number(expected.size()));
        QTRY_COMPARE_WITH_TIMEOUT(altered.count(), 1, 30000);
        QCOMPARE(m_notices.texts(), QStringList{"更新成功"});
        waitForRequests(3); // the details are read again
        QCOMPARE(m_stub->requests[2].target, QByteArray("/api/doctors/info?token=tok"));

        // A refusal shows the service's own text, never as markup.
        m_stub->queue("HTTP/1.1 403 Forbidden", "{\"msg\":\"<b>token</b> expired\"}");
        w.alterDoctorInfoByHttp(picture);
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.texts().size(), 2, 30000);
        QTextDocument shown;
        shown.setHtml(m_notices.lastText());
        QCOMPARE(shown.toPlainText(), QString("<b>token</b> expired"));
        QCOMPARE(m_notices.notices().last().ms, 2000);
        QCOMPARE(altered.count(), 1);

        // An unreadable picture sends nothing.
        w.alterDoctorInfoByHttp(m_dir.filePath("missing.png"));
        // The reply is queued only after the upload call, because a missing file sends nothing.
        // The fifth request being this GET confirms it.
        m_stub->queue("HTTP/1.1 200 OK", "{}");
        w.getDoctorInfoByHttp();
        waitForRequests(5);
        QCOMPARE(m_stub->requests[4].method, QByteArray("GET"));
    }
};

// QTEST_MAIN builds a full QApplication, because these tests create windows.
QTEST_MAIN(tst_ClinicWeb)
#include "tst_clinicweb.moc"
