// The main window's notices in all twelve languages, as the notice window
// shows them: the text within its label, wrapped at break chances only.
// Texts made of two pieces are checked as they are put together.
#include "LinguistFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QtTest>

namespace
{

// Where an unrecorded frame goes on a clinic computer.
const char kKept[] = "C:\\Vintrasol\\images\\unrecorded-20261217-093015-120.bmp";

// Walks the messages in order and returns the translation of the first one in the "Reading"
// context whose source matches. With no match it returns an empty QString, so a two-piece notice
// with a missing first piece starts with '\n' and is caught by noticeFits.
QString translated(const QVector<LinguistMessage> &messages, const QString &source)
{
    for (const LinguistMessage &m : messages)
        if (m.context == QLatin1String("Reading") && m.source == source)
            return m.translation;
    return QString();
}

} // namespace

class tst_WorkbenchNotices : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir{TestWorkDir::WithPictures};

private slots:
    void noticeFits_data()
    {
        QTest::addColumn<QString>("text");
        // TEST_SOURCE_DIR is pasted in front of the literal, so the folder lies under the test
        // sources and not under the build directory.
        const QDir folder(QStringLiteral(TEST_SOURCE_DIR "/translations"));
        const QStringList files = folder.entryList({QStringLiteral("Language_*.ts")}, QDir::Files);
        // Without this check, an empty folder would add no rows and the test would pass having
        // checked nothing.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            const QVector<LinguistMessage> messages = linguistMessages(folder.filePath(file));
            const auto t = [&messages](const char *source) {
                return translated(messages, QString::fromUtf8(source));
            };
            // "Language_" is 9 characters and ".ts" is 3, so "Language_en.ts" gives "en".
            const QString language = file.mid(9).chopped(3);
            const QList<QPair<const char *, QString>> notices = {
                {"update address not set", t("未设置软件更新地址")},
                {"update address invalid", t("软件更新地址无效，只能打开 https 地址")},
                {"stored uncorrected",
                 t("结果新建成功") + QLatin1Char('\n') + t("传感器校正未能写入，图像未经校正保存")},
                {"stored for the patient of the exposure, uncorrected",
                 t("结果新建成功") + QLatin1Char('\n') +
                     t("图像已存入拍摄时的患者：%1 (%2)").arg("Alexandrova-Petrovskaya Ekaterina", "001234") +
                     QLatin1Char('\n') + t("传感器校正未能写入，图像未经校正保存")},
                {"patient deleted during the upload", t("该图像的患者已被删除，图像未归档") +
                                                          QLatin1Char('\n') +
                                                          t("原始图像已保存为：%1").arg(kKept)},
                {"exposure during an import", t("图像未能保存：患者数据导入期间不接收曝光") +
                                                  QLatin1Char('\n') + t("原始图像已保存为：%1").arg(kKept)},
            };
            // Row names join the language and the label, for example "en stored uncorrected", so a
            // failure names both.
            for (const auto &n : notices)
                QTest::newRow(qPrintable(language + QLatin1Char(' ') + QLatin1String(n.first))) << n.second;
        }
    }
    void noticeFits()
    {
        QFETCH(QString, text);
        // An empty piece or an untranslated first or last piece shows up here as a blank text or
        // as a newline at either end.
        QVERIFY(!text.trimmed().isEmpty() && !text.startsWith(QLatin1Char('\n')) &&
                !text.endsWith(QLatin1Char('\n')));
        // noticeFitFault returns an empty string when the text fits, and otherwise a description
        // that becomes the failure message.
        const QString fault = noticeFitFault(text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(tst_WorkbenchNotices)
#include "tst_workbench_notices.moc"
