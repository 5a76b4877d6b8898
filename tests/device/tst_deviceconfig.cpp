// The device settings' save: the work-folder file, the stored row and the
// change signal the main window reopens the device on.

#include "Localconfig.h"
#include "TestSupport.h"
#include "deviceconfig.h"

#include <QComboBox>
#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class tst_DeviceConfig : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    void init() { resetDatabases(); }

    void savesFileRowAndSignals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("dose");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("K1.5") << "K1.5"
                              << "AC"
                              << "100uGy" << QByteArray("./work_dir/Rodud0015X");
        QTest::newRow("K2") << "K2"
                            << "DC"
                            << "5uGy" << QByteArray("./work_dir/Rodud0002X");
        QTest::newRow("XV leaves the file empty") << "XV"
                                                  << "DC"
                                                  << "200uGy" << QByteArray();
    }
    void savesFileRowAndSignals()
    {
        QFETCH(QString, type);
        QFETCH(QString, mode);
        QFETCH(QString, dose);
        QFETCH(QByteArray, file);
        {
            QFile old("workdir_path.txt");
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("./work_dir/Rodud0001X\nstale");
        }
        auto *window = new deviceconfig;
        QSignalSpy changed(window, &deviceconfig::device_change_signal);
        window->findChild<QComboBox *>("device_type")->setCurrentText(type);
        window->findChild<QComboBox *>("device_mode")->setCurrentText(mode);
        window->findChild<QComboBox *>("device_Threshold")->setCurrentText(dose);
        window->findChild<QPushButton *>("save")->click();
        QCOMPARE(changed.size(), 1);

        QFile saved("workdir_path.txt");
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), file);
        Localconfig config;
        const QJsonObject row = config.getDeviceConfig();
        QCOMPARE(row.value("type").toString(), type);
        QCOMPARE(row.value("mode").toString(), mode);
        QCOMPARE(row.value("threshold").toString(), dose);
        delete window;
    }

    void loadsStoredRowAndModeList()
    {
        {
            Localconfig config;
            config.getDeviceConfig();
            QVERIFY(config.updateDeviceConfig("XV", "DC", "150uGy"));
        }
        deviceconfig window;
        window.load_device_config();
        QCOMPARE(window.findChild<QComboBox *>("device_type")->currentText(), QStringLiteral("XV"));
        auto *dose = window.findChild<QComboBox *>("device_Threshold");
        QCOMPARE(dose->count(), 5);
        QCOMPARE(dose->currentText(), QStringLiteral("5uGy")); // not offered: the first entry
        // Switching to AC keeps a dose the AC list offers.
        dose->setCurrentText("100uGy");
        window.findChild<QComboBox *>("device_mode")->setCurrentText("AC");
        QCOMPARE(dose->count(), 3);
        QCOMPARE(dose->currentText(), QStringLiteral("100uGy"));
    }
};

QTEST_MAIN(tst_DeviceConfig)
#include "tst_deviceconfig.moc"
