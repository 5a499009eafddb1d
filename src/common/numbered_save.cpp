/*
 * Renames a save's staged documents into place under a journal, so the next save can settle a
 * crash that happened between recording the counter and finishing the renames.
 * placeNumberedDocuments writes the journal, stores the counter, renames the files one by one and
 * then deletes the journal. A failure along the way calls undoPlacing, which removes what was
 * placed, restores the counter's earlier bytes and drops the journal. beginNumberedSave takes the
 * save lock and calls finishInterruptedSave, which completes or discards a leftover journal's
 * documents depending on the counter file's last value. The journal file in the program folder is
 * the state these two paths share.
 */
#include "common/numbered_save.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/counter_file.h"
#include "common/fault_point.h"
#include "common/state_file.h"
#include "common/text_lines.h"

namespace kavrel {
namespace {

// The first journal line must equal this exactly; any other heading makes parseJournal reject the
// whole file as damaged.
constexpr std::string_view kJournalHeading = "kavrel kayit gunlugu 2";

// lstat is used, so a dangling symbolic link still counts as present.
bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

struct Journal {
    CounterStore counter;
    std::vector<StagedWrites::File> files;
};

// Builds tab-separated lines after the heading: one "sayac" line with counter file and value, then
// one "belge" line per staged file, temporary path first and target second. For example, counter
// file "x" with value 42 gives "sayac\tx\t42".
std::string journalText(const Journal& journal) {
    std::string text(kJournalHeading);
    text += "\nsayac\t" + journal.counter.file + '\t' + std::to_string(journal.counter.value) + '\n';
    for (const auto& f : journal.files) text += "belge\t" + f.temp + '\t' + f.target + '\n';
    return text;
}

// Reverses journalText. Each line is split at its first two tabs only, so the second field keeps
// any further tabs. It yields nullopt for fewer than two tabs, an unknown kind, a value
// parseWholeNumber rejects, or no counter line at all; a repeated counter line leaves the last
// one.
std::optional<Journal> parseJournal(const std::string& text) {
    const auto lines = splitLines(text);
    if (lines.empty() || lines.front() != kJournalHeading) return std::nullopt;
    Journal journal;
    bool counter = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const auto tab1 = line.find('\t');
        // With no first tab, tab2 stays npos and the line is rejected below.
        const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) return std::nullopt;
        const std::string_view kind = line.substr(0, tab1);
        const std::string first(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const std::string second(line.substr(tab2 + 1));
        if (kind == "sayac") {
            const auto value = parseWholeNumber(second);
            if (!value) return std::nullopt;
            journal.counter = {first, *value};
            counter = true;
        } else if (kind == "belge") {
            journal.files.push_back({first, second});
        } else {
            return std::nullopt;
        }
    }
    if (!counter) return std::nullopt;
    return journal;
}

// A journal that is already gone counts as removed; the folder is synced so the deletion itself
// lasts.
Status removeJournal(const ProgramFolder& folder) {
    const std::string path = folder.file(kSaveJournalFile);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return Status::fail("Kayıt günlüğü silinemedi: " + path + " (" + systemErrorText(errno) + ")");
    return syncFolder(folder.root());
}

// What the counter file held before the save, to put back when placing fails.
struct CounterBefore {
    bool existed = false;
    std::string bytes;
};

// Any failure of readWholeFile is taken as the counter file not existing.
CounterBefore counterBefore(const std::string& path) {
    CounterBefore before;
    before.existed = readWholeFile(path, before.bytes).isOk();
    return before;
}

// Rewrites the earlier bytes atomically, or deletes the counter file (through its links) when
// there was none before, so the failed save's numbers are free again.
void putCounterBack(const std::string& path, const CounterBefore& before) {
    if (before.existed)
        writeFileAtomically(path, before.bytes);
    else
        ::unlink(followLinks(path).c_str());
}

// Undoes a save whose documents could not all be placed: its numbers are
// free again, so nothing holding them may stay.
void undoPlacing(const ProgramFolder& folder, const std::vector<StagedWrites::File>& files, std::size_t placed,
                 const std::string& counterPath, const CounterBefore& before) {
    // Files before `placed` were already renamed, so their targets go; the rest are still
    // temporaries.
    for (std::size_t i = 0; i < placed; ++i) ::unlink(files[i].target.c_str());
    for (std::size_t i = placed; i < files.size(); ++i) ::unlink(files[i].temp.c_str());
    for (const auto& f : files) syncFolder(folderOf(f.target));
    putCounterBack(counterPath, before);
    removeJournal(folder);
}

}  // namespace

