/*
 * Runs the collections command: it checks --rows and -o first, takes the folder's save lock only
 * for a run that writes, reads the workbook through CariFisEkrani, then prints the list or ticks
 * the chosen rows by their SIRA number (all rows when --rows is absent) and writes them with
 * kasaNakitXmlKaydet. Each failure after the read ends the run with kExitFailed before anything is
 * written.
 */
#include "cli/collections_command.h"

#include <charconv>
#include <ostream>
#include <set>

#include "cli/cli_ui.h"
#include "common/numbered_save.h"
#include "transfer/vouchers/collection_voucher_document.h"
#include "transfer/vouchers/cari_fis_ekrani.h"

namespace kavrel {
namespace {

// The whole text must be a positive decimal number: "7" passes, while "", "0", "-3" and "3a" fail.
bool toNumber(std::string_view text, long& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() && value > 0;
}

// "1,3-5" gives 1, 3, 4 and 5; nullopt when the list is not written so.
std::optional<std::set<long>> parseRowList(std::string_view list) {
    // Trace of "1,3-5": item "1" adds 1, the prefix "1," is dropped, item "3-5" adds 3, 4 and 5,
    // and with no comma left the set {1,3,4,5} is returned.
    std::set<long> rows;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const auto dash = item.find('-');
        long first = 0, last = 0;
        if (!toNumber(item.substr(0, dash), first)) return std::nullopt;
        last = first;
        // "5-3" and "3-" are refused, and so is "3-4-5", since "4-5" is not a whole number.
        if (dash != std::string_view::npos && (!toNumber(item.substr(dash + 1), last) || last < first))
            return std::nullopt;
        // A range spanning more than a million numbers is refused.
        if (last - first > 1000000) return std::nullopt;
        for (long n = first; n <= last; ++n) rows.insert(n);
        if (comma == std::string_view::npos) return rows;
        list.remove_prefix(comma + 1);
        // A trailing comma, as in "1,3,", is refused; a leading one fails at the empty first item.
        if (list.empty()) return std::nullopt;
    }
    // Reached only when the list is empty from the start, so --rows "" is refused.
    return std::nullopt;
}

// Ticks the rows whose number is in the list; every number must be there.
bool tickRows(CariFisEkrani& screen, const std::set<long>& numbers, std::ostream& err) {
    std::set<long> found;
    // Rows are matched by the number in their SIRA column, not by position; a row whose cell is
    // not a positive number is never ticked.
    for (std::size_t i = 0; i < screen.l1().rowCount(); ++i) {
        long number = 0;
        if (toNumber(screen.l1().cell(i, collection_column::kNumber), number) && numbers.count(number)) {
            screen.satirIsaretle(i, true);
            found.insert(number);
        }
    }
    // Found rows are already ticked; the first missing number in ascending order is reported and
    // the run ends before anything is written.
    for (long n : numbers) {
        if (!found.count(n)) {
            err << "Cari Haraket Listesinde " << n << " numaralı satır yok\n";
            return false;
        }
    }
    return true;
}

int execute(const CommandRun& run) {
    const bool listOnly = run.args.has("--list");
    const auto output = run.args.option("-o");
    std::optional<std::set<long>> rows;
    if (const auto list = run.args.option("--rows")) {
        rows = parseRowList(*list);
        if (!rows) return run.usage("--rows geçersiz: " + *list + " (örnek: 1,3-5)");
    }
    // Usage errors are caught before the lock is taken or the workbook read.
    if (!listOnly && !output) return run.usage("-o ÇIKTI eksik");

    CliUi ui(run.context.err);
    // A run that writes holds the folder's save lock from before its read,
    // so a second run waits and numbers on from where this one ends.
    SaveLock lock;
    // A --list run never takes the lock.
    if (!listOnly) {
        if (Status s = beginNumberedSave(run.context.folder, lock, ui); !s) {
            run.context.err << s.message() << '\n';
            return kExitFailed;
        }
    }
    CariFisEkrani screen(ui, run.context.clock, run.context.folder, run.context.settings);
    screen.ekranYukle();
    // Set after ekranYukle, so a given --sheet wins over the name the screen starts with.
    if (const auto sheet = run.args.option("--sheet")) screen.setSayfaAdi(*sheet);
    screen.setSelectedFile(run.input());
    if (!screen.exeloku()) return kExitFailed;
    if (listOnly) {
        printList(screen.l1(), run.context.out);
        return kExitDone;
    }
    // Without --rows every row is ticked.
    if (!rows)
        screen.setTumunuSec(true);
    else if (!tickRows(screen, *rows, run.context.err))
        return kExitFailed;
    ui.answerSave(*output);
    return screen.kasaNakitXmlKaydet() ? kExitDone : kExitFailed;
}

}  // namespace

const CommandSpec& collectionsCommand() {
    static const CommandSpec spec{
        "collections",
        "KİTAP",
        "tahsilat listesinin seçili satırlarını (tümü ya da SIRA numaraları: 1,3-5) SD_TRANSACTIONS belgesine "
        "yazar ve kasa işlem sayacını saklar",
        {{"-o", "ÇIKTI", "yazılacak belge", true},
         {"--sheet", "SAYFA", "Exel Sayfa Adı (verilmezse exelsayfano.vyk'deki ad)"},
         {"--rows", "LİSTE", "yazılacak satırların SIRA numaraları (1,3-5); verilmezse tümü"},
         {"--list", "", "yazmak yerine tahsilat listesini yazdırır"}},
        execute,
    };
    return spec;
}

}  // namespace kavrel
