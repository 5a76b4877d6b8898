#include "ImageLeftovers.h"

#include "AppSettings.h"
#include "FileWrite.h"
#include "ImageFile.h"
#include "UnrecordedFrame.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ImageLeftovers
{

bool isWriteWholeTemporary(const QString &fileName)
{
    // Only names this program writes there: a file of someone else's that
    // merely looks alike is never removed.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]+|result|[0-9]*ori_sdk|[0-9]+_(original|CLAHE|Gamma)|unrecorded-[0-9-]+)\\."
                       "bmp\\.[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

Outcome tidy(const QString &folder, const std::optional<QSet<QString>> &recorded)
{
    static const QRegularExpression numbered(QStringLiteral("^[0-9]+\\.bmp$"));
    Outcome outcome;
    const QDir dir(folder);
    // Names only: a year of images is a hundred thousand files, and only the
    // few leftovers need more than their name.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QFileInfo info(dir.filePath(name));
        if (!FileWrite::temporaryTarget(name).isEmpty()) {
            // Killed between the last byte and the rename, the write helper
            // leaves a whole frame that nothing else holds.
            const bool frame = FileWrite::temporaryTarget(name).endsWith(QLatin1String(".bmp")) &&
                               ImageFile::readStrict(info.filePath(), AppSettings::maxImagePixels()).error ==
                                   ImageFile::ReadError::None;
            if (frame) {
                const QString target = UnrecordedFrame::freeName(folder, info.lastModified());
                if (QFile::rename(info.filePath(), dir.filePath(target))) {
                    qWarning() << "whole frame in the temporary file of an interrupted write kept as"
                               << dir.filePath(target);
                    outcome.renamedFrom << name;
                    outcome.renamedTo << target;
                    continue;
                }
                qWarning() << "whole frame in a temporary file could not be kept:" << info.filePath();
                continue;
            }
            if (QFile::remove(info.filePath())) {
                qWarning() << "removed the temporary file of an interrupted write:" << info.filePath();
                outcome.removed << name;
            }
            continue;
        }
        if (isWriteWholeTemporary(name)) {
            // Never the only copy: the target keeps its old bytes until the
            // temporary file is complete and renamed over it.
            if (QFile::remove(info.filePath())) {
                qWarning() << "removed the temporary file of an interrupted write:" << info.filePath();
                outcome.removed << name;
            }
            continue;
        }
        if (!recorded || !numbered.match(name).hasMatch() || recorded->contains(name))
            continue;
        const QString target = UnrecordedFrame::freeName(folder, info.lastModified());
        if (QFile::rename(info.filePath(), dir.filePath(target))) {
            qWarning() << "image file without a record renamed:" << info.filePath() << "->"
                       << dir.filePath(target);
            outcome.renamedFrom << name;
            outcome.renamedTo << target;
        } else {
            qWarning() << "image file without a record could not be renamed:" << info.filePath();
        }
    }
    return outcome;
}

} // namespace ImageLeftovers
