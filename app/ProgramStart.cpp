/*
 * Fills the start sequence's hooks with lambdas, each calling into one subsystem: import recovery,
 * the import backup's failure note, removal of leftovers from earlier imports, exports, print
 * writes and device-settings imports, and the settling of legacy report folders. The import and
 * export steps all work under the same images folder name. A report-folder failure is logged in
 * full and turned into a short text for the user that names the folder and one cause.
 */
#include "ProgramStart.h"

#include "DeviceSettings.h"
#include "ImportBackup.h"
#include "ImportJournal.h"
#include "PathText.h"
#include "PatientArchive.h"
#include "ReportFolder.h"
#include "StoreFailure.h"
#include "print_file_manager.h"

#include <QDebug>

namespace
{

const QString kImages = QStringLiteral("images");

} // namespace

StartSequence::Hooks ProgramStart::hooks()
{
    using PRINT::FILEMANAGER::print_file_manager;
    StartSequence::Hooks hooks;
    hooks.recoverImport = [] {
        const ImportJournal::Recovery recovery = ImportJournal::recover(kImages);
        StartSequence::ImportOutcome outcome;
        // Only a recovery left incomplete counts as unsettled; every other state settles it.
        outcome.settled = recovery.state != ImportJournal::Recovery::State::Incomplete;
        outcome.title = [] { return ImportJournal::noticeTitle(); };
        // The recovery is captured by value, so the notice text can be built after this hook has
        // returned.
        outcome.text = [recovery] { return ImportJournal::noticeText(recovery); };
        return outcome;
    };
    hooks.importBackupNote = [] { return ImportBackup::startFailureNote(kImages); };
    hooks.tidyDataSet = [](const QDateTime &now) {
        // Each name the prune returns is logged as one removed data set.
        for (const QString &removed : ImportBackup::pruneAfterSoundStart(kImages, now))
            qInfo() << "removed the data kept from an earlier import:" << removed;
        PatientArchive::removeExportLeftovers(kImages);
        print_file_manager::removeWriteLeftovers();
        DeviceSettings::removeImportLeftovers();
    };
    hooks.settleReportFolders = [](QString *why) {
        // The folders are judged by the database they were written with.
        StoreFailure::Reason unread = StoreFailure::None;
        const ReportFolder::PatientLookup lookup =
            [&unread](const QString &id, ReportFolder::Patient *patient) -> std::optional<bool> {
            const auto read = StartSequence::mainDatabasePatient(id);
            const auto found = read.ifRead();
            if (!found) {
                unread = read.reason();
                return std::nullopt;
            }
            if (!*found)
                return false;
            patient->name = (*found)->name;
            patient->created = (*found)->created;
            return true;
        };
        const QString folder = print_file_manager::reportsFolder();
        QString detail;
        if (ReportFolder::settleLegacyFolders(folder, lookup, &detail))
            return true;
        // The log keeps the details; the user is told the folder and a cause
        // in the words of every other failed write.
        qWarning().noquote() << "report folders not settled:" << detail;
        // A database read failure met during the lookups is given as the cause; without one, the
        // folder is judged as a failed write.
        const QString cause = unread != StoreFailure::None
                                  ? StoreFailure::databaseCause(unread)
                                  : StoreFailure::writeCause(StoreFailure::writeFailure(folder, 4096));
        *why = PathText::shown(folder) + QLatin1Char('\n') + cause;
        return false;
    };
    return hooks;
}