Status finishInterruptedSave(const ProgramFolder& folder, std::string& done) {
    done.clear();
    const std::string path = folder.file(kSaveJournalFile);
    // No journal means no save was interrupted; `done` stays empty.
    if (!exists(path)) return Status::ok();
    std::string text;
    if (Status s = readWholeFile(path, text); !s) return Status::fail("Kayıt günlüğü okunamadı: " + s.message());
    const auto journal = parseJournal(text);
    if (!journal) return Status::fail("Kayıt günlüğü bozuk: " + path + ". Belgeleri denetleyip dosyayı siliniz.");
    CounterValue counter;
    if (Status s = readCounterFile(folder, journal->counter.file, CounterLine::Last, counter); !s) return s;
    // The values match only when the crashed save got past storing its counter, so its numbers are
    // given out and its documents must be finished. Otherwise the counter still holds an earlier
    // value and the temporaries are dropped.
    const bool recorded = counter.value == journal->counter.value;
    std::string names;
    for (const auto& f : journal->files) {
        names += (names.empty() ? "" : ", ") + f.target;
        // A missing temporary is taken as already renamed or removed before the crash; its target
        // is left as it is but still named in `done`.
        if (!exists(f.temp)) continue;
        if (!recorded) {
            ::unlink(f.temp.c_str());
        } else if (::rename(f.temp.c_str(), f.target.c_str()) != 0) {
            return Status::fail("Yarım kalan kaydın belgesi yerine konamadı: " + f.target + " (" +
                                systemErrorText(errno) + ")");
        }
        syncFolder(folderOf(f.target));
    }
    done = recorded ? "numaraları kaydedilmiş olduğundan belgeleri yerine kondu: " + names
                    : "numaraları kaydedilmemiş olduğundan belgeleri yazılmadı: " + names;
    return removeJournal(folder);
}

// The lock comes first so no other run places documents while the journal is settled. Dead
// temporaries are cleared only after the journal has been finished or dropped.
Status beginNumberedSave(const ProgramFolder& folder, SaveLock& lock, Ui& ui) {
    if (Status s = lock.take(folder); !s) return s;
    std::string done;
    if (Status s = finishInterruptedSave(folder, done); !s) return s;
    if (!done.empty())
        ui.message("Önceki bir kayıt yarıda kalmıştı (program kapanmış ya da durdurulmuş); " + done, kTitleWarning,
                   MessageIcon::Warning);
    removeDeadTemporaries(folder.root());
    return Status::ok();
}

Status placeNumberedDocuments(const ProgramFolder& folder, StagedWrites& staged, const CounterStore& counter) {
    StagedWrites::Suspend direct;
    const std::vector<StagedWrites::File> files = staged.files();
    const std::string counterPath = folder.file(counter.file);
    // Snapshot taken before anything changes, for undoPlacing to restore.
    const CounterBefore before = counterBefore(counterPath);
    // The journal must be durable before the counter changes. A recorded counter with no journal
    // would leave numbers given out and no way to finish their documents.
    if (Status s = writeFileAtomically(folder.file(kSaveJournalFile), journalText({counter, files})); !s) return s;
    // From here on the journal owns the temporary files.
    staged.placed();
    faultPoint("journal");
    // Nothing has been renamed yet, so undoPlacing gets placed = 0 and only removes temporaries.
    if (Status s = durumdosyasiyaz(folder, counter.file, counter.value); !s) {
        undoPlacing(folder, files, 0, counterPath, before);
        return s;
    }
    faultPoint("counter");
    // The first target is not removed here; its rename replaces it in one step.
    for (std::size_t i = 1; i < files.size(); ++i) ::unlink(files[i].target.c_str());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // On failure, files 0..i-1 are placed. errno is kept in `e` before undoPlacing's calls can
        // change it.
        if (::rename(files[i].temp.c_str(), files[i].target.c_str()) != 0) {
            const int e = errno;
            undoPlacing(folder, files, i, counterPath, before);
            return Status::fail("Dosya yerine konamadı: " + files[i].target + " (" + systemErrorText(e) +
                                "); numaraları geri alındı.");
        }
        // Each placed document is synced before the next rename.
        syncFolder(folderOf(files[i].target));
        faultPoint(i == 0 ? std::string("document") : "document-" + std::to_string(i + 1));
    }
    return removeJournal(folder);
}

}  // namespace kavrel
