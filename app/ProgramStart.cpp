#include "ProgramStart.h"

#include "DeviceSettings.h"
#include "ImportBackup.h"
#include "ImportJournal.h"
#include "PatientArchive.h"
#include "ReportFolder.h"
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
        outcome.settled = recovery.state != ImportJournal::Recovery::State::Incomplete;
        outcome.title = [] { return ImportJournal::noticeTitle(); };
        outcome.text = [recovery] { return ImportJournal::noticeText(recovery); };
        return outcome;
    };
    hooks.importBackupNote = [] { return ImportBackup::startFailureNote(kImages); };
    hooks.tidyDataSet = [](const QDateTime &now) {
        for (const QString &removed : ImportBackup::pruneAfterSoundStart(kImages, now))
            qInfo() << "removed the data kept from an earlier import:" << removed;
        PatientArchive::removeExportLeftovers(kImages);
        print_file_manager::removeWriteLeftovers();
        DeviceSettings::removeImportLeftovers();
    };
    hooks.settleReportFolders = [](QString *why) {
        // The folders are judged by the database they were written with.
        const ReportFolder::PatientLookup lookup = [](const QString &id,
                                                      ReportFolder::Patient *patient) -> std::optional<bool> {
            const auto read = StartSequence::mainDatabasePatient(id);
            if (!read)
                return std::nullopt;
            if (!read.value)
                return false;
            patient->name = read.value->name;
            patient->created = read.value->created;
            return true;
        };
        return ReportFolder::settleLegacyFolders(print_file_manager::reportsFolder(), lookup, why);
    };
    return hooks;
}
